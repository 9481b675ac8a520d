#include <gtest/gtest.h>

#include "sdk/Net/UrlText.h"

namespace {

TEST(UrlTextTest, JoinNeverDoublesTheSlash) {
  struct Case {
    const char* base;
    const char* path;
    const char* joined;
  } cases[] = {
      {"https://a.example", "/api", "https://a.example/api"},
      {"https://a.example/", "/api", "https://a.example/api"},
      {"https://a.example//", "api", "https://a.example/api"},
      {"https://a.example/ev01", "//api/events", "https://a.example/ev01/api/events"},
      {"https://a.example", "", "https://a.example"},
  };
  for (const Case& c : cases) EXPECT_EQ(UrlText::Join(c.base, c.path), c.joined) << c.base << " + " << c.path;
}

TEST(UrlTextTest, EncodeKeepsOnlyUnreservedBytes) {
  EXPECT_EQ(UrlText::Encode("Az09-._~"), "Az09-._~");
  EXPECT_EQ(UrlText::Encode("a&b=c d/e?f#g%"), "a%26b%3Dc%20d%2Fe%3Ff%23g%25");
  EXPECT_EQ(UrlText::Encode("\xC3\xA9"), "%C3%A9");
}

TEST(UrlTextTest, EncodeLinkKeepsTheLinksShapeAndEncodesWhatCannotStandInIt) {
  struct Case {
    const char* link;
    const char* encoded;
  } cases[] = {
      {"https://a.example/p?q=1&r=2#s", "https://a.example/p?q=1&r=2#s"},
      {"/click/Tooth Fairy", "/click/Tooth%20Fairy"},
      {"/c?name=B\xC3\xA4r & Co", "/c?name=B%C3%A4r%20&%20Co"},
      {"/already%20encoded", "/already%20encoded"},
      {"/q\"uote<tag>", "/q%22uote%3Ctag%3E"},
      {"market://details?id=com.a", "market://details?id=com.a"},
  };
  for (const Case& c : cases) EXPECT_EQ(UrlText::EncodeLink(c.link), c.encoded) << c.link;
}

TEST(UrlTextTest, AuthQueryEncodesAccountAndToken) {
  EXPECT_EQ(UrlText::AuthQuery("dev-account", "dev-token"), "?id=dev-account&token=dev-token");
  EXPECT_EQ(UrlText::AuthQuery("a&b", "t=1 2"), "?id=a%26b&token=t%3D1%202");
}

}  // namespace
