// The client against the development backend over loopback: what goes out on the wire as the
// backend records it, every way an answer can fail, gzip answers taken raw, cancelling, and
// pictures.

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Secrets.h"
#include "engine/net/Gzip.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpTransfer.h"
#include "engine/net/ImageDecode.h"
#include "engine/net/NetFixture.h"
#include "support/DevBackend.h"

namespace {

using json = nlohmann::json;
using test::Get;
using test::Post;

constexpr const char* kToken = test::DevBackend::kToken;

test::DevBackend& Backend() { return test::DevBackend::Shared(); }
std::string Url(const std::string& path) { return Backend().url() + path; }
// Url() plus the account and token query; paths under /content/ and /stat/ are also fetched with
// plain Url().
std::string Api(const std::string& path) { return Url(path) + test::DevBackend::AuthQuery(); }
void Fault(const std::string& path, const json& fault) { Backend().SetFault(path, fault); }

// The recorded header `name` (any case), or nullptr.
const json* Header(const json& recorded, const std::string& name) {
  // The result points into `recorded`, so it is good only as long as that object lives.
  for (auto it = recorded["headers"].begin(); it != recorded["headers"].end(); ++it)
    if (strcasecmp(it.key().c_str(), name.c_str()) == 0) return &it.value();
  return nullptr;
}

class BackendFixture : public test::NetFixture {
 protected:
  void SetUp() override {
    NetFixture::SetUp();
    Backend().ClearFaults();
    Backend().ClearRequests();
  }
  void TearDown() override {
    // The backend outlives the test, and a fault left behind would hit whichever test came next.
    Backend().ClearFaults();
    // The registered secrets are shared too; the token test adds one.
    eng::Secrets::Clear();
    NetFixture::TearDown();
  }
  // Time-outs short enough to wait for: connect 2 s, stalled 1 s, 3 s in all.
  static void ShortTimeOuts() {
    // Starts from the options in force and changes three of them, so the rest of the fixture's
    // set-up stays as it is.
    eng::HttpOptions o = client().options();
    o.connectTimeoutMs = 2000;
    o.stallSeconds = 1;
    o.totalTimeoutMs = 3000;
    Configure(o);
  }
  // The one request the backend recorded.
  static json Recorded() {
    json all = Backend().Requests();
    EXPECT_EQ(all.size(), 1u) << all.dump();
    // With nothing recorded the expectation has already failed, and the empty object spares the
    // index into an empty list.
    return all.empty() ? json::object() : all[0];
  }
};

// --- what goes out -----------------------------------------------------------------------------

struct Transport {
  const char* name;
  // A function and not a ready request: it is called inside the test, so the backend's address is
  // not needed while the table is being built.
  std::function<eng::HttpRequest()> request;
  // Gets the backend's record and the client's result, since some rows judge what was sent and
  // others what came back.
  std::function<void(const json& recorded, const eng::HttpResult& r)> check;
};
void PrintTo(const Transport& t, std::ostream* os) { *os << t.name; }

class HttpTransport : public BackendFixture, public ::testing::WithParamInterface<Transport> {};

// A header the request did not ask for, other than those HTTP itself needs.
bool Unasked(const std::string& name, const eng::HttpRequest& request) {
  for (const char* needed : {"Host", "Content-Length", "Content-Type"})
    if (strcasecmp(name.c_str(), needed) == 0) return false;
  // A header asked for with an empty value means "do not send", so finding it on the wire counts
  // as unasked: {"Accept-Encoding", ""} gives true here.
  for (const auto& [asked, value] : request.headers)
    if (strcasecmp(name.c_str(), asked.c_str()) == 0) return value.empty();
  return true;
}

TEST_P(HttpTransport, SendsExactlyWhatWasAsked) {
  // Built once and used both to send and to judge the recorded headers.
  const eng::HttpRequest request = GetParam().request();
  // Has to finish before Recorded() is read, which expects exactly one request at the backend.
  eng::HttpResult r = Fetch(request);
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.status, 200);
  json recorded = Recorded();
  // Nothing of curl's own (Accept, User-Agent, Expect) and nothing given with an empty value.
  for (auto it = recorded["headers"].begin(); it != recorded["headers"].end(); ++it)
    EXPECT_FALSE(Unasked(it.key(), request)) << it.key() << ": " << it.value();
  GetParam().check(recorded, r);
}

