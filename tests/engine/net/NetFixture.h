#pragma once
// A headless engine whose frames poll the shared HTTP client, with the trace and the log's
// warnings kept. Between frames it waits for the network (never inside one), so a test steps
// frames until an outcome arrives instead of spinning.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/LogCapture.h"
#include "engine/automation/EventTrace.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpTransfer.h"

namespace test {

using Headers = std::vector<std::pair<std::string, std::string>>;

inline eng::HttpRequest Get(std::string url, Headers headers = {}) {
  eng::HttpRequest r;
  r.url = std::move(url);
  r.headers = std::move(headers);
  return r;
}
inline eng::HttpRequest Post(std::string url, Headers form, Headers headers = {}) {
  eng::HttpRequest r = Get(std::move(url), std::move(headers));
  r.method = "POST";
  r.form = std::move(form);
  return r;
}

class NetFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    eng::HttpOptions options;
    options.allowHttp = true;  // the development backend is plain http on loopback
    Configure(options);
    eng::EventTrace::SetMirror([this](const std::string& line) { trace.push_back(line); });
  }
  void TearDown() override {
    EXPECT_EQ(client().inFlight(), 0u) << "a request outlived its test";
    eng::EventTrace::SetMirror(nullptr);
    client().Configure(eng::HttpOptions{});
    EngineFixture::TearDown();
  }

  static eng::HttpClient& client() { return eng::HttpClient::Shared(); }
  static void Configure(const eng::HttpOptions& options) { client().Configure(options); }

  // Steps frames until `done()` holds; false when it still does not after `frames` frames
  // (each waits at most 50 ms for the network first).
  template <class F>
  bool StepUntil(F done, int frames = 4000) {
    for (int i = 0; i < frames && !done(); ++i) {
      client().AwaitActivity(50);
      Step();
    }
    return done();
  }

  // The result of `request`, run to its end.
  eng::HttpResult Fetch(eng::HttpRequest request) {
    eng::HttpTransfer t(std::move(request));
    EXPECT_TRUE(StepUntil([&] { return t.done(); })) << "the request never ended";
    return t.result();
  }

  // How many trace lines contain every one of `parts`.
  int TraceCount(std::initializer_list<std::string> parts) const {
    int n = 0;
    for (const std::string& line : trace) {
      bool all = true;
      for (const std::string& p : parts) all &= line.find(p) != std::string::npos;
      n += all;
    }
    return n;
  }

  std::vector<std::string> trace;
  LogCapture warnings{eng::LogLevel::Warning, LogCapture::AndAbove};
};

}  // namespace test
