#pragma once
// Sends the SDK's failure reports to the backend's crash-report endpoint.

#include <string>

class ICrashReporter {
 public:
  virtual ~ICrashReporter() = default;
  virtual void CrashError(const std::string& _className, const std::string& _methodName, const std::string& _code,
                          const std::string& _messageCodeError) = 0;
  virtual void CrashWarn(const std::string& _className, const std::string& _methodName, const std::string& _code,
                         const std::string& _messageCodeError) = 0;
};