// Mixes a NUL, UTF-8 text and an emoji with line breaks, quotes and dashes, which multipart
// framing uses itself.
constexpr char kOdd[] = "a\0b \xD0\xB7\xD1\x83\xD0\xB1 \xF0\x9F\xA6\xB7 \t\r\n\"--";
// sizeof counts the closing NUL, so 1 is taken off. Built from the bare pointer, the string would
// end at the NUL after "a".
const std::string kOddValue(kOdd, sizeof kOdd - 1);

// These rows run through the same test body, so the check for unasked headers applies to them as
// well as their own lambda.
INSTANTIATE_TEST_SUITE_P(
    Backend, HttpTransport,
    ::testing::Values(Transport{"form fields in the order given",
                                [] {
                                  // The name "b" comes twice and the names are unsorted, so
                                  // sorting or merging the fields would show.
                                  return Post(Api("/api/install"), {{"b", "2"}, {"a", "1"}, {"c", "3"}, {"b", "4"}});
                                },
                                [](const json& rec, const eng::HttpResult&) {
                                  EXPECT_EQ(rec["method"], "POST");
                                  EXPECT_EQ(rec["path"], "/api/install");
                                  EXPECT_EQ(rec["fields"], json::parse(R"([["b","2"],["a","1"],["c","3"],["b","4"]])"));
                                }},
                      Transport{"an empty text value is sent as a field",
                                [] {
                                  // An empty form value is kept, unlike an empty header value,
                                  // which takes the header out.
                                  return Post(Api("/api/install"), {{"empty", ""}, {"x", "1"}});
                                },
                                [](const json& rec, const eng::HttpResult&) {
                                  EXPECT_EQ(rec["fields"], json::parse(R"([["empty",""],["x","1"]])"));
                                }},
                      Transport{"a value with NUL, non-ASCII bytes and line breaks arrives whole",
                                [] {
                                  return Post(Api("/api/install"), {{"v", kOddValue}});
                                },
                                [](const json& rec, const eng::HttpResult&) {
                                  // ASSERT leaves only this lambda, which is enough to keep the
                                  // index below in range.
                                  ASSERT_EQ(rec["fields"].size(), 1u);
                                  EXPECT_EQ(rec["fields"][0][1].get<std::string>(), kOddValue);
                                }},
                      Transport{"a large form goes without waiting for 100-continue",
                                [] {
                                  // 3 * 1048576 = 3145728 bytes, a size at which libcurl by itself
                                  // adds an Expect header; the unasked-header check would catch
                                  // it.
                                  return Post(Api("/api/install"), {{"big", std::string(3u << 20, 'x')}});
                                },
                                [](const json& rec, const eng::HttpResult&) {
                                  EXPECT_EQ(rec["fields"][0][1].get<std::string>().size(), 3u << 20);
                                }},
                      Transport{"gzip asked: the header goes and the answer stays gzip",
                                [] {
                                  return Post(Api("/api/init"), {{"a", "1"}}, {{"Accept-Encoding", "gzip"}});
                                },
                                [](const json& rec, const eng::HttpResult& r) {
                                  const json* h = Header(rec, "Accept-Encoding");
                                  ASSERT_NE(h, nullptr);
                                  EXPECT_EQ(*h, "gzip");
                                  // These two bytes open any gzip data, so finding them shows that
                                  // the body was handed over still packed.
                                  EXPECT_TRUE(r.body.starts_with("\x1f\x8b")) << "decoded by the client";
                                }},
                      Transport{"gzip not asked: no Accept-Encoding at all",
                                [] {
                                  return Post(Api("/api/init"), {{"a", "1"}}, {{"Accept-Encoding", ""}});
                                },
                                [](const json& rec, const eng::HttpResult& r) {
                                  EXPECT_EQ(Header(rec, "Accept-Encoding"), nullptr) << rec.dump();
                                  EXPECT_FALSE(r.body.starts_with("\x1f\x8b"));
                                  // Parses as JSON at once, so the backend really sent it
                                  // unpacked.
                                  EXPECT_TRUE(json::accept(r.body)) << r.body;
                                }},
                      Transport{"a cap of SIZE_MAX is no cap",
                                [] {
                                  eng::HttpRequest r = Get(Url("/content/video/v"));
                                  r.maxBytes = SIZE_MAX;
                                  return r;
                                },
                                [](const json&, const eng::HttpResult& r) { EXPECT_EQ(r.body.size(), 262144u); }},
                      Transport{
                          "a GET with its own headers",
                          [] {
                            return Get(Url("/content/click/x"), {{"X-Test", "one two"}, {"Accept", "text/plain"}});
                          },
                          [](const json& rec, const eng::HttpResult&) {
                            EXPECT_EQ(rec["method"], "GET");
                            ASSERT_NE(Header(rec, "X-Test"), nullptr);
                            EXPECT_EQ(*Header(rec, "X-Test"), "one two");
                            // libcurl would send an Accept of its own; here the request names one,
                            // so it must get through.
                            ASSERT_NE(Header(rec, "Accept"), nullptr) << "asked for, so sent";
                          }}));

