#pragma once
// The trace of the plug-in's traffic: {"ev":"plugin","call":NAME,...} for each
// call into it, and {"ev":"plugin","callback":NAME,"thread":"worker|main",...}
// for each callback, once where it arrives and once where the main thread
// runs it.

#include <functional>
#include <string>

#include "engine/automation/EventTrace.h"

class PluginTrace {
 public:
  using Fields = eng::EventTrace::Fields;
  // The thread that calls this is the main thread (the bridge's creation).
  static void SetMainThread();
  static void Call(const std::string& name, const Fields& fields = Fields::object());
  // From any thread.
  static void Callback(const std::string& name, const Fields& fields = Fields::object());
  // Traces the callback where it arrives and hands `run` to the main-thread queue, which traces it again
  // and runs it.
  static void ToMainThread(const std::string& name, Fields fields, std::function<void()> run);
};
