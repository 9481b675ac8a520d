// The client's own rules, without any server: when callbacks come, what is refused before a
// connection is made, and the trace's names.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "engine/net/HttpClient.h"
#include "engine/net/NetFixture.h"

namespace {

// A loopback port on which nothing listens (bound, then closed again).
int ClosedPort() {
  int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  // `a.sin_port` is still 0, so the kernel picks a free port. getsockname writes that port back
  // into `a`, in network byte order until the ntohs below.
  bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
  getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
  close(s);
  return ntohs(a.sin_port);
}

// Each call takes a new closed port. The address is plain http, so it gets as far as connecting
// only while `allowHttp` is set, as NetFixture::SetUp leaves it.
std::string Closed(const std::string& path = "/api/init") {
  return "http://127.0.0.1:" + std::to_string(ClosedPort()) + path;
}

class HttpClientTest : public test::NetFixture {};

TEST_F(HttpClientTest, AnswersOnlyFromPollAndExactlyOnce) {
  eng::HttpRequest r = test::Get("http://127.0.0.1:1/x");
  r.method = "PUT";  // refused while being set up: still answered from Poll, not from Start
  int calls = 0;
  eng::HttpResult got;
  uint64_t id = client().Start(r, [&](eng::HttpResult&& res) {
    ++calls;
    got = std::move(res);
  });
  EXPECT_NE(id, 0u);
  EXPECT_EQ(calls, 0);
  // The request has already failed but still counts as in flight until its callback has run in a
  // frame's poll.
  EXPECT_EQ(client().inFlight(), 1u);
  Step();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(got.ok);
  EXPECT_NE(got.error.find("PUT"), std::string::npos) << got.error;
  // Further frames show that an answered request is forgotten and not answered a second time.
  Steps(5);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(client().inFlight(), 0u);
}

TEST_F(HttpClientTest, RefusedPortFailsWithoutStatus) {
  eng::HttpResult r = Fetch(test::Get(Closed()));
  EXPECT_FALSE(r.ok);
  // No response arrived, so there is no HTTP status to report and it stays 0. The failure is also
  // logged, as a single warning.
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.error.find("connect"), std::string::npos) << r.error;
  EXPECT_EQ(warnings.Count("failed"), 1);
}

// A request the client must turn down; `why` is a piece of text the error has to contain.
struct Refused {
  const char* name;
  eng::HttpRequest request;
  const char* why;
};
// googletest finds this by argument-dependent lookup and prints the name in place of the struct's
// raw bytes.
void PrintTo(const Refused& r, std::ostream* os) { *os << r.name; }

// Takes the request by value, so the caller's own copy gains no header.
eng::HttpRequest With(eng::HttpRequest r, std::pair<std::string, std::string> header) {
  r.headers.push_back(std::move(header));
  return r;
}
// The method is left at its default, which makes the form the only thing wrong with this request.
eng::HttpRequest GetWithForm() {
  eng::HttpRequest r;
  r.url = "http://127.0.0.1:1/x";
  r.form = {{"a", "1"}};
  return r;
}

class HttpClientRefuses : public test::NetFixture, public ::testing::WithParamInterface<Refused> {};

TEST_P(HttpClientRefuses, BeforeConnecting) {
  eng::HttpResult r = Fetch(GetParam().request);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.status, 0);
  // The reason matters here: a failed connection also gives status 0, so only the text shows that
  // the request's own content was refused.
  EXPECT_NE(r.error.find(GetParam().why), std::string::npos) << r.error;
}

// The line-break value would put a second header, `X-B: 2`, on the wire if it were sent as given,
// and the colon in a name would shift where the value begins. These requests are built when the
// tests are registered, before any of them runs.
INSTANTIATE_TEST_SUITE_P(
    Requests, HttpClientRefuses,
    ::testing::Values(Refused{"a header value with a line break", With(test::Get(Closed()), {"X-A", "1\r\nX-B: 2"}),
                              "header"},
                      Refused{"a header name with a colon", With(test::Get(Closed()), {"X-A: 1", "2"}), "header"},
                      Refused{"a form on a GET", GetWithForm(), "GET"},
                      Refused{"an address with a line break", test::Get("http://127.0.0.1:1/\r\nHost: x"), "address"},
                      Refused{"a scheme curl knows but we do not allow", test::Get("file:///etc/passwd"), "file"}));