// --- every way it fails ------------------------------------------------------------------------

struct Failure {
  const char* name;
  std::string path;  // also the fault's path
  json fault;        // null: none
  // 0 when the failure came before any status line. It can be 200 too, when the headers arrived
  // and the body then failed.
  int status;        // expected status
  // An empty string is found in any text, so those rows only require that there is some error.
  const char* why;   // part of the error
  size_t maxBytes = eng::kApiBodyCap;
};
void PrintTo(const Failure& f, std::ostream* os) { *os << f.name; }

// The delays of 30 s lie far beyond the 3 s set by ShortTimeOuts(), so a time-out ends them and
// not a late answer. The size of 4194304 in the text is the default body cap, 4 MiB; the video row
// lowers it to 1000.
std::vector<Failure> Failures() {
  return {
      {"500", "/api/install", {{"fault", "status"}, {"status", 500}}, 500, "HTTP status 500"},
      {"503", "/api/install", {{"fault", "status"}, {"status", 503}}, 503, "HTTP status 503"},
      {"404", "/api/install", {{"fault", "status"}, {"status", 404}}, 404, "HTTP status 404"},
      {"reset", "/api/install", {{"fault", "reset"}}, 0, ""},
      {"close without an answer", "/api/install", {{"fault", "close"}}, 0, ""},
      {"delay before the headers", "/api/install", {{"fault", "delay"}, {"seconds", 30}}, 0, "timed out"},
      // Nothing sent either way: the stall clock, not the total, ends it.
      {"delay before the headers of a GET", "/content/video/v", {{"fault", "delay"}, {"seconds", 30}}, 0, "too slow"},
      {"slow drip", "/content/video/v", {{"fault", "drip"}, {"bytes_per_second", 4}}, 200, "timed out"},
      {"stall mid-body", "/content/video/v", {{"fault", "stall"}, {"after_bytes", 100}}, 200, "timed out"},
      {"200 MiB body", "/api/install", {{"fault", "huge"}}, 200, "larger than 4194304 bytes"},
      {"video over a small cap", "/content/video/v", nullptr, 200, "larger than 1000 bytes", 1000},
      {"redirect to file://", "/api/install", {{"fault", "redirect_file"}}, 302, "file"},
      {"redirect to plain http", "/api/install", {{"fault", "redirect_http"}}, 302, "http"},
  };
}

// Sets the failure's fault and builds its request, with the token in the query and, for a
// POST, in a form value.
eng::HttpRequest Arm(const Failure& f) {
  // Callers may go through the table within one test. Without this, the stall set on
  // /content/video/v would still be active for the small-cap row, which uses the same path and
  // sets no fault.
  Backend().ClearFaults();
  if (!f.fault.is_null()) Fault(f.path, f.fault);
  // The path picks the method: /content/ is fetched with GET, the rest gets a POST.
  eng::HttpRequest request = f.path.starts_with("/content/")
                                 ? Get(Api(f.path))
                                 : Post(Api(f.path), {{"token", std::string("in a value: ") + kToken}});
  request.maxBytes = f.maxBytes;
  return request;
}

class HttpFailure : public BackendFixture, public ::testing::WithParamInterface<Failure> {};

TEST_P(HttpFailure, EndsOnceAsAFailure) {
  const Failure& f = GetParam();
  // Set before the request starts; the fixture's own time-outs might make the delay rows wait much
  // longer.
  ShortTimeOuts();
  eng::HttpResult r = Fetch(Arm(f));
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.status, f.status) << r.error;
  EXPECT_FALSE(r.error.empty());
  EXPECT_NE(r.error.find(f.why), std::string::npos) << r.error;
  // Whatever was received before the failure may be kept, but not beyond the cap.
  EXPECT_LE(r.body.size(), f.maxBytes);
  EXPECT_EQ(TraceCount({"\"op\":\"end\""}), 1);
  // Together with the count above: there is one end in the trace, and it is the one with this
  // status.
  EXPECT_EQ(TraceCount({"\"op\":\"end\"", "\"status\":" + std::to_string(f.status)}), 1);
  // A few more frames give a second ending the chance to show itself before the in-flight count is
  // read.
  Steps(3);
  EXPECT_EQ(client().inFlight(), 0u);
}

