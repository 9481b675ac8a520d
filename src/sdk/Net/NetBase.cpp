/*
 * Carries the SDK's backend traffic as routines on a host object: Send() picks a path by the
 * operation's dispatch kind, IESend() or IESendGet() does the transfer, and SendFinish() routes
 * the answer of a POST. Reports share one queue whose head stays in place until it is delivered or
 * refused for good, and a running session report holds back newly queued ones. A failed init
 * request goes on to the mirror. Event batches have a loop of their own, started once. Init() must
 * come first, because routines need the host.
 */
#include "sdk/Net/NetBase.h"

#include <utility>

#include "engine/automation/EventTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/net/Gzip.h"
#include "engine/net/HttpTransfer.h"
#include "sdk/Net/CrashReports.h"
#include "sdk/Net/Keys.h"
#include "sdk/Net/NetHost.h"
#include "sdk/Net/Records/TEvents.h"
#include "sdk/Net/UrlText.h"

namespace {
// Shared by the whole process: Init() fills it and the destructor empties it.
std::string g_authToken;

// A gzip answer inflates to at most this much.
constexpr size_t kAnswerTextCap = 4 * eng::kApiBodyCap;

// The destructor stops routines by these names; one started under a name missing here could run on
// with a destroyed client.
const char* const kRoutines[] = {"IESend", "IESendOthers", "IESendSession", "IESendGet", "IEEvents", "IELoad"};

// Waits `seconds` of frame time: each frame's time is taken off until none is left.
eng::Routine IEWait(float seconds) {
  // Time comes off before the frame is yielded: 0.03 s at 0.02 s a frame goes 0.03, 0.01, -0.01
  // and ends after two frames.
  for (float left = seconds; left > 0;) {
    left -= co_await eng::FrameTime{};
    co_await eng::NextFrame{};
  }
}

// Marks a sender as the one running in its slot (the queue's, the session's)
// until it has its answer or is stopped.
class SenderMark {
 public:
  SenderMark(uint64_t* slot, uint64_t id) : slot_(slot), id_(id) {
    if (slot_) *slot_ = id_;
  }
  ~SenderMark() { Release(); }
  SenderMark(const SenderMark&) = delete;
  SenderMark& operator=(const SenderMark&) = delete;
  void Release() {
    // Clears the slot only while it holds this sender's id. If sender 8 has taken the session slot
    // from sender 7, the end of 7 must not make the slot look free.
    if (slot_ && *slot_ == id_) *slot_ = 0;
    // Makes the destructor's later Release() do nothing after an early one.
    slot_ = nullptr;
  }

 private:
  uint64_t* slot_;
  // Must not be 0, which in a slot means that no sender is running.
  uint64_t id_;
};

eng::HttpRequest Request(const NetInfo& info, const char* method) {
  eng::HttpRequest request;
  request.method = method;
  request.url = info._urlRequest();
  // An empty value sends no Accept-Encoding at all.
  request.headers = {{"Accept-Encoding", Commands::IsGzip(info._eNetCommand()) ? "gzip" : ""}};
  // A GET leaves the form fields behind, so its address has to say everything.
  if (request.method == "POST") request.form = info._postParams();
  return request;
}

// Writes into the caller's `result`, which therefore has to outlive this routine; the callers
// await it from the frame that holds the object.
eng::Routine IETransfer(eng::HttpRequest request, eng::HttpResult& result) {
  // A service the configuration gives no base address is not reached: its requests fail at once.
  if (request.url.find("://") == std::string::npos) {
    // Status 0 reads as "no answer", so a queued report is kept and retried.
    result = eng::HttpResult{false, 0, "", "no base address configured"};
    co_return;
  }
  eng::HttpTransfer transfer(std::move(request), [&result](eng::HttpResult& r) { result = std::move(r); });
  co_await transfer.Wait();
}
}  // namespace

NetBase::NetBase() : m_backoffOthers(kRetrySeconds, eng::Random::Next64()), m_events(eng::Random::Next64()) {}

