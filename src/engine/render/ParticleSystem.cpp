/*
 * Reads particle parameters from JSON, then emits, moves and draws the particles. Burst and Update
 * call Emit, which gives a particle its random start values; Update then ages and moves the
 * particles and removes the dead, and Draw blends colour and size by age. SetParams comes before
 * Play, which reads the rate and the burst. Positions are kept in world or emitter space depending
 * on worldSpace, so Emit and ToWorld must agree on it.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/JsonInt.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {
namespace {

uint64_t g_streams = 0;

Range ReadRange(const nlohmann::json& v) {
  if (v.is_number()) return {v.get<float>(), v.get<float>()};
  return {v.at(0).get<float>(), v.at(1).get<float>()};
}
Color ReadColor(const nlohmann::json& v) {
  return {v.at(0).get<float>(), v.at(1).get<float>(), v.at(2).get<float>(), v.size() > 3 ? v.at(3).get<float>() : 1};
}

}  // namespace

ParticleParams ParticleParams::FromJson(const nlohmann::json& j) {
  ParticleParams p;
  if (!j.is_object()) {
    Log::Error("particles: parameters must be an object");
    return p;
  }
  for (auto& [key, v] : j.items()) {
    try {
      if (key == "sprite")
        p.sprite = v.get<std::string>();
      else if (key == "max")
        p.max = JsonInt(v, 0, 10000);
      else if (key == "rate")
        p.rate = std::max(0.0f, v.get<float>());
      else if (key == "burst")
        p.burst = JsonInt(v, 0, 10000);
      else if (key == "lifetime")
        p.lifetime = ReadRange(v);
      else if (key == "speed")
        p.speed = ReadRange(v);
      else if (key == "direction")
        p.direction = v.get<float>();
      else if (key == "spread")
        p.spread = v.get<float>();
      else if (key == "size")
        p.size = ReadRange(v);
      else if (key == "sizeEnd")
        p.sizeEnd = v.get<float>();
      else if (key == "color")
        p.color = ReadColor(v);
      else if (key == "colorEnd")
        p.colorEnd = ReadColor(v);
      else if (key == "gravity")
        p.gravity = {v.at(0).get<float>(), v.at(1).get<float>()};
      else if (key == "spin")
        p.spin = ReadRange(v);
      else if (key == "radius")
        p.radius = v.get<float>();
      else if (key == "worldSpace")
        p.worldSpace = v.get<bool>();
      else if (key == "playOnAwake")
        p.playOnAwake = v.get<bool>();
      else
        Log::Warning("particles: unknown field " + key);
    } catch (const std::exception& e) {
      Log::Error("particles: bad field " + key + ": " + e.what());
    }
  }
  return p;
}

ParticleParams ParticleParams::Load(const std::string& path) {
  auto text = Resources::LoadText(path + ".particles", ".json");
  return text ? FromText(*text, path) : ParticleParams{};
}

ParticleParams ParticleParams::FromText(const std::string& json, const std::string& path) {
  try {
    return FromJson(nlohmann::json::parse(json));
  } catch (const std::exception& e) {
    Log::Error("particles " + path + ": " + e.what());
    return {};
  }
}

// The multiplier is odd and the count starts at 1, so the seed is not zero; xorshift would stay at
// zero for good.
ParticleSystem::ParticleSystem() : rng_(0x9E3779B97F4A7C15ull * ++g_streams) {}

void ParticleSystem::SetParams(const ParticleParams& p) {
  params_ = p;
  sprite_ = p.sprite.empty() ? nullptr : Sprite::Load(p.sprite);
}

void ParticleSystem::Awake() {
  if (params_.playOnAwake) Play();
}

void ParticleSystem::Play() {
  emitting = params_.rate > 0;
  if (params_.burst > 0) Burst(params_.burst);
}

void ParticleSystem::Burst(int count) {
  // Lets Update hide the object later; a system that only ran at a rate is not hidden when it
  // stops.
  bursting_ = true;
  for (int i = 0; i < count; ++i) Emit();
}

float ParticleSystem::Rand(Range r) {
  // xorshift64*: small, fast and the same everywhere.
  rng_ ^= rng_ >> 12;
  rng_ ^= rng_ << 25;
  rng_ ^= rng_ >> 27;
  // The top 24 bits fit a float exactly, so unit runs from 0 up to but not including 1.
  float unit = float((rng_ * 2685821657736338717ull) >> 40) / float(1 << 24);
  return r.min + (r.max - r.min) * unit;
}

void ParticleSystem::Emit() {
  if (int(particles_.size()) >= params_.max) return;
  float a = (params_.direction + Rand({-params_.spread / 2, params_.spread / 2})) * kDeg2Rad;
  float speed = Rand(params_.speed);
  // The square root spreads starts evenly over the disc: a quarter of them fall within half the
  // radius, since sqrt(0.25) = 0.5, matching that circle's share of the area.
  float ra = Rand({0, 2 * kPi}), rr = params_.radius * std::sqrt(Rand({0, 1}));
  Vec2 start{std::cos(ra) * rr, std::sin(ra) * rr};
  Vec2 vel{std::cos(a) * speed, std::sin(a) * speed};
  // The origin is added once, so particles already out stay behind when the emitter moves.
  if (params_.worldSpace) {
    Vec3 origin = transform().position();
    start = start + origin.xy();
  }
  // Life is at least 0.01, which keeps age / life in Draw from dividing by zero.
  particles_.push_back(
      {start, vel, 0, std::max(0.01f, Rand(params_.lifetime)), Rand(params_.size), 0, Rand(params_.spin)});
}

void ParticleSystem::Update() {
  float dt = Time::deltaTime();
  if (emitting) {
    // Fractions carry over between frames: at rate 20 and 0.016 s each frame adds 0.32, so the
    // fourth reaches 1.28, emits one and keeps 0.28.
    pending_ += params_.rate * dt;
    for (; pending_ >= 1; pending_ -= 1) Emit();
  } else {
    pending_ = 0;
  }
  for (Particle& p : particles_) {
    p.age += dt;
    p.vel = p.vel + params_.gravity * dt;
    p.pos = p.pos + p.vel * dt;
    p.angle += p.spin * dt;
  }
  // Removing after ageing leaves Draw only particles with age below life, so its t stays under 1.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
  if (bursting_ && !emitting && particles_.empty()) {
    bursting_ = false;
    if (hideWhenDone) gameObject().SetActive(false);
  }
}

Vec3 ParticleSystem::ToWorld(Vec2 p) const {
  if (params_.worldSpace) return {p.x, p.y, transform().position().z};
  return transform().TransformPoint({p.x, p.y, 0});
}

void ParticleSystem::Draw(const DrawContext& context) {
  std::vector<SDL_Vertex> squares;
  std::vector<int> idx;
  for (const Particle& p : particles_) {
    float t = p.age / p.life;
    Color c = Color::Lerp(params_.color, params_.colorEnd, t);
    // With size 0.1 and sizeEnd 0, half-way through life gives 0.1 * (1 - 0.5) = 0.05.
    float size = p.size * (1 + (params_.sizeEnd - 1) * t);
    if (size <= 0 || c.a <= 0) continue;
    Vec3 at = ToWorld(p.pos);
    if (sprite_) {
      // Scales the sprite so that its height equals size; the floor avoids dividing by a zero
      // height.
      float k = size / std::max(1e-6f, sprite_->size().y);
      DrawSprite(*sprite_, {}, context.FrameAt(at, p.angle, {k, k}), c);
      continue;
    }
    SDL_FPoint o = context.Project(at);
    float h = size * context.pixelsPerUnit() / 2;
    SDL_Color sc{Color::Byte(c.r), Color::Byte(c.g), Color::Byte(c.b), Color::Byte(c.a)};
    // Indices count from the square's first vertex: the second square has base 4 and adds 4, 5, 6,
    // 4, 6, 7.
    int base = int(squares.size());
    for (auto [dx, dy] : {std::pair{-h, -h}, {h, -h}, {h, h}, {-h, h}})
      squares.push_back({{o.x + dx, o.y + dy}, sc, {0, 0}});
    for (int i : {0, 1, 2, 0, 2, 3}) idx.push_back(base + i);
  }
  Graphics::FillGeometry(squares, idx);
}

}  // namespace eng
