/*
 * Each callback becomes one line of text, so a test can compare a whole history with a plain list.
 * The two receivers only format their arguments and pass the line to Recorder::Add, which stores
 * it with the calling thread. Nothing here waits for a callback, so a test has to let the plug-in
 * settle before it reads.
 */
#pragma once
// Receivers that write down what the desktop plug-in reports and on which
// thread, for the plug-in's tests.

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "plugin_contract/IOnClient.h"
#include "plugin_contract/IOnClientAdUnit.h"

namespace test {

class Recorder {
 public:
  // Gives a copy taken under the lock, so the caller can go through it while callbacks still add
  // lines.
  std::vector<std::string> Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
  }
  // Whether any line came on the thread that made the recorder.
  bool AnyOnMainThread() const {
    std::lock_guard lock(mutex_);
    // With no lines this gives false, so a test that needs a callback must check the lines too.
    for (auto id : threads_)
      if (id == main_) return true;
    return false;
  }

 protected:
  void Add(std::string line) {
    // One lock covers both lists, so the line and the thread at the same index belong to the same
    // call.
    std::lock_guard lock(mutex_);
    lines_.push_back(std::move(line));
    threads_.push_back(std::this_thread::get_id());
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  std::vector<std::thread::id> threads_;
  // Set when the object is built, so a recorder must be made on the thread that the test counts as
  // its main one.
  std::thread::id main_ = std::this_thread::get_id();
};

class ClientRecorder final : public contract::IOnClient, public Recorder {
 public:
  void OnGetClientID(int32_t type, const std::string& id, const std::string&, const std::string& bundle) override {
    Add("OnGetClientID " + std::to_string(type) + " " + id + " " + bundle);
  }
  void OnGetInstallRefferer(const std::string& r) override { Add("OnGetInstallRefferer " + r); }
  void OnAddNetworkInit(int32_t n, bool granted, const std::string& m) override {
    // An empty message leaves no space behind: "OnAddNetworkInit 3 granted".
    Add("OnAddNetworkInit " + std::to_string(n) + (granted ? " granted" : " refused") + (m.empty() ? "" : " " + m));
  }
  void OnChangeOrientation(int32_t code) override { Add("OnChangeOrientation " + std::to_string(code)); }
  void OnCheckPermissionCamera(int32_t r) override { Add("OnCheckPermissionCamera " + std::to_string(r)); }
  void OnCrashReport(const std::string&, const std::string& m) override { Add("OnCrashReport " + m); }
};

class AdUnitRecorder final : public contract::IOnClientAdUnit, public Recorder {
 public:
  void OnLoaded() override { Add("OnLoaded"); }
  void OnFailedToLoad(int32_t code, const std::string& m) override {
    Add("OnFailedToLoad " + std::to_string(code) + " " + m);
  }
  void OnShowing() override { Add("OnShowing"); }
  void OnClicked() override { Add("OnClicked"); }
  void OnClosed() override { Add("OnClosed"); }
  void OnDestroy() override { Add("OnDestroy"); }
  void OnRewarded() override { Add("OnRewarded"); }
};

}  // namespace test