NetBase::~NetBase() {
  g_authToken.clear();
  if (!m_monoBehaviour) return;
  // The routines use this client's members and must end before those go.
  for (const char* name : kRoutines) m_monoBehaviour->StopRoutine(name);
  m_monoBehaviour->Forget();
}

const std::string& NetBase::_AUTH_TOKEN() { return g_authToken; }

eng::GameObject* NetBase::host() const { return m_monoBehaviour ? &m_monoBehaviour->gameObject() : nullptr; }

void NetBase::Init(eng::GameObject* host, NetAccount account, BackendAddresses addresses) {
  m_monoBehaviour = host->AddComponent<NetHost>([this] { HostGone(); });
  m_account = std::move(account);
  m_addresses = std::move(addresses);
  g_authToken = UrlText::AuthQuery(m_account.accountId, m_account.accessToken);
}

// An empty text is left out of the form, while the number overload below sends even a 0.
void NetBase::AddPostParams(PostParams& postParams, const std::string& key, const std::string& value) {
  if (!value.empty()) postParams.emplace_back(key, value);
}

void NetBase::AddPostParams(PostParams& postParams, const std::string& key, int64_t value) {
  postParams.emplace_back(key, std::to_string(value));
}

void NetBase::StartRoutine(const char* name, eng::Routine routine) {
  if (m_monoBehaviour)
    m_monoBehaviour->StartRoutine(name, std::move(routine));
  else
    eng::Log::Error(eng::Log::Cat("SDK: the backend client has no host; ", name, " not started"));
}

void NetBase::Send(NetInfo info) {
  switch (Commands::GetDispatch(info._eNetCommand())) {
    case Commands::Dispatch::Direct:
    case Commands::Dispatch::Events:
      StartSender(std::move(info), 0, nullptr);
      return;
    case Commands::Dispatch::Session:
      // Takes the session slot whether or not reports are waiting; SendFinish() starts them again
      // once the session report is through.
      StartSender(std::move(info), 0, &m_coroutineSessions);
      return;
    case Commands::Dispatch::Mirror:
      StartRoutine("IESendGet", IESendGet(std::move(info)));
      return;
    case Commands::Dispatch::Queued:
      break;
  }
  // The newcomer is dropped rather than the oldest, because the head may be in flight and
  // FinishQueued() removes whatever stands there.
  if (ml_netOthers.size() >= kQueueMax) {
    if (!m_queueFull) eng::Log::Warning(eng::Log::Cat("SDK: ", kQueueMax, " reports wait; new ones are dropped"));
    m_queueFull = true;
    Trace(info._eNetCommand(), "dropped");
    return;
  }
  m_queueFull = false;
  ml_netOthers.push_back(std::move(info));
  Trace(ml_netOthers.back()._eNetCommand(), "queued");
  // If either sender is running, its own finish calls IsNextOthers(), so nothing needs starting
  // here.
  if (!m_coroutineOthers && !m_coroutineSessions) IsNextOthers(0);
}

void NetBase::StartSender(NetInfo info, float delaySeconds, uint64_t* slot) {
  const char* name = slot == &m_coroutineOthers     ? "IESendOthers"
                     : slot == &m_coroutineSessions ? "IESendSession"
                                                    : "IESend";
  StartRoutine(name, IESend(std::move(info), delaySeconds, slot));
}

eng::Routine NetBase::IESend(NetInfo info, float delaySeconds, uint64_t* slot) {
  SenderMark mark(slot, m_nextSender++);
  if (delaySeconds > 0) co_await IEWait(delaySeconds);
  eng::HttpResult result;
  co_await IETransfer(Request(info, "POST"), result);
  Answer answer = ReadAnswer(info, result);
  // The slot has to be free before SendFinish(): with the queue's mark still set, IsNextOthers()
  // would return at once and the queue would stand still.
  mark.Release();
  SendFinish(std::move(info), std::move(answer));
}

