/*
 * Turns a failure into one log line and hands the same four texts to the registered reporter. The
 * line is written first, so a failure that comes before any registration still leaves its trace.
 */
#include "sdk/Net/CrashReports.h"

#include "engine/core/Log.h"

namespace {
ICrashReporter* g_reporter = nullptr;

// For class NetBase, method OnReceiveSendEvents and code 402 the line begins "crash report 402
// NetBase.OnReceiveSendEvents: ".
std::string Line(const std::string& className, const std::string& methodName, const std::string& code,
                 const std::string& message) {
  return eng::Log::Cat("crash report ", code, " ", className, ".", methodName, ": ", message);
}
}  // namespace

void CrashReports::SetReporter(ICrashReporter* reporter) { g_reporter = reporter; }

void CrashReports::Error(const std::string& className, const std::string& methodName, const std::string& code,
                         const std::string& message) {
  eng::Log::Error(Line(className, methodName, code, message));
  if (g_reporter) g_reporter->CrashError(className, methodName, code, message);
}

void CrashReports::Warn(const std::string& className, const std::string& methodName, const std::string& code,
                        const std::string& message) {
  eng::Log::Warning(Line(className, methodName, code, message));
  if (g_reporter) g_reporter->CrashWarn(className, methodName, code, message);
}
