#pragma once
// Where the SDK's parts report a failure. Every report is a line in the debug
// log, and goes on to the backend client once it has registered itself.

#include <string>

#include "sdk/Net/ICrashReporter.h"

class CrashReports {
 public:
  // nullptr: the debug log only. The reporter must outlive its registration.
  static void SetReporter(ICrashReporter* reporter);
  static void Error(const std::string& className, const std::string& methodName, const std::string& code,
                    const std::string& message);
  static void Warn(const std::string& className, const std::string& methodName, const std::string& code,
                   const std::string& message);
};
