/*
 * Reads typed fields out of parsed JSON and reports a mismatch with the path to it. ParseObject
 * makes the document; the field methods pass a reader for one value to At or ReadList, and that
 * reader writes its target only when type and range fit, else it calls Fail. Enter and Leave keep
 * `path_` in step with the nesting, so Fail can name the place.
 */
#include "engine/net/RecordReader.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace eng {

namespace {

using nlohmann::json;

// `j` as a T when it is written as a whole number (no fraction, no exponent)
// within T's range.
template <class T>
bool WholeNumber(const json& j, T& v) {
  using Limits = std::numeric_limits<T>;
  // Tested first because is_number_integer is also true for unsigned values, and one above the
  // int64_t maximum would turn negative there. For a 32-bit target 2147483647 passes and
  // 2147483648 does not.
  if (j.is_number_unsigned()) {
    if (j.get<uint64_t>() > uint64_t(Limits::max())) return false;
  } else if (j.is_number_integer()) {
    int64_t n = j.get<int64_t>();
    if (n < int64_t(Limits::min()) || n > int64_t(Limits::max())) return false;
  } else {
    return false;
  }
  v = j.get<T>();
  return true;
}

}  // namespace

RecordStatus RecordReader::ParseObject(std::string_view text, json& doc) {
  // The parser keeps its own stack, so depth costs no recursion here; too deep
  // a container is dropped as soon as it opens and the text refused after.
  bool tooDeep = false;
  auto limitDepth = [&tooDeep](int depth, json::parse_event_t event, json&) {
    bool opens = event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
    // The outermost container opens at depth 0, so `kMaxDepth` levels pass: a limit of 2 would
    // allow [[1]] but not [[[1]]].
    if (opens && depth >= kMaxDepth) tooDeep = true;
    return !tooDeep;
  };
  try {
    doc = json::parse(text.begin(), text.end(), limitDepth);
  } catch (const json::exception& e) {
    return {false, std::string("invalid JSON: ") + e.what()};
  }
  // Comes before the type check, as dropped containers leave `doc` incomplete.
  if (tooDeep) return {false, Log::Cat("nested deeper than ", kMaxDepth, " levels")};
  if (!doc.is_object()) return {false, Log::Cat("not a JSON object, got ", doc.type_name())};
  return {};
}

void RecordReader::LogFailure(std::string_view what, const RecordStatus& status) {
  Log::Error(Log::Cat(what, ": ", status.error));
}

// From "a", the step "b" gives "a.b", and then "[0]" gives "a.b[0]". The earlier length goes on
// `steps_`, so each Enter needs its own Leave, in reverse order.
void RecordReader::Enter(std::string_view step) {
  steps_.push_back(path_.size());
  if (!path_.empty() && step.front() != '[') path_ += '.';
  path_ += step;
}

void RecordReader::Leave() {
  path_.resize(steps_.back());
  steps_.pop_back();
}

void RecordReader::Fail(const json& j, const char* expected) {
  std::string got = j.is_number() ? j.dump() : j.type_name();
  status_ = {false, Log::Cat(path_, ": expected ", expected, ", got ", got)};
}

bool RecordReader::Expect(const json& j, json::value_t type, const char* expected) {
  if (j.type() == type) return true;
  Fail(j, expected);
  return false;
}

void RecordReader::ReadInt(const json& j, int32_t& v) {
  if (!WholeNumber(j, v)) Fail(j, "a 32-bit integer");
}

void RecordReader::ReadString(const json& j, std::string& v) {
  if (Expect(j, json::value_t::string, "a string")) v = j.get<std::string>();
}

void RecordReader::Int(const char* name, int32_t& v) {
  At(name, [&](const json& j) { ReadInt(j, v); });
}

void RecordReader::Int64(const char* name, int64_t& v) {
  At(name, [&](const json& j) {
    if (!WholeNumber(j, v)) Fail(j, "a 64-bit integer");
  });
}

void RecordReader::Float(const char* name, float& v) {
  At(name, [&](const json& j) {
    // NAN stands for a non-number and fails the comparison below, hence the negated test. 1e39 is
    // refused as beyond a float's range.
    double d = j.is_number() ? j.get<double>() : NAN;
    if (!(std::fabs(d) <= std::numeric_limits<float>::max())) return Fail(j, "a float");
    v = float(d);
  });
}

void RecordReader::Bool(const char* name, bool& v) {
  At(name, [&](const json& j) {
    if (Expect(j, json::value_t::boolean, "a boolean")) v = j.get<bool>();
  });
}

void RecordReader::String(const char* name, std::string& v) {
  At(name, [&](const json& j) { ReadString(j, v); });
}

// Items go through ReadInt, so they meet the same rule as a single Int.
void RecordReader::Ints(const char* name, std::vector<int32_t>& v) {
  ReadList(name, v, [this](const json& j, int32_t& item) { ReadInt(j, item); });
}

void RecordReader::Strings(const char* name, std::vector<std::string>& v) {
  ReadList(name, v, [this](const json& j, std::string& item) { ReadString(j, item); });
}

}  // namespace eng
