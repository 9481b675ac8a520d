#pragma once
// One analytics record of the events channel:
//   {"U0":name,"U1":sub-name,"U2":extra,"U3":"value","T":unix milliseconds}
// The texts are escaped as JSON strings (a quote in a name must not break the
// batch it goes out with), and the value is written the same in every locale.

#include <cstdint>
#include <string>

class EventRecord {
 public:
  static std::string Build(const std::string& name, const std::string& subName, const std::string& extra, float value,
                           int64_t unixMilliseconds);
  // The shortest decimal text that reads back to `value` ("1.5", "3", "-0.25").
  static std::string Number(float value);
};
