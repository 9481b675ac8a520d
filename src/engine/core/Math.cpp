#include "engine/core/Math.h"

#include <algorithm>

namespace eng {

Quat Quat::AxisAngle(Vec3 a, float degrees) {
  float h = degrees * kDeg2Rad * 0.5f, s = std::sin(h);
  return {a.x * s, a.y * s, a.z * s, std::cos(h)};
}

Quat Quat::FromEuler(Vec3 d) {
  return AxisAngle({0, 1, 0}, d.y) * AxisAngle({1, 0, 0}, d.x) * AxisAngle({0, 0, 1}, d.z);
}

Quat Quat::operator*(const Quat& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::Rotate(Vec3 v) const {
  // v + 2w(q x v) + 2 q x (q x v)
  Vec3 q{x, y, z};
  auto cross = [](Vec3 a, Vec3 b) { return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; };
  Vec3 t = cross(q, v) * 2.0f;
  return v + t * w + cross(q, t);
}

static float Wrap360(float deg) {
  float r = std::fmod(deg, 360.0f);
  if (r < 0) r += 360.0f;
  if (r >= 359.9995f) r = 0;  // keep -0.0001 from reading as 359.9999
  return r;
}

Vec3 Quat::ToEuler() const {
  // Rotation matrix R = Ry * Rx * Rz; rows m[r][c].
  float m02 = 2 * (x * z + w * y), m12 = 2 * (y * z - w * x), m22 = 1 - 2 * (x * x + y * y);
  float m10 = 2 * (x * y + w * z), m11 = 1 - 2 * (x * x + z * z);
  float m00 = 1 - 2 * (y * y + z * z), m20 = 2 * (x * z - w * y);
  float sa = std::clamp(-m12, -1.0f, 1.0f);
  float a = std::asin(sa), b, c;
  if (std::abs(sa) < 0.99999f) {
    b = std::atan2(m02, m22);
    c = std::atan2(m10, m11);
  } else {  // gimbal lock: put all of the remaining turn into y
    b = std::atan2(-m20, m00);
    c = 0;
  }
  return {Wrap360(a * kRad2Deg), Wrap360(b * kRad2Deg), Wrap360(c * kRad2Deg)};
}

}  // namespace eng