// No name function is given, as these names hold spaces that gtest does not allow; the cases are
// numbered and PrintTo shows the name.
INSTANTIATE_TEST_SUITE_P(Backend, HttpFailure, ::testing::ValuesIn(Failures()));

// At the process's end: what answers is called back; what does not stays in flight when the
// grace is over.
TEST_F(BackendFixture, DrainCallsBackWhatEndsAndLeavesTheRestInFlight) {
  // Affects only the second request: 60 s is far longer than the 200 ms it is later given.
  Fault("/api/session", {{"fault", "delay"}, {"seconds", 60}});
  std::vector<std::string> called;
  client().Start(Post(Api("/api/install"), {{"a", "1"}}),
                 [&](eng::HttpResult&& r) { called.push_back("install " + std::to_string(r.status)); });
  // 20 s is a generous limit for a loopback answer, so the callback is expected to have run when
  // this returns.
  client().Drain(20000);
  EXPECT_EQ(called, std::vector<std::string>{"install 200"});
  EXPECT_EQ(client().inFlight(), 0u);
  uint64_t slow =
      client().Start(Post(Api("/api/session"), {{"a", "1"}}), [&](eng::HttpResult&&) { called.push_back("session"); });
  // The grace ends long before the answer, so the callback has not run and the request is still
  // counted.
  client().Drain(200);
  EXPECT_EQ(called.size(), 1u);
  EXPECT_EQ(client().inFlight(), 1u);
  // The callback refers to the local `called`, so the request must not outlive this test.
  client().Cancel(slow);
}

TEST_F(BackendFixture, ErrorStatusKeepsTheBody) {
  Fault("/api/install", {{"fault", "status"}, {"status", 400}});
  eng::HttpResult r = Fetch(Post(Api("/api/install"), {{"a", "1"}}));
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.status, 400);
  // A refusal may explain itself in its body, so a caller can still read it although `ok` is
  // false.
  EXPECT_FALSE(r.body.empty());
}

TEST_F(BackendFixture, PlainHttpIsRefusedWhenNotAllowed) {
  // Default options in place of the fixture's, which let the plain http of the backend through.
  Configure(eng::HttpOptions{});
  eng::HttpResult r = Fetch(Post(Api("/api/install"), {{"a", "1"}}));
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("http"), std::string::npos) << r.error;
  // The empty record shows that the refusal came before anything was sent.
  EXPECT_TRUE(Backend().Requests().empty()) << "it reached the server";
}

// The access token is in every query and in a form value while requests fail in every way
// above: it never reaches the log, the trace or an error text, not even to be redacted there.
TEST_F(BackendFixture, TokenNeverReachesLogTraceOrErrors) {
  // Registering the token turns on its masking, which is what lets the "***" check below notice
  // text that held it.
  eng::Secrets::Add(kToken);
  // Captures from Debug upwards, so the most talkative messages are searched too.
  test::LogCapture everything(eng::LogLevel::Debug, test::LogCapture::AndAbove);
  std::vector<std::string> errors;
  for (const Failure& f : Failures()) {
    SCOPED_TRACE(f.name);
    ShortTimeOuts();
    errors.push_back(Fetch(Arm(f)).error);
  }
  // Nothing is expected to listen on port 1, so this adds a connection failure to the faults
  // above.
  errors.push_back(Fetch(Get("http://127.0.0.1:1/api/init" + test::DevBackend::AuthQuery())).error);
  // From here on plain http is not allowed, which brings in the refusal's error text as well.
  Configure(eng::HttpOptions{});
  errors.push_back(Fetch(Get(Api("/api/init"))).error);
  // A line break makes the header value invalid, and the token sits right behind it, where an
  // error quoting the value would show it.
  errors.push_back(Fetch(Get(Api("/api/init"), {{"X-Bad", std::string("a\nb") + kToken}})).error);
  // An empty trace would pass the search below without proving anything.
  ASSERT_FALSE(trace.empty());
  const std::vector<const std::vector<std::string>*> all = {&errors, &trace, &everything.lines()};
  for (const std::vector<std::string>* texts : all)
    for (const std::string& t : *texts) {
      EXPECT_EQ(t.find(kToken), std::string::npos) << t;
      // The bare parameter name gives away a logged query even if its value was masked.
      EXPECT_EQ(t.find("token="), std::string::npos) << t;
      EXPECT_EQ(t.find("***"), std::string::npos) << "had to be redacted: " << t;
    }
}

