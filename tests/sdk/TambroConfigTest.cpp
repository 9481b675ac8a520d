/*
 * Tests the loading of TambroConfig from JSON, with the two configuration files in the resources
 * folder as the good input and files written to a temporary folder as the bad. The set of expected
 * members comes from writing a default record out, so record and files check each other. Faulty
 * files must give no configuration and one error line, and secrets must stay out of the log. The
 * last tests cover the defaults and what Use passes on to the shared HttpClient. Secrets are
 * process-wide, so the fixture clears them before and after each test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "engine/LogCapture.h"
#include "engine/core/Secrets.h"
#include "engine/net/HttpClient.h"
#include "engine/net/RecordWriter.h"
#include "sdk/TambroConfig.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kShipped = fs::path(TZ_SOURCE_RESOURCES) / "Tambro/config.json";
const fs::path kDev = fs::path(TZ_SOURCE_RESOURCES) / "Tambro/config.dev.json";
// Must equal the token in config.dev.json: one test compares the two, and another searches the
// file's text for it to damage the quote behind it.
const std::string kDevToken = "dev-token-5f2c9a71";

// A file that can't be opened gives an empty text, and json::parse then throws, so a wrong path
// fails the test instead of comparing an empty document.
json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return json::parse(text.str());
}

// Every member's path ("/VivuriDev/isAdmob", "/VivuriDev/backgroungColor/r").
void Paths(const json& j, const std::string& at, std::set<std::string>& out) {
  // Whatever is not an object counts as one leaf, arrays included. An empty object adds no path at
  // all.
  if (!j.is_object()) {
    out.insert(at);
    return;
  }
  // The path grows by one "/key" on the way down, so {"a": {"b": 1, "c": 2}} gives "/a/b" and
  // "/a/c" but not "/a".
  for (auto it = j.begin(); it != j.end(); ++it) Paths(it.value(), at + "/" + it.key(), out);
}

std::set<std::string> Paths(const json& j) {
  std::set<std::string> out;
  Paths(j, "", out);
  return out;
}

class TambroConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the name keeps test processes that run side by side out of each other's
    // files.
    dir = fs::temp_directory_path() / ("tz_config_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    eng::Secrets::Clear();
  }
  void TearDown() override {
    eng::Secrets::Clear();
    fs::remove_all(dir);
  }
  fs::path Write(const std::string& name, const std::string& text) {
    fs::path file = dir / name;
    // Binary mode keeps the line ends as given, which the line and column numbers in the expected
    // errors rely on. The temporary stream closes at the end of this statement, so the text is
    // complete on disk before the path is returned.
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }
  fs::path dir;
};

TEST_F(TambroConfigTest, TheShippedAndTheDevelopmentFilesNameEveryMemberAndNothingElse) {
  // The record written out has every member it reads; a file with a member
  // missing or misspelt would run on a default without a word.
  const std::set<std::string> members = Paths(json::parse(eng::RecordWriter::Write(TambroConfig{})));
  // The sum is 5 + 31 + 2 * (30 + 27) + 6 + 2 + 2 = 160 paths. A member added to or removed from
  // the record changes the count, so this line has to change with it and with both files.
  ASSERT_EQ(members.size(), 5u + 31u + 2u * (3u * 10u + 3u * 9u) + 6u + 2u + 2u);
  for (const fs::path& file : {kShipped, kDev}) {
    // Comparing whole sets catches both directions: a member the file lacks and one the record
    // doesn't know.
    EXPECT_EQ(Paths(ReadJson(file)), members) << file;
    test::LogCapture errors;
    std::optional<TambroConfig> config = TambroConfig::Load(file);
    ASSERT_TRUE(config) << errors.text();
    EXPECT_TRUE(errors.empty()) << errors.text();
    // Both files must name at least one backend address, since a default configuration has none.
    EXPECT_TRUE(config->hasBackend());
    // What was read is what the file says, member for member.
    EXPECT_EQ(json::parse(eng::RecordWriter::Write(*config)), ReadJson(file)) << file;
  }
}

TEST_F(TambroConfigTest, TheShippedFileTalksHttpsOnlyAndTheDevelopmentFileToTheLocalBackend) {
  TambroConfig shipped = *TambroConfig::Load(kShipped);
  for (const auto& [name, address] : shipped.backend.all()) EXPECT_TRUE(address->starts_with("https://")) << name;
  EXPECT_FALSE(shipped.net.allowHttp);
  EXPECT_EQ(shipped.net.caFile, "");
  EXPECT_FALSE(shipped.facade.m_isTesting);
  EXPECT_NE(shipped.facade.m_vivuriDevToken, kDevToken);

  TambroConfig dev = *TambroConfig::Load(kDev);
  // Only the events address carries a path with the shard placeholder; the others are the bare
  // local address.
  for (const auto& [name, address] : dev.backend.all())
    EXPECT_EQ(*address, std::string(name) == "events" ? "http://127.0.0.1:8765/evXX" : "http://127.0.0.1:8765") << name;
  EXPECT_TRUE(dev.net.allowHttp);
  EXPECT_EQ(dev.facade.m_vivuriDevAccountId, "dev-account");
  EXPECT_EQ(dev.facade.m_vivuriDevToken, kDevToken);
}

// Load alone has to register them: Use is not called here, so the values are already redacted
// before the configuration is put in use.
TEST_F(TambroConfigTest, ReadingRegistersTheAccountIdAndTheTokenAsSecrets) {
  ASSERT_TRUE(TambroConfig::Load(kDev));
  EXPECT_EQ(eng::Secrets::Redact("?id=dev-account&token=" + kDevToken), "?id=***&token=***");
}

// Each fault: the file is not used, one error line names the file and the member.
TEST_F(TambroConfigTest, AFaultyFileIsOneErrorLineNamingTheFileAndTheMember) {
  struct Case {
    const char* pointer;  // the member set to `value`; empty: `value` is the whole text
    const char* value;
    const char* named;  // in the error line
  };
  // In the first text the second line has two spaces, the quoted name in columns 3 to 11, the
  // colon in 12 and "tru" in 14 to 16, so the parser stops at the brace in column 17. The range
  // cases sit just outside a limit, such as 4 for 0 to 3 and -1 for 0 to 2.
  const Case cases[] = {
      {"", "{\"VivuriDev\": {\n  \"isAdmob\": tru}}", "invalid JSON at line 2, column 17"},
      {"", "", "invalid JSON at line 1, column 1"},
      {"", "[1, 2]", "not a JSON object"},
      {"/VivuriDev/isAdmob", "\"yes\"", "VivuriDev.isAdmob: expected a boolean"},
      {"/VivuriDev/storeType", "1.5", "VivuriDev.storeType: expected a 32-bit integer"},
      {"/VivuriDev/storeType", "4", "VivuriDev.storeType: 4 is outside 0 to 3"},
      {"/VivuriDev/contentRating", "-1", "VivuriDev.contentRating: -1 is outside 0 to 2"},
      {"/VivuriDev/bannerGravity", "6", "VivuriDev.bannerGravity: 6 is outside 0 to 5"},
      {"/VivuriDev/interstitialPeriodShow", "-5", "VivuriDev.interstitialPeriodShow: -5 is outside"},
      {"/VivuriDev/backgroungColor/g", "null", "VivuriDev.backgroungColor.g: expected a float"},
      {"/VivuriDev", "[]", "VivuriDev: expected an object"},
      {"/TambroCenter/eventsUID", "7", "TambroCenter.eventsUID: expected a string"},
      {"/TambroCenter/isNotification", "0", "TambroCenter.isNotification: expected a boolean"},
      {"/backend/session", "\"ftp://sessions.example\"", "backend.session: not an http or https address"},
      {"/backend/events", "\"https://events.example\"", "backend.events: no shard placeholder"},
      {"/net/allowHttp", "\"false\"", "net.allowHttp: expected a boolean"},
      {"/net/caFile", "false", "net.caFile: expected a string"},
      {"/platform/notificationPermission", "3", "platform.notificationPermission: 3 is outside 0 to 2"},
      {"/platform/analyticsAvailable", "1", "platform.analyticsAvailable: expected a boolean"},
  };
  const json dev = ReadJson(kDev);
  int n = 0;
  for (const Case& c : cases) {
    std::string text = c.value;
    if (*c.pointer) {
      // Each case starts from a new copy of the good development document, so its one changed
      // member is the only fault.
      json doc = dev;
      // The value replaces whatever the pointer leads to, a whole object too: "/VivuriDev" with
      // "[]" swaps the complete section for an array.
      doc[json::json_pointer(c.pointer)] = json::parse(c.value);
      text = doc.dump(2);
    }
    // The counter gives each case its own file, bad0.json onwards, so the name looked for in the
    // error line belongs to this case alone.
    fs::path file = Write("bad" + std::to_string(n++) + ".json", text);
    test::LogCapture errors;
    EXPECT_FALSE(TambroConfig::Load(file)) << c.pointer << " " << c.value;
    // Stops here on any other count, because the checks below read the first line.
    ASSERT_EQ(errors.lines().size(), 1u) << errors.text();
    EXPECT_NE(errors.lines()[0].find("configuration " + file.string() + " not used"), std::string::npos)
        << errors.text();
    EXPECT_NE(errors.lines()[0].find(c.named), std::string::npos) << errors.text();
  }
}

TEST_F(TambroConfigTest, AFileThatCannotBeReadIsOneErrorLineSayingWhy) {
  // The second case passes the temporary folder itself: the path exists, but it is not a file.
  const std::pair<fs::path, const char*> cases[] = {{dir / "absent.json", "No such file"}, {dir, "a folder"}};
  for (const auto& [file, why] : cases) {
    test::LogCapture errors;
    EXPECT_FALSE(TambroConfig::Load(file));
    ASSERT_EQ(errors.lines().size(), 1u) << errors.text();
    EXPECT_NE(errors.lines()[0].find(file.string()), std::string::npos) << errors.text();
    EXPECT_NE(errors.lines()[0].find(why), std::string::npos) << errors.text();
  }
}

TEST_F(TambroConfigTest, NoSecretOfABadFileReachesTheLog) {
  json dev = ReadJson(kDev);
  // The token of the wrong type, which the type error would show.
  json numberToken = dev;
  numberToken["VivuriDev"]["vivuriDevToken"] = 58213377;
  // The token's closing quote lost: the parser's own message quotes the text read.
  std::string broken = dev.dump(2);
  // Removes the one character after the token. The string then runs on to the line break that
  // dump(2) puts after the member, and a raw line break is not allowed inside a JSON string, so
  // parsing fails right behind the token.
  broken.erase(broken.find(kDevToken) + kDevToken.size(), 1);
  // Proves first that the parser's own message does contain the token. Without that, the search of
  // the log below could pass even if the message were copied into it.
  try {
    json parsed = json::parse(broken);
    FAIL() << "the text parses: " << parsed.dump();
  } catch (const json::parse_error& e) {
    ASSERT_NE(std::string(e.what()).find(kDevToken), std::string::npos) << e.what();
  }
  const std::pair<std::string, std::string> cases[] = {{numberToken.dump(), "58213377"}, {broken, kDevToken}};
  for (const auto& [text, secret] : cases) {
    // Captures from Debug upwards, so a secret in a low-level line is found as well as one in the
    // error.
    test::LogCapture everything(eng::LogLevel::Debug, test::LogCapture::AndAbove);
    EXPECT_FALSE(TambroConfig::Load(Write("secret.json", text)));
    // Something must have been logged, or the absence of the secret would prove nothing.
    ASSERT_FALSE(everything.empty());
    EXPECT_EQ(everything.text().find(secret), std::string::npos) << everything.text();
  }
}

TEST_F(TambroConfigTest, TheConfigurationInUseSetsTheHttpClientsOptions) {
  TambroConfig dev = *TambroConfig::Load(kDev);
  dev.net.caFile = "/tmp/test-ca.pem";
  // Use has two effects, both checked below: _this() returns these values, and the shared HTTP
  // client takes over the net options.
  TambroConfig::Use(dev);
  EXPECT_EQ(TambroConfig::_this().facade.m_vivuriDevToken, kDevToken);
  EXPECT_TRUE(eng::HttpClient::Shared().options().allowHttp);
  EXPECT_EQ(eng::HttpClient::Shared().options().caFile, "/tmp/test-ca.pem");
  // The defaults are the shipped safety: no plain http, the system's CA store.
  TambroConfig::Use(TambroConfig{});
  // The second Use must replace the earlier options completely. It also leaves the process on the
  // defaults for the tests that run after this one.
  EXPECT_FALSE(eng::HttpClient::Shared().options().allowHttp);
  EXPECT_EQ(eng::HttpClient::Shared().options().caFile, "");
  EXPECT_FALSE(TambroConfig::_this().hasBackend());
}

TEST_F(TambroConfigTest, TheDefaultsAreOfflineAndForChildren) {
  const TambroConfig defaults;
  EXPECT_FALSE(defaults.hasBackend());
  EXPECT_FALSE(defaults.net.allowHttp);
  EXPECT_TRUE(defaults.facade.m_isKidsMode);
  EXPECT_EQ(defaults.facade.me_contentRating, EContentRating::_CHILDREN);
  EXPECT_FALSE(defaults.facade.m_isTesting);
}

TEST_F(TambroConfigTest, AnyOneAddressIsABackend) {
  // The pointers to members let one loop set each address by itself.
  for (std::string BackendAddresses::*address :
       {&BackendAddresses::mediation, &BackendAddresses::mirror, &BackendAddresses::adEvent, &BackendAddresses::session,
        &BackendAddresses::crashReport, &BackendAddresses::events}) {
    // A new configuration in each pass, so the address set in the pass before can't make
    // hasBackend() true.
    TambroConfig config;
    config.backend.*address = "https://one.example/evXX";
    EXPECT_TRUE(config.hasBackend());
  }
}

}  // namespace