NetBase::Answer NetBase::ReadAnswer(const NetInfo& info, const eng::HttpResult& result) {
  if (!result.ok) return {false, "", result.status};
  // An empty body passes as a success here, though SendFinish() still counts an empty init answer
  // as failed.
  if (!Commands::IsGzip(info._eNetCommand()) || result.body.empty()) return {true, result.body, result.status};
  // Asked for gzip, the answer is gzip data whatever its headers say.
  std::string error;
  std::optional<std::string> text = eng::Gzip::Gunzip(result.body, kAnswerTextCap, error);
  if (text) return {true, std::move(*text), result.status};
  eng::Log::Error(eng::Log::Cat("SDK: the answer to ", eng::HttpClient::PathOf(info._urlRequest()),
                                " is not gzip data (", error, ")"));
  // The HTTP status is kept but the answer counts as failed, which sends an init request on to the
  // mirror.
  return {false, "", result.status};
}

void NetBase::SendFinish(NetInfo info, Answer answer) {
  switch (info._eNetCommand()) {
    case Commands::_ORVEX_INIT:
      // The handler travels on inside `info`, so the caller hears nothing until the mirror request
      // has ended.
      if (!answer.status || answer.text.empty()) {
        info.SetReserve(m_addresses.mirror, StoreType(), m_account.accountId);
        StartRoutine("IESendGet", IESendGet(std::move(info)));
        return;
      }
      m_isInitFromMirror = false;
      [[fallthrough]];
    case Commands::_ORVEX_SCENARIO_GET:
    case Commands::_ORVEX_RESERVE:
    case Commands::_EVENT_RATE_APP:
    case Commands::_EVENT_REWARD:
      if (info._onReceive()) info._onReceive()(std::move(answer.text), info._objectExtra());
      return;
    case Commands::_SESSION_TIME:
      // A failed session report is not repeated, but the queue it held back must not wait for the next report.
      IsNextOthers(answer.status ? 0 : kRetrySeconds);
      return;
    case Commands::_EVENT_INSTALL:
      if (answer.status) OnInstallDelivered();
      return;
    case Commands::_EVENTS:
      // The extra argument carries the success flag here; it must stay a bool, since SendEvents()
      // reads it with any_cast<bool>, which throws on another type.
      if (info._onReceive()) info._onReceive()(std::move(answer.text), std::any(answer.status));
      return;
    case Commands::_EVENT_ON_LOADED:
    case Commands::_EVENT_LOAD_FAILED:
    case Commands::_EVENT_SHOWING:
    case Commands::_EVENT_SHOW_ERROR:
    case Commands::_EVENT_CLICK:
    case Commands::_CRASH_REPORT:
      FinishQueued(info, answer);
      return;
  }
}

bool NetBase::IsRetryable(const Answer& answer) {
  // No answer, the server's trouble, "try later", or a redirect that was not followed (a captive
  // portal's login page); any other refusal would be refused for ever.
  int s = answer.httpStatus;
  // So 0, 302, 429 and 503 are tried again, while 400 and 404 drop the report.
  return s == 0 || s == 408 || s == 429 || s < 400 || s >= 500;
}

void NetBase::FinishQueued(const NetInfo& info, const Answer& answer) {
  if (!answer.status && IsRetryable(answer)) {
    // The report stays at the head, so the order is kept and later ones wait behind its retry.
    IsNextOthers(m_backoffOthers.Failed());
    return;
  }
  if (!ml_netOthers.empty()) ml_netOthers.pop_front();
  // A final refusal resets the back-off too, since the backend did answer.
  m_backoffOthers.Succeeded();
  if (answer.status) {
    Trace(info._eNetCommand(), "sent");
  } else {
    eng::Log::Warning(eng::Log::Cat("SDK: the backend refused ", info._netCommand(), " with status ", answer.httpStatus,
                                    "; the report is dropped"));
    Trace(info._eNetCommand(), "dropped");
  }
  IsNextOthers(0);
}

