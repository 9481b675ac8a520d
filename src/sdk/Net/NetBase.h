#pragma once
// The transport of the backend client: every request is one routine on the
// host object. Direct requests go at once; the session report goes at once and
// holds back the queue's start; ad events and crash reports wait in one queue
// (233 at most) and go one at a time. The head is retried after 8.9 s of frame
// time, then after longer waits while it keeps failing (RetryBackoff), as long
// as the failure may pass (no answer, 5xx, 408, 429); any other refusal drops
// it with a log line, since it would block every later report for ever. The
// init request falls back to the static mirror once. The events channel
// batches analytics records every 5.5 s.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

#include "engine/core/Routine.h"
#include "sdk/Net/EventsChannel.h"
#include "sdk/Net/NetAccount.h"
#include "sdk/Net/NetDelegates.h"
#include "sdk/Net/NetInfo.h"
#include "sdk/Net/RetryBackoff.h"
#include "sdk/TambroConfig.h"

namespace eng {
class GameObject;
struct HttpResult;
}  // namespace eng
class NetHost;

class NetBase {
 public:
  static constexpr size_t kQueueMax = 233;
  static constexpr float kRetrySeconds = 8.9f;

  virtual ~NetBase();
  NetBase(const NetBase&) = delete;
  NetBase& operator=(const NetBase&) = delete;

  // The authorisation query appended to request addresses; "" until Init.
  static const std::string& _AUTH_TOKEN();

  // Keeps the host of the client's routines, the account and the base addresses.
  void Init(eng::GameObject* host, NetAccount account, BackendAddresses addresses);
  void Send(NetInfo info);

  // Appends a text field, but only when it is not empty.
  static void AddPostParams(PostParams& postParams, const std::string& key, const std::string& value);
  static void AddPostParams(PostParams& postParams, const std::string& key, int64_t value);

  size_t queueSize() const { return ml_netOthers.size(); }
  const EventsChannel& events() const { return m_events; }
  const BackendAddresses& addresses() const { return m_addresses; }
  const NetAccount& account() const { return m_account; }
  eng::GameObject* host() const;
  // Whether the last init answer handed on came from the static mirror.
  bool _isInitFromMirror() const { return m_isInitFromMirror; }

 protected:
  NetBase();

  // The default fields: "Bundle", "GAID", "GaidType", "OSint".
  virtual PostParams GetDefaultParams() const = 0;
  virtual std::string StoreType() const = 0;
  virtual std::string BundleCode() const = 0;
  // The install report went through.
  virtual void OnInstallDelivered() = 0;

  // The events channel: starts once, on the first call; records wait until it has.
  void StartEvents(const Dl_OnEvents& onEvents, const std::string& uid);
  void AppendEvent(std::string record);
  void StartRoutine(const char* name, eng::Routine routine);
  // The trace line of a queued report.
  void Trace(Commands::E command, const char* op) const;

 private:
  // What a sender learnt.
  struct Answer {
    bool status = false;
    std::string text;
    int httpStatus = 0;  // 0: no answer at all
  };

  eng::Routine IESend(NetInfo info, float delaySeconds, uint64_t* slot);
  void SendFinish(NetInfo info, Answer answer);
  void FinishQueued(const NetInfo& info, const Answer& answer);
  void IsNextOthers(float delaySeconds);
  eng::Routine IESendGet(NetInfo info);
  eng::Routine IEEvents();
  void SendEvents();
  void OnReceiveSendEvents(const std::string& text, bool status);
  void StartSender(NetInfo info, float delaySeconds, uint64_t* slot);
  void HostGone() { m_monoBehaviour = nullptr; }

  static Answer ReadAnswer(const NetInfo& info, const eng::HttpResult& result);
  // Retry a queued report after this answer, or drop it for good.
  static bool IsRetryable(const Answer& answer);

  NetHost* m_monoBehaviour = nullptr;
  NetAccount m_account;
  BackendAddresses m_addresses;
  std::deque<NetInfo> ml_netOthers;
  // Id of the running queue sender and session sender; 0 when none runs.
  uint64_t m_coroutineOthers = 0;
  uint64_t m_coroutineSessions = 0;
  uint64_t m_nextSender = 1;
  bool m_queueFull = false;  // logged once until there is room again
  RetryBackoff m_backoffOthers;
  EventsChannel m_events;
  bool m_coroutineEvents = false;
  bool m_isInitFromMirror = false;
};
