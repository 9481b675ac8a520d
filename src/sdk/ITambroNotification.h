#pragma once
// The daily reminder as the SDK's services see it.

#include <cstdint>
#include <string>

class ITambroNotification {
 public:
  virtual ~ITambroNotification() = default;
  // Replaces the scheduled reminder by one `_timeInWait` seconds from now with this title and text.
  virtual void AddNotification(int32_t _timeInWait, const std::string& _title, const std::string& _desc) = 0;
};
