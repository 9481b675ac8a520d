#pragma once
// What a start of the SDK says to the backend, until the SDK's start-up exists:
// when the configuration names a backend, the local store, the device
// information and the backend client on the centre's object; the install
// report until one has been delivered; the init request, whose answer is read
// and applied; the events channel when there is an events id; and the seconds
// played, when the application is paused and when it ends (then the requests in
// flight get up to 1 s, so the last report is not lost with the process).
//
// With the plug-in, the host bridge sends the init request and the install
// report once the plug-in has answered (its init answer comes back to OnInit).
// Without one, the stand-in sends them itself, with a client id made once per
// installation and kept in the local store.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"

class IVivuriDevGet;
class TambroConfig;
namespace eng {
class GameObject;
}

class OfflineBackend : public eng::Component {
 public:
  static constexpr int kQuitGraceMs = 1000;
  static constexpr int32_t kClientType = 0;
  static constexpr const char* kBundleCode = "1";

  // Does nothing when `config` names no backend; true when it started. The
  // account, the store and the kinds in use are the ads facade's.
  static bool Start(eng::GameObject* host, const TambroConfig& config);
  // The ad kinds in use, "0,1,2,3" when all are.
  static std::string AdTypeList(const IVivuriDevGet& facade);
  // Reads and applies an init answer; an empty or unreadable one keeps the stored settings.
  static void OnInit(const std::string& answer);

  OfflineBackend();
  ~OfflineBackend() override;

  void Update() override;
  void OnApplicationPause(bool paused) override;
  // The seconds played since the start, without the paused time.
  int32_t activeSeconds() const { return int32_t(m_activeSeconds); }

 private:
  void OnQuit();
  void SendSessionTime();

  double m_activeSeconds = 0;
  int32_t m_reportedSeconds = -1;
  bool m_isPaused = false;
  int m_quitHandler = 0;
};
