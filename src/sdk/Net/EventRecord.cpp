/*
 * Serialises one event to compact JSON, fields in the order written, ready for EventsChannel to
 * join into an array.
 */
#include "sdk/Net/EventRecord.h"

#include <charconv>
#include <nlohmann/json.hpp>

std::string EventRecord::Build(const std::string& name, const std::string& subName, const std::string& extra,
                               float value, int64_t unixMilliseconds) {
  nlohmann::ordered_json record = {
      {"U0", name}, {"U1", subName}, {"U2", extra}, {"U3", Number(value)}, {"T", unixMilliseconds}};
  // Bytes that are not UTF-8 become U+FFFD instead of failing the record.
  return record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Build() stores the result as a JSON string, so even "nan" or "inf" leaves the record valid.
std::string EventRecord::Number(float value) {
  char text[32];
  auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  return ec == std::errc() ? std::string(text, end) : std::string("0");
}