// --- gzip answers, fetched raw then unpacked ---------------------------------------------------

struct GzipCase {
  const char* name;
  json fault;    // null: none
  bool unpacks;  // to the same text as a plain gzip answer
  // Left empty in the table, so any error text will do; the tests of Gunzip itself check the
  // wording.
  const char* why = "";
};
void PrintTo(const GzipCase& g, std::ostream* os) { *os << g.name; }

class HttpGzip : public BackendFixture, public ::testing::WithParamInterface<GzipCase> {
 protected:
  std::optional<std::string> Unpacked(std::string& error) {
    eng::HttpResult r = Fetch(Post(Api("/api/init"), {{"a", "1"}}, {{"Accept-Encoding", "gzip"}}));
    // The transfer has to succeed even for damaged data: the damage lies inside the body and shows
    // only on unpacking.
    EXPECT_TRUE(r.ok) << r.error;
    return eng::Gzip::Gunzip(r.body, eng::kApiBodyCap, error);
  }
};

TEST_P(HttpGzip, UnpacksWholeOrFails) {
  std::string error;
  // Fetched before the fault is set, so it is the sound answer that the second one is compared
  // with.
  std::optional<std::string> reference = Unpacked(error);
  ASSERT_TRUE(reference) << error;
  ASSERT_FALSE(reference->empty());
  if (!GetParam().fault.is_null()) Fault("/api/init", GetParam().fault);
  // Asks for the same thing again, so a difference from the reference comes from the fault alone.
  std::optional<std::string> got = Unpacked(error);
  if (GetParam().unpacks) {
    ASSERT_TRUE(got) << error;
    EXPECT_EQ(*got, *reference);
  } else {
    EXPECT_FALSE(got);
    EXPECT_NE(error.find(GetParam().why), std::string::npos) << error;
  }
}

// The first two rows show that unpacking goes by the body and not by the Content-Encoding header.
// Plain JSON on a gzip request is a failure and is not passed through; the bomb unpacks to far
// more than the 4 MiB body cap.
INSTANTIATE_TEST_SUITE_P(Backend, HttpGzip,
                         ::testing::Values(GzipCase{"gzip with Content-Encoding", nullptr, true},
                                           GzipCase{
                                               "gzip without Content-Encoding", {{"fault", "gzip_no_header"}}, true},
                                           GzipCase{"plain JSON on a gzip request", {{"fault", "plain"}}, false},
                                           GzipCase{"truncated", {{"fault", "truncated_gzip"}}, false},
                                           GzipCase{"bad CRC", {{"fault", "bad_crc"}}, false},
                                           GzipCase{"a 1 GiB bomb", {{"fault", "bomb"}}, false}));

TEST_F(BackendFixture, StaticMirrorIsGzipWhatever) {
  std::string error;
  // Fetched without the token query, and its body must unpack as gzip.
  eng::HttpResult r = Fetch(Get(Url("/stat/init/google/dev-account"), {{"Accept-Encoding", "gzip"}}));
  ASSERT_TRUE(r.ok) << r.error;
  std::optional<std::string> text = eng::Gzip::Gunzip(r.body, eng::kApiBodyCap, error);
  ASSERT_TRUE(text) << error;
  EXPECT_TRUE(json::accept(*text)) << *text;
}

// --- owners that go away -----------------------------------------------------------------------

struct Outcome {
  bool ended = false;
  eng::HttpResult result;
};

// `url` is taken by value because the routine goes on after its caller has returned, when a
// reference to a temporary would dangle. `out` is a reference and must outlive the routine.
eng::Routine Download(std::string url, Outcome& out) {
  // The transfer lives in the routine's own frame, so ending the routine early destroys it; the
  // cancel tests below rely on that.
  eng::HttpTransfer t(test::Get(std::move(url)));
  co_await t.Wait();
  out.result = t.result();
  // Set last, so `ended` means that the result is already in place; a routine stopped at the wait
  // does not get here.
  out.ended = true;
}

