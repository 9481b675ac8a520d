/*
 * Checks the helpers that build request addresses. Join meets base and path with one slash, Encode
 * escapes a single value, EncodeAddress escapes a whole address but keeps its separators, and
 * AuthQuery puts two encoded values into a query.
 */
#include <gtest/gtest.h>

#include "sdk/Net/UrlText.h"

namespace {

// Slashes are trimmed on both sides of the seam, and an empty path adds none.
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

// Escaping goes byte by byte: the last text is one character of two UTF-8 bytes and becomes two
// escapes.
TEST(UrlTextTest, EncodeKeepsOnlyUnreservedBytes) {
  EXPECT_EQ(UrlText::Encode("Az09-._~"), "Az09-._~");
  EXPECT_EQ(UrlText::Encode("a&b=c d/e?f#g%"), "a%26b%3Dc%20d%2Fe%3Ff%23g%25");
  EXPECT_EQ(UrlText::Encode("\xC3\xA9"), "%C3%A9");
}

// A % with two hex digits after it counts as an escape and stays, so an encoded address passes
// unchanged. A & stays too, so a value that contains one needs Encode first.
TEST(UrlTextTest, EncodeAddressEscapesWhatCannotStandInALinkAndKeepsItsSeparators) {
  struct Case {
    const char* address;
    const char* encoded;
  } cases[] = {
      {"https://a.example/terms", "https://a.example/terms"},
      {"https://a.example/Toothy Zoo Games/policy", "https://a.example/Toothy%20Zoo%20Games/policy"},
      {"market://search?q=pub:Toothy Zoo", "market://search?q=pub:Toothy%20Zoo"},
      {"https://a.example/p?a=1&b=2#top", "https://a.example/p?a=1&b=2#top"},
      {"https://a.example/%C3%A9t%C3%A9", "https://a.example/%C3%A9t%C3%A9"},  // escapes already there stay
      {"https://a.example/\xC3\xA9", "https://a.example/%C3%A9"},
      {"https://a.example/100%", "https://a.example/100%25"},  // a stray % is escaped itself
      {"https://a.example/%zz", "https://a.example/%25zz"},
      {"https://a.example/\"q\"<b>", "https://a.example/%22q%22%3Cb%3E"},
      {"https://a.example/\n", "https://a.example/%0A"},
      {"/click/Tooth Fairy", "/click/Tooth%20Fairy"},
      {"/c?name=B\xC3\xA4r & Co", "/c?name=B%C3%A4r%20&%20Co"},
      {"market://details?id=com.a", "market://details?id=com.a"},
  };
  for (const Case& c : cases) EXPECT_EQ(UrlText::EncodeAddress(c.address), c.encoded) << c.address;
}

// Unescaped, the & of the account would end the id value early.
TEST(UrlTextTest, AuthQueryEncodesAccountAndToken) {
  EXPECT_EQ(UrlText::AuthQuery("dev-account", "dev-token"), "?id=dev-account&token=dev-token");
  EXPECT_EQ(UrlText::AuthQuery("a&b", "t=1 2"), "?id=a%26b&token=t%3D1%202");
}

}  // namespace
