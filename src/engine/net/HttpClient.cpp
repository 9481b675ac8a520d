/*
 * Drives many HTTP transfers from one thread: curl names the sockets and the timer it needs, and
 * epoll does the watching. Start builds a Transfer and either adds it to the multi handle or, on
 * failure, queues its result. Poll then works in a fixed order: Drive lets curl act on what is
 * due, Collect turns ended transfers into results in `ready_`, and Deliver calls their owners. A
 * pending request sits in `transfers_` or in `ready_`, not in both, and Cancel looks in each.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>
#include <strings.h>
#include <sys/epoll.h>
#include <unistd.h>

#include <algorithm>

#include "engine/automation/EventTrace.h"
#include "engine/core/Log.h"
#include "engine/core/Secrets.h"

namespace eng {
namespace {

constexpr long kMaxRedirects = 5;
// Loopback never goes through a proxy set in the environment.
constexpr const char* kNoProxy = "localhost,127.0.0.1,::1";

using Clock = std::chrono::steady_clock;

bool HasHeader(const std::vector<std::pair<std::string, std::string>>& headers, const char* name) {
  return std::any_of(headers.begin(), headers.end(),
                     [name](const auto& h) { return strcasecmp(h.first.c_str(), name) == 0; });
}

// A name or value that would end the header line early and start another.
bool HeaderSplits(const std::pair<std::string, std::string>& h) {
  // The length 3 keeps the NUL in the set: curl_slist_append takes a C string and would drop what
  // follows a NUL.
  auto breaks = [](const std::string& s) { return s.find_first_of(std::string("\r\n\0", 3)) != std::string::npos; };
  return h.first.empty() || h.first.find_first_of(": \t") != std::string::npos || breaks(h.first) || breaks(h.second);
}

}  // namespace

// One request and the curl objects it owns. curl holds this object's address for the write
// callback, the error buffer and the private pointer, so it must stay put until its easy handle is
// gone; the client keeps it behind a unique_ptr.
struct HttpClient::Transfer {
  uint64_t id = 0;
  CURLM* multi = nullptr;  // set once the handle is added
  CURL* easy = nullptr;
  curl_mime* mime = nullptr;
  curl_slist* headers = nullptr;
  Done done;
  std::string method, endpoint;
  std::string body;
  size_t maxBytes = 0;
  bool capped = false;
  Clock::time_point started = Clock::now();
  char error[CURL_ERROR_SIZE] = {};

  Transfer() = default;
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    // Only an added handle is removed, and before its cleanup. The curl free functions accept
    // null, so a Transfer whose Setup stopped halfway can be destroyed too.
    if (multi) curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);  // before the form and headers it points to
    curl_mime_free(mime);
    curl_slist_free_all(headers);
  }

  // Appends what arrives until the cap. With a cap of 10 and 8 bytes held, a block of 5 is more
  // than the 2 left: 2 are kept, `capped` is set and the transfer ends.
  static size_t Write(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t bytes = size * count;
    // The body never exceeds the cap, so this subtraction cannot wrap, while adding `bytes` to the
    // size could.
    if (bytes > t->maxBytes - t->body.size()) {
      t->body.append(data, t->maxBytes - t->body.size());
      t->capped = true;
      return 0;  // curl ends the transfer
    }
    t->body.append(data, bytes);
    return bytes;
  }

  // The request's headers, plus blanks that keep curl from adding its own.
  bool SetHeaders(const HttpRequest& request) {
    for (const auto& h : request.headers) {
      if (HeaderSplits(h)) return false;
      // "Name:" sends nothing of that name, "Name: value" sends it.
      headers = curl_slist_append(headers, (h.first + (h.second.empty() ? ":" : ": " + h.second)).c_str());
    }
    for (const char* own : {"Expect", "Accept"})
      if (!HasHeader(request.headers, own)) headers = curl_slist_append(headers, (std::string(own) + ":").c_str());
    return curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers) == CURLE_OK;
  }

  bool SetForm(const HttpRequest& request) {
    mime = curl_mime_init(easy);
    for (const auto& [name, value] : request.form) {
      curl_mimepart* part = curl_mime_addpart(mime);
      // The value goes with its length: it may hold NUL bytes.
      if (!part || curl_mime_name(part, name.c_str()) != CURLE_OK ||
          curl_mime_data(part, value.data(), value.size()) != CURLE_OK)
        return false;
    }
    return curl_easy_setopt(easy, CURLOPT_MIMEPOST, mime) == CURLE_OK;
  }

  // Empty when every option took, else why not.
  std::string Setup(const HttpRequest& request, const HttpOptions& o) {
    easy = curl_easy_init();
    if (!easy) return "cannot make a transfer";
    if (request.method != "GET" && request.method != "POST") return "method " + request.method + " is not supported";
    if (request.method == "GET" && !request.form.empty()) return "a GET carries no form";
    if (request.url.find_first_of(std::string("\r\n\0", 3)) != std::string::npos) return "the address is malformed";
    if (!SetHeaders(request)) return "a header name or value is malformed";
    if (request.method == "POST" ? !SetForm(request) : curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L) != CURLE_OK)
      return "cannot build the form";
    // curl copies string options, so `request` may go once Start returns. One refused option, a
    // certificate check for instance, clears `ok` and keeps the request from being sent.
    bool ok = curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str()) == CURLE_OK;
    ok &= curl_easy_setopt(easy, CURLOPT_PRIVATE, this) == CURLE_OK;
    ok &= curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, error) == CURLE_OK;
    ok &= curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Write) == CURLE_OK;
    ok &= curl_easy_setopt(easy, CURLOPT_WRITEDATA, this) == CURLE_OK;
    ok &= curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
    ok &= curl_easy_setopt(easy, CURLOPT_VERBOSE, 0L) == CURLE_OK;
    ok &= curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, o.allowHttp ? "http,https" : "https") == CURLE_OK;
    // Stays https even with `allowHttp`: that option opens plain http for the first address only.
    ok &= curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https") == CURLE_OK;
    ok &= curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK;
    ok &= curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects) == CURLE_OK;
    ok &= curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK;
    ok &= curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
    if (!o.caFile.empty()) ok &= curl_easy_setopt(easy, CURLOPT_CAINFO, o.caFile.c_str()) == CURLE_OK;
    ok &= curl_easy_setopt(easy, CURLOPT_NOPROXY, kNoProxy) == CURLE_OK;
    ok &= curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, o.connectTimeoutMs) == CURLE_OK;
    ok &= curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L) == CURLE_OK;
    ok &= curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, o.stallSeconds) == CURLE_OK;
    ok &= curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, o.totalTimeoutMs) == CURLE_OK;
    // A declared length above the cap fails before the body is read (0: a cap curl cannot hold).
    const curl_off_t declared = maxBytes > size_t(INT64_MAX) ? 0 : curl_off_t(maxBytes);
    // Saves the download when the length is known up front; an answer that declares none is held
    // to the cap by Write.
    ok &= curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, declared) == CURLE_OK;
    return ok ? "" : "cannot set up the transfer";
  }
};

struct HttpClient::Hooks {
  // curl wants `fd` watched for `what` (or no longer).
  static int Socket(CURL*, curl_socket_t fd, int what, void* user, void*) {
    auto* c = static_cast<HttpClient*>(user);
    if (what == CURL_POLL_REMOVE) {
      epoll_ctl(c->epoll_, EPOLL_CTL_DEL, fd, nullptr);
      return 0;
    }
    epoll_event ev{};
    ev.events = (what & CURL_POLL_IN ? EPOLLIN : 0u) | (what & CURL_POLL_OUT ? EPOLLOUT : 0u);
    ev.data.fd = fd;
    // MOD fails for a descriptor not yet in the set, which is then added; curl uses this hook for
    // new sockets and changed interest alike.
    if (epoll_ctl(c->epoll_, EPOLL_CTL_MOD, fd, &ev) != 0) epoll_ctl(c->epoll_, EPOLL_CTL_ADD, fd, &ev);
    return 0;
  }
  // curl wants to run again in `ms` (-1: no timer).
  static int Timer(CURLM*, long ms, void* user) {
    auto* c = static_cast<HttpClient*>(user);
    if (ms < 0)
      c->timer_.reset();
    else
      c->timer_ = Clock::now() + std::chrono::milliseconds(ms);
    return 0;
  }
};

HttpClient& HttpClient::Shared() {
  static HttpClient client;
  return client;
}

HttpClient::HttpClient() {
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  if (!initialised) Log::Error("cannot start libcurl: every request will fail");
}

// The order matters: each Transfer removes itself from the multi handle, so that must still exist,
// and curl may call the socket hook while cleaning up, so the epoll descriptor is closed last.
HttpClient::~HttpClient() {
  transfers_.clear();
  ready_.clear();
  if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
  if (epoll_ >= 0) close(epoll_);
}

bool HttpClient::Open() {
  if (multi_) return true;
  epoll_ = epoll_create1(EPOLL_CLOEXEC);
  CURLM* multi = epoll_ >= 0 ? curl_multi_init() : nullptr;
  if (!multi) return false;
  curl_multi_setopt(multi, CURLMOPT_SOCKETFUNCTION, &Hooks::Socket);
  curl_multi_setopt(multi, CURLMOPT_SOCKETDATA, this);
  curl_multi_setopt(multi, CURLMOPT_TIMERFUNCTION, &Hooks::Timer);
  curl_multi_setopt(multi, CURLMOPT_TIMERDATA, this);
  multi_ = multi;
  return true;
}

void HttpClient::Configure(const HttpOptions& options) { options_ = options; }

std::string HttpClient::PathOf(const std::string& url) {
  size_t scheme = url.find("://");
  size_t start = url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
  size_t end = url.find_first_of("?#", start == std::string::npos ? 0 : start);
  if (start == std::string::npos || start > end) return "/";
  return url.substr(start, end - start);
}

uint64_t HttpClient::Start(HttpRequest request, Done done) {
  bool open = Open();
  auto t = std::make_unique<Transfer>();
  t->id = nextId_++;
  t->done = std::move(done);
  t->method = request.method;
  t->endpoint = Secrets::Redact(request.endpoint.empty() ? PathOf(request.url) : std::move(request.endpoint));
  t->maxBytes = request.maxBytes;
  EventTrace::Emit("http", {{"id", t->id}, {"op", "start"}, {"method", t->method}, {"endpoint", t->endpoint}});
  uint64_t id = t->id;
  std::string why = open ? t->Setup(request, options_) : "cannot start libcurl";
  // Adding the handle makes curl ask for a timer through Hooks::Timer; once that is due, Drive
  // gets the transfer going.
  if (why.empty() && curl_multi_add_handle(static_cast<CURLM*>(multi_), t->easy) != CURLM_OK)
    why = "cannot add the transfer";
  if (!why.empty()) {
    Fail(std::move(t), why);
    return id;
  }
  t->multi = static_cast<CURLM*>(multi_);
  transfers_.emplace(id, std::move(t));
  return id;
}

// Queues the failure instead of calling back, which keeps callbacks out of Start. `t` was never
// added to the multi handle.
void HttpClient::Fail(std::unique_ptr<Transfer> t, const std::string& error) {
  HttpResult r;
  r.error = Secrets::Redact(error);
  Emit(*t, r);
  ready_.push_back({t->id, std::move(t->done), std::move(r)});
}

// Erasing a transfer in flight destroys it and so takes it out of curl; an ended one just loses
// its queued result. During its own callback a request is in neither place, so cancelling it does
// nothing.
void HttpClient::Cancel(uint64_t id) {
  auto it = transfers_.find(id);
  if (it != transfers_.end()) {
    EventTrace::Emit("http", {{"id", id}, {"op", "cancel"}});
    transfers_.erase(it);
    return;
  }
  auto r = std::find_if(ready_.begin(), ready_.end(), [id](const Finished& f) { return f.id == id; });
  if (r != ready_.end()) ready_.erase(r);
}

void HttpClient::Poll() {
  if (polling_ || inFlight() == 0) return;  // a callback that polls again waits for the next frame
  polling_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{polling_};
  // After a failed Open there can be results to deliver but no multi handle to drive.
  if (!transfers_.empty()) {
    Drive();
    Collect();
  }
  Deliver();
}

// Hands curl the sockets that have something, and its timer when due.
void HttpClient::Drive() {
  auto* multi = static_cast<CURLM*>(multi_);
  int running = 0;
  epoll_event events[64];
  int n = epoll_wait(epoll_, events, 64, 0);  // more are picked up next frame
  for (int i = 0; i < n; ++i) {
    uint32_t e = events[i].events;
    int flags = (e & EPOLLIN ? CURL_CSELECT_IN : 0) | (e & EPOLLOUT ? CURL_CSELECT_OUT : 0) |
                (e & (EPOLLERR | EPOLLHUP) ? CURL_CSELECT_ERR : 0);
    curl_multi_socket_action(multi, events[i].data.fd, flags, &running);
  }
  if (timer_ && Clock::now() >= *timer_) {
    // Cleared before the call, because curl may set a new timer from inside it and a later reset
    // would lose that one.
    timer_.reset();
    curl_multi_socket_action(multi, CURL_SOCKET_TIMEOUT, 0, &running);
  }
}

void HttpClient::Collect() {
  auto* multi = static_cast<CURLM*>(multi_);
  int left = 0;
  while (CURLMsg* m = curl_multi_info_read(multi, &left)) {
    if (m->msg != CURLMSG_DONE) continue;
    Transfer* t = nullptr;
    curl_easy_getinfo(m->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
    // Finish destroys the handle `m` refers to, so the result code is read first and `m` is not
    // used again.
    if (t) Finish(*t, int(m->data.result));
  }
}

void HttpClient::Finish(Transfer& t, int code) {
  HttpResult r;
  long status = 0;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
  r.status = int(status);
  r.body = std::move(t.body);
  // The cap is tested first, as curl reports Write's stop as a write error. A 404 gets past the
  // first two tests and fails on its status, with its body still in the result.
  if (t.capped || code == CURLE_FILESIZE_EXCEEDED)
    r.error = Log::Cat("the answer is larger than ", t.maxBytes, " bytes");
  else if (code != CURLE_OK)
    r.error = Log::Cat(code == CURLE_OPERATION_TIMEDOUT ? "timed out: " : "",
                       t.error[0] ? t.error : curl_easy_strerror(CURLcode(code)));
  else if (status < 200 || status > 299)
    r.error = Log::Cat("HTTP status ", status);
  r.ok = r.error.empty();
  r.error = Secrets::Redact(r.error);
  Emit(t, r);
  uint64_t id = t.id;
  ready_.push_back({id, std::move(t.done), std::move(r)});
  // Destroys `t`, hence the copy of the id: nothing may use `t` after this.
  transfers_.erase(id);
}

void HttpClient::Deliver() {
  // Only what had ended when delivery began: a callback whose new request fails at once
  // is answered on the next Poll, so a retry loop cannot hold the frame.
  const uint64_t limit = nextId_;
  while (!ready_.empty() && ready_.front().id < limit) {
    // Taken out of the queue before the call, since the callback may start or cancel requests and
    // so change `ready_`.
    Finished f = std::move(ready_.front());
    ready_.erase(ready_.begin());
    if (f.done) f.done(std::move(f.result));
  }
}

void HttpClient::Emit(const Transfer& t, const HttpResult& r) const {
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t.started).count();
  EventTrace::Emit(
      "http",
      {{"id", t.id}, {"op", "end"}, {"status", r.status}, {"bytes", r.body.size()}, {"ms", ms}, {"error", r.error}});
  if (!r.ok) Log::Warning(Log::Cat("http ", t.id, " ", t.method, " ", t.endpoint, " failed: ", r.error));
}

void HttpClient::AwaitActivity(int maxMs) {
  if (!multi_ || transfers_.empty()) return;
  if (timer_) {
    // Rounded up: waking a little before the timer is due would only wake again at once.
    auto due = std::chrono::ceil<std::chrono::milliseconds>(*timer_ - Clock::now()).count();
    // `maxMs` must not be negative, as it is the upper bound here. With 10 allowed and a timer due
    // in 2.3 ms, the wait is at most 3 ms.
    maxMs = int(std::clamp<int64_t>(due, 0, maxMs));
  }
  epoll_event event;
  epoll_wait(epoll_, &event, 1, maxMs);  // level-triggered: Poll sees the same event again
}

// Releases the transfers without running their destructors, which would act on connections shared
// with the parent; their memory stays allocated in the child. With `multi_` null, the next Start
// opens a new multi handle and epoll set.
void HttpClient::DetachAfterFork() {
  for (auto& entry : transfers_) static_cast<void>(entry.second.release());
  transfers_.clear();
  ready_.clear();
  multi_ = nullptr;
  epoll_ = -1;
  timer_.reset();
}

// The wait is worked out anew from a fixed end each time round, so repeated activity does not
// extend it. Requests started by callbacks count too.
void HttpClient::Drain(int maxMs) {
  const auto until = Clock::now() + std::chrono::milliseconds(maxMs);
  for (auto now = Clock::now(); inFlight() > 0 && now < until; now = Clock::now()) {
    AwaitActivity(int(std::chrono::ceil<std::chrono::milliseconds>(until - now).count()));
    Poll();
  }
}

}  // namespace eng
