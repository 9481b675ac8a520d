// The development backend fixture itself: started once, it records what a plain libcurl POST
// sent and applies the faults set through it.

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/DevBackend.h"

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

struct Reply {
  // Remains 0 when no HTTP response came at all.
  long status = 0;
  std::string body;
};

// Sends a multipart form and blocks until the answer is complete. A transfer error fails the
// calling test but still returns the reply as far as it got.
Reply PostForm(const std::string& url, const Fields& fields) {
  CURL* curl = curl_easy_init();
  curl_mime* mime = curl_mime_init(curl);
  for (const auto& [name, value] : fields) {
    curl_mimepart* part = curl_mime_addpart(mime);
    curl_mime_name(part, name.c_str());
    // The length is passed along, so a value may hold NUL bytes; the name above ends at its first
    // NUL.
    curl_mime_data(part, value.data(), value.size());
  }
  Reply reply;
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  // Bypasses a proxy set in the environment, which could not be expected to reach the local
  // backend.
  curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
  curl_easy_setopt(curl, CURLOPT_MIMEPOST, mime);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &test::DevBackend::AppendBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply.body);
  EXPECT_EQ(curl_easy_perform(curl), CURLE_OK);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.status);
  // The easy handle does not own the form, so it is freed here, and only after the transfer that
  // reads it.
  curl_mime_free(mime);
  curl_easy_cleanup(curl);
  return reply;
}

class DevBackendTest : public ::testing::Test {
 protected:
  // The backend is shared between tests, so faults and recorded requests left by an earlier one
  // would upset the counts below.
  void SetUp() override {
    backend.ClearFaults();
    backend.ClearRequests();
  }
  test::DevBackend& backend = test::DevBackend::Shared();
};

TEST_F(DevBackendTest, RecordsAPostWithItsFieldsInOrderAndTheTokenMasked) {
  const Fields fields = {{"Bundle", "com.toothyzoo"},
                         {"GAID", "gaid-1"},
                         {"Lang", "Русский"},
                         {"AdTypeId", "-99"},
                         {"AdTypeList", "0,1,2,3"}};
  const Reply reply = PostForm(backend.url() + "/api/init" + test::DevBackend::AuthQuery(), fields);
  ASSERT_EQ(reply.status, 200);
  const nlohmann::json init = nlohmann::json::parse(reply.body);
  EXPECT_EQ(init["G"]["P"], backend.url() + "/content/pic");
  EXPECT_EQ(init["Q"].size(), 4u);

  const nlohmann::json requests = backend.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0]["method"], "POST");
  EXPECT_EQ(requests[0]["path"], "/api/init");
  EXPECT_EQ(requests[0]["query"], "id=dev-account&token=***");
  // ASSERT, so that the loop does not index past a shorter recorded list.
  ASSERT_EQ(requests[0]["fields"].size(), fields.size());
  for (size_t i = 0; i < fields.size(); ++i) {
    EXPECT_EQ(requests[0]["fields"][i][0], fields[i].first);
    EXPECT_EQ(requests[0]["fields"][i][1], fields[i].second);
  }
}

TEST_F(DevBackendTest, AFaultSetForOneRequestAnswersOnceThenTheRealAnswerReturns) {
  // With `times` at 1 the first POST gets 503 and uses the fault up; the second gets 200, and its
  // record has a null fault.
  backend.SetFault("/api/ETShow", {{"fault", "status"}, {"status", 503}, {"times", 1}});
  const std::string url = backend.url() + "/api/ETShow" + test::DevBackend::AuthQuery();
  EXPECT_EQ(PostForm(url, {{"Bundle", "b"}}).status, 503);
  EXPECT_EQ(PostForm(url, {{"Bundle", "b"}}).status, 200);
  const nlohmann::json requests = backend.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0]["fault"], "status");
  EXPECT_TRUE(requests[1]["fault"].is_null());
}

TEST_F(DevBackendTest, AWrongTokenIsRefused) {
  // The query is written by hand because AuthQuery() would supply the right token.
  EXPECT_EQ(PostForm(backend.url() + "/api/init?id=dev-account&token=wrong", {{"Bundle", "b"}}).status, 401);
}

}  // namespace