class HttpOwner : public BackendFixture {
 protected:
  // A download that arrives slowly, started on `host` and in flight at the backend.
  void StartSlow(eng::GameObject* host) {
    // At 1000 bytes a second the 262144-byte video would take over four minutes, so it is sure to
    // be under way when the test stops it.
    Fault("/content/video/v", {{"fault", "drip"}, {"bytes_per_second", 1000}});
    host->StartRoutine("IEDownload", Download(Url("/content/video/v"), outcome));
    // Checked with no step in between: the routine runs up to its wait as soon as it is started.
    ASSERT_EQ(client().inFlight(), 1u);
    // Waits until the backend has seen the request, so that the cancel hits a live transfer and
    // not one still connecting.
    ASSERT_TRUE(StepUntil([] { return !Backend().Requests().empty(); }, 200));
    Steps(5);
    ASSERT_FALSE(outcome.ended);
  }
  Outcome outcome;
};

TEST_F(HttpOwner, RoutineAwaitsItsAnswer) {
  eng::GameObject* host = Make("Host");
  host->StartRoutine("IEDownload", Download(Url("/content/click/x"), outcome));
  ASSERT_TRUE(StepUntil([&] { return outcome.ended; }));
  EXPECT_TRUE(outcome.result.ok) << outcome.result.error;
}

TEST_F(HttpOwner, StoppingTheRoutineCancelsMidTransfer) {
  eng::GameObject* host = Make("Host");
  StartSlow(host);
  host->StopRoutine("IEDownload");
  // Holds at once, with no step after the stop.
  EXPECT_EQ(client().inFlight(), 0u);
  // Thirty frames in which a late answer could still resume the routine, if it had survived.
  Steps(30);
  EXPECT_FALSE(outcome.ended);
  EXPECT_EQ(TraceCount({"\"op\":\"cancel\""}), 1);
  // A cancelled request is traced as cancelled and does not get an end as well.
  EXPECT_EQ(TraceCount({"\"op\":\"end\""}), 0);
}

TEST_F(HttpOwner, DestroyingTheHostCancelsMidTransfer) {
  eng::GameObject* host = Make("Host");
  StartSlow(host);
  eng::GameObject::Destroy(host);
  // Destroying the host is given one frame to take effect, unlike the stop above.
  Step();
  EXPECT_EQ(client().inFlight(), 0u);
  Steps(30);
  EXPECT_FALSE(outcome.ended);
}

// --- pictures ----------------------------------------------------------------------------------

TEST_F(BackendFixture, PictureDownloadsIntoATexture) {
  eng::ImageDownload picture(Url("/content/pic/1024x1024/face.png"));
  // Becomes true on failure as well as on success, so the texture has to be checked next.
  ASSERT_TRUE(StepUntil([&] { return picture.done(); }));
  // ASSERT, because the lines below read through the pointer; on failure the picture's own error
  // is printed.
  ASSERT_NE(picture.texture(), nullptr) << picture.error();
  EXPECT_EQ(picture.texture()->width(), 1024);
  EXPECT_EQ(picture.texture()->height(), 1024);
}

TEST_F(BackendFixture, PictureDeclaring50000SquareIsRefusedBeforeDecoding) {
  // The 64x64 in the path is only a name here; the size that counts is the one in the picture's
  // header.
  Fault("/content/pic/64x64/huge.png", {{"fault", "png_huge"}});
  eng::ImageDownload picture(Url("/content/pic/64x64/huge.png"));
  ASSERT_TRUE(StepUntil([&] { return picture.done(); }));
  EXPECT_EQ(picture.texture(), nullptr);
  // 50000 * 50000 is 2.5 billion pixels, about 10 GB at four bytes each, so the refusal has to
  // rest on the declared size, before memory is taken for it.
  EXPECT_NE(picture.error().find("declares 50000x50000"), std::string::npos) << picture.error();
}

TEST_F(BackendFixture, DroppedPictureDownloadCallsNothing) {
  {
    eng::ImageDownload picture(Url("/content/pic/1024x1024/face.png"));
    // One frame with the download begun, then the closing brace destroys it before it is waited
    // for.
    Step();
  }
  EXPECT_EQ(client().inFlight(), 0u);
  // Gives a callback left behind ten frames to fire into the destroyed object, which would crash
  // or show up in a memory checker.
  Steps(10);
}

}  // namespace
