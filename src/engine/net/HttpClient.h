#pragma once
// HTTP requests on libcurl's multi interface. Nothing blocks and no thread of ours runs:
// the engine calls Poll once per frame, and every callback comes from there, exactly once
// per started request (an answer or a failure), unless the request was cancelled.
//
// Poll asks epoll which sockets have something and hands only those to curl (its socket
// interface), so a frame with many quiet transfers costs about one system call.
//
// Safe by default: https only (plain http only when the options allow it), redirects only to
// https, certificate and host checks on, connect, stall and total time-outs, a body cap per
// request, no proxy for loopback. Headers go out exactly as asked: nothing is decoded, and a
// header given with an empty value is not sent. URLs carry the access token, so no URL or
// query reaches the log, the trace or an error text; texts pass through Secrets::Redact.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace eng {

// Process-wide, set once from configuration at start-up; tests shorten the time-outs.
struct HttpOptions {
  std::string caFile;      // extra CA bundle (tests); empty: the system's store
  bool allowHttp = false;  // plain http allowed (development configuration only)
  long connectTimeoutMs = 10000;
  long stallSeconds = 15;  // under 1 byte/s for this long fails
  long totalTimeoutMs = 60000;
};

inline constexpr size_t kApiBodyCap = 4u << 20, kPictureBodyCap = 8u << 20, kVideoBodyCap = 64u << 20;

struct HttpRequest {
  std::string method = "GET";  // "GET" or "POST"
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;  // sent exactly as given; none added
  std::vector<std::pair<std::string, std::string>> form;     // multipart/form-data parts, in order
  size_t maxBytes = kApiBodyCap;
  std::string endpoint;  // name in the trace; empty: the URL's path without query
};

struct HttpResult {
  bool ok = false;    // completed with a 2xx status
  int status = 0;     // HTTP status, 0 when there was none
  std::string body;   // raw bytes as they arrived, never decoded, at most the request's maxBytes
  std::string error;  // why it failed; never contains a registered secret
};

class HttpClient {
 public:
  // The client the engine's frame loop polls.
  static HttpClient& Shared();

  HttpClient();
  ~HttpClient();  // drops what is in flight without calling back
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Applies to requests started afterwards.
  void Configure(const HttpOptions& options);
  const HttpOptions& options() const { return options_; }

  using Done = std::function<void(HttpResult&&)>;
  // Never blocks and never calls back from inside Start; a request that cannot even be set up
  // fails on the next Poll. Returns the request's id (never 0).
  uint64_t Start(HttpRequest request, Done done);
  // The callback is never called. Unknown or finished ids are ignored.
  void Cancel(uint64_t id);
  // Moves every transfer on and calls back those that ended. Once per frame.
  void Poll();
  // Started and not yet called back.
  size_t inFlight() const { return transfers_.size() + ready_.size(); }

  // Waits up to `maxMs` for socket activity of the transfers in flight. Blocks: only for tests,
  // benchmarks and tools that wait for the network between frames, never inside a frame.
  void AwaitActivity(int maxMs);

  // Calls back the transfers in flight as they end, for up to `maxMs` in all; the rest stay in
  // flight. Blocks: only for the process's end, after its last frame.
  void Drain(int maxMs);

  // In a child process after fork(): the parent's transfers, connections and sockets stay the
  // parent's (left alone, never cleaned up here), and the child's requests get handles of their own.
  void DetachAfterFork();

  // The trace's and the log's name for `url`: its path without query or fragment.
  static std::string PathOf(const std::string& url);

 private:
  struct Transfer;
  struct Hooks;  // curl's socket and timer callbacks
  struct Finished {
    uint64_t id;
    Done done;
    HttpResult result;
  };
  bool Open();
  void Fail(std::unique_ptr<Transfer> t, const std::string& error);
  void Drive();
  void Collect();
  void Finish(Transfer& t, int code);
  void Deliver();
  void Emit(const Transfer& t, const HttpResult& r) const;

  HttpOptions options_;
  void* multi_ = nullptr;                                       // CURLM*, made on the first request
  int epoll_ = -1;                                              // the sockets curl waits on
  std::optional<std::chrono::steady_clock::time_point> timer_;  // when curl wants to run next
  std::map<uint64_t, std::unique_ptr<Transfer>> transfers_;
  std::vector<Finished> ready_;  // ended, called back in order on Poll
  uint64_t nextId_ = 1;
  bool polling_ = false;
};

}  // namespace eng
