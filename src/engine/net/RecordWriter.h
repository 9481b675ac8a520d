#pragma once
// Writes a plain record out as a JSON object, through the same Fields function
// that RecordReader reads it with (see RecordReader.h), so text written here
// reads back to the same values.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class RecordWriter {
 public:
  template <class T>
  static std::string Write(const T& record) {
    return ToJson(record).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }

  void Int(const char* name, const int32_t& v) { object_[name] = v; }
  void Int64(const char* name, const int64_t& v) { object_[name] = v; }
  void Float(const char* name, const float& v) { object_[name] = v; }
  void Bool(const char* name, const bool& v) { object_[name] = v; }
  void String(const char* name, const std::string& v) { object_[name] = v; }
  void Ints(const char* name, const std::vector<int32_t>& v) { object_[name] = v; }
  void Strings(const char* name, const std::vector<std::string>& v) { object_[name] = v; }

  template <class T>
  void Record(const char* name, const T& v) {
    object_[name] = ToJson(v);
  }

  // An empty optional record is left out, so it reads back empty.
  template <class T>
  void Record(const char* name, const std::optional<T>& v) {
    if (v) object_[name] = ToJson(*v);
  }

  template <class T>
  void Records(const char* name, const std::vector<T>& v) {
    nlohmann::json list = nlohmann::json::array();
    for (const T& item : v) list.push_back(ToJson(item));
    object_[name] = std::move(list);
  }

 private:
  // Fields takes the record by reference to fill it; writing reads a copy.
  template <class T>
  static nlohmann::json ToJson(const T& record) {
    RecordWriter w;
    T copy = record;
    Fields(w, copy);
    return std::move(w.object_);
  }

  nlohmann::json object_ = nlohmann::json::object();
};

}  // namespace eng