TEST_F(HttpClientTest, PlainHttpIsRefusedUnlessAllowed) {
  // Default options replace the ones SetUp made, which had `allowHttp` on.
  Configure(eng::HttpOptions{});
  eng::HttpResult r = Fetch(test::Get(Closed()));
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("http"), std::string::npos) << r.error;
  EXPECT_EQ(r.error.find("connect"), std::string::npos) << "it tried to connect: " << r.error;
}

TEST_F(HttpClientTest, CancelledRequestCallsNothing) {
  int calls = 0;
  uint64_t a = client().Start(test::Get(Closed()), [&](eng::HttpResult&&) { ++calls; });
  eng::HttpRequest bad = test::Get(Closed());
  bad.method = "PUT";
  uint64_t b = client().Start(bad, [&](eng::HttpResult&&) { ++calls; });  // already ended, not yet answered
  // Both kinds are cancelled before any frame runs: `a` may still be connecting, while `b` has its
  // failure waiting to be delivered.
  client().Cancel(a);
  client().Cancel(b);
  client().Cancel(12345678);  // unknown: ignored
  EXPECT_EQ(client().inFlight(), 0u);
  Steps(10);
  EXPECT_EQ(calls, 0);
}

TEST_F(HttpClientTest, CallbackMayStartAndCancelOthers) {
  std::vector<std::string> order;
  uint64_t second = 0;
  eng::HttpRequest bad = test::Get(Closed());
  bad.method = "PUT";
  // The callback reads `second` by reference. That works because callbacks wait for Step(), by
  // which time the line after this call has stored the id.
  client().Start(bad, [&](eng::HttpResult&&) {
    order.push_back("first");
    client().Cancel(second);  // ended in the same Poll, not yet answered
    // A request started inside a callback is answered by a later poll, so the first Step() yields
    // only "first" and "third" needs another one.
    client().Start(bad, [&](eng::HttpResult&&) { order.push_back("third"); });
  });
  second = client().Start(bad, [&](eng::HttpResult&&) { order.push_back("second"); });
  Step();
  EXPECT_EQ(order, std::vector<std::string>{"first"});
  Step();
  EXPECT_EQ(order, (std::vector<std::string>{"first", "third"}));
}

TEST_F(HttpClientTest, TraceNamesTheEndpointNeverTheQuery) {
  // With `endpoint` set, the trace shows that name; without it, the trace falls back to the path
  // of the address, as in the picture request below.
  eng::HttpRequest named = test::Get(Closed("/api/init?id=acc&token=secret"));
  named.endpoint = "init";
  Fetch(test::Get(Closed("/content/pic/10x10/a.png?token=secret#frag")));
  Fetch(named);
  EXPECT_EQ(TraceCount({"\"op\":\"start\"", "\"method\":\"GET\"", "\"endpoint\":\"/content/pic/10x10/a.png\""}), 1);
  EXPECT_EQ(TraceCount({"\"op\":\"start\"", "\"endpoint\":\"init\""}), 1);
  EXPECT_EQ(TraceCount({"\"op\":\"end\"", "\"status\":0", "\"bytes\":0", "\"ms\":", "\"error\":\"Failed"}), 2);
  for (const std::string& line : trace) EXPECT_EQ(line.find("secret"), std::string::npos) << line;
}

TEST(HttpClientPathOf, IsThePathWithoutQueryOrFragment) {
  EXPECT_EQ(eng::HttpClient::PathOf("https://a.example/api/init?id=1&token=2"), "/api/init");
  // The fragment starts at the first `#`, so the `?` after it belongs to the fragment. An address
  // with no path gives "/", even when a query follows the host directly.
  EXPECT_EQ(eng::HttpClient::PathOf("https://a.example/p#x?y"), "/p");
  EXPECT_EQ(eng::HttpClient::PathOf("https://a.example?token=2"), "/");
  EXPECT_EQ(eng::HttpClient::PathOf("https://a.example"), "/");
  EXPECT_EQ(eng::HttpClient::PathOf("https://u:p@a.example:8443/x/y.png"), "/x/y.png");
}

}  // namespace