void NetBase::IsNextOthers(float delaySeconds) {
  // A sender sitting out its retry delay already holds the slot, so a session report that ends
  // meanwhile neither starts a second one nor cuts the delay short.
  if (ml_netOthers.empty() || m_coroutineOthers) return;
  // Sends a copy; the entry itself remains queued for a possible retry until FinishQueued()
  // removes it.
  StartSender(ml_netOthers.front(), delaySeconds, &m_coroutineOthers);
}

eng::Routine NetBase::IESendGet(NetInfo info) {
  eng::HttpResult result;
  co_await IETransfer(Request(info, "GET"), result);
  Answer answer = ReadAnswer(info, result);
  // Whatever the mirror answers, the init handler hears it once.
  m_isInitFromMirror = answer.status;
  if (info._onReceive()) info._onReceive()(answer.status ? std::move(answer.text) : std::string(), info._objectExtra());
}

void NetBase::StartEvents(const Dl_OnEvents& onEvents, const std::string& uid) {
  // Makes a two-character shard such as "01", the length of the placeholder it replaces.
  std::string shard = "0" + std::to_string(eng::Random::Range(1, 3));
  // Also keeps the loop single: two loops would both count the pause down and halve it.
  if (!m_events.Start(uid, m_addresses.events, shard)) return;
  StartRoutine("IEEvents", IEEvents());
  if (onEvents) onEvents(true);
}

void NetBase::AppendEvent(std::string record) { m_events.Add(std::move(record)); }

eng::Routine NetBase::IEEvents() {
  co_await eng::NextFrame{};
  float countdown = EventsChannel::kPeriodSeconds;
  for (;;) {
    float dt = co_await eng::FrameTime{};
    countdown -= dt;
    // The pause runs down on every frame but is looked at only when the countdown ends. A batch
    // sent at 0 s that fails at 1 s with a pause of 7 s is passed over at 5.5 s and goes out again
    // at about 11 s.
    m_events.Elapse(dt);
    if (countdown <= 0) {
      if (m_events.ready()) SendEvents();
      countdown = EventsChannel::kPeriodSeconds;
    }
    co_await eng::NextFrame{};
  }
}

void NetBase::SendEvents() {
  PostParams params = GetDefaultParams();
  AddPostParams(params, Keys::_BUNDLE_CODE, BundleCode());
  AddPostParams(params, Keys::_UID, m_events.uid());
  // Has to precede the trace, because inFlight() is 0 until the batch is taken.
  AddPostParams(params, Keys::_DATA, m_events.TakeBatch());
  eng::EventTrace::Emit("events", {{"op", "batch"}, {"n", m_events.inFlight()}, {"held", m_events.held()}});
  // The handler holds `this`; the destructor stops the IESend routine that would call it.
  Send(NetInfo([this](const std::string& text,
                      const std::any& status) { OnReceiveSendEvents(text, std::any_cast<bool>(status)); },
               std::move(params), m_events.url()));
}

void NetBase::OnReceiveSendEvents(const std::string& text, bool status) {
  if (!status) {
    m_events.Failed();
    return;
  }
  // Read before Accepted(), which ends the flight and turns this count to 0.
  size_t sent = m_events.inFlight();
  int result = TEvents::Parse(text);
  int removed = m_events.Accepted(result);
  if (removed < 0) {
    CrashReports::Error("NetBase", "OnReceiveSendEvents", "402",
                        eng::Log::Cat("Result = ", result, " but ", sent, " records were sent"));
    return;
  }
  eng::EventTrace::Emit("events", {{"op", "removed"}, {"n", removed}, {"held", m_events.held()}});
}

void NetBase::Trace(Commands::E command, const char* op) const {
  std::string kind = Commands::GetValue(command);
  if (!kind.empty() && kind.front() == '/') kind.erase(0, 1);
  // The queue length is the one after the change: a lone report is traced as "queued" with 1 and
  // as "sent" with 0.
  eng::EventTrace::Emit("report", {{"kind", kind}, {"op", op}, {"queue", ml_netOthers.size()}});
}
