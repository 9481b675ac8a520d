// The client against Debian's nginx, a TLS server nobody here wrote: real certificates from a
// test CA, a static gzip file, pictures, and the ways a server must be refused.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/net/Gzip.h"
#include "engine/net/HttpClient.h"
#include "engine/net/ImageDecode.h"
#include "engine/net/NetFixture.h"
#include "engine/render/Texture.h"
#include "support/Nginx.h"

namespace {

// An init record as the mirror holds it, gzipped on disk like any static .gz file.
constexpr char kRecord[] = R"({"G":{"P":"https://pic.example.net/","SessionPeriod":300,"K":1},"E":""})";
constexpr char kMirrorPath[] = "/stat/init/OSint/dev-account";
constexpr char kBlobPath[] = "/files/blob.bin";
// Every request carries an access token, as the backend's do: whatever fails, it shows nowhere.
constexpr char kToken[] = "nginx-token-7d41e";

// Every byte value, several times over, so that nothing in between may treat the body as text.
std::string Blob() {
  std::string bytes;
  for (int i = 0; i < 70000; ++i) bytes += static_cast<char>((i * 7 + i / 256) & 0xff);
  return bytes;
}

void ServeGzipped(const test::Nginx& nginx, const std::string& path, const std::string& text) {
  gzFile file = gzopen(nginx.FileFor(path).c_str(), "wb");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(gzwrite(file, text.data(), static_cast<unsigned>(text.size())), static_cast<int>(text.size()));
  EXPECT_EQ(gzclose(file), Z_OK);
}

// A picture of `w`x`h` pixels saved by SDL_image as PNG or JPEG.
void ServePicture(const test::Nginx& nginx, const std::string& path, int w, int h, bool jpeg) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(s, nullptr);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 230, 120, 40, 255));
  const std::string file = nginx.FileFor(path);
  EXPECT_EQ(jpeg ? IMG_SaveJPG(s, file.c_str(), 90) : IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(s);
}

enum class Peer { Trusted, TrustedByName, Untrusted, OtherName, Plain };
enum class Expect { Blob, Record, Picture, Failure };

struct Case {
  const char* name;
  Peer peer;
  std::string path;
  Expect expect;
  std::string failure;  // part of the error text, for Expect::Failure
  bool allowHttp = false;
  bool untrustedCa = false;  // trust the untrusted server's own CA instead of the test CA
  int width = 0, height = 0;
};

std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.name; }

std::string BaseUrl(const test::Nginx& nginx, Peer peer) {
  switch (peer) {
    case Peer::Trusted:
      return nginx.trustedUrl();
    case Peer::TrustedByName:  // the certificate names localhost as well as the address
      return "https://localhost:" + nginx.trustedUrl().substr(nginx.trustedUrl().rfind(':') + 1);
    case Peer::Untrusted:
      return nginx.untrustedUrl();
    case Peer::OtherName:
      return nginx.otherNameUrl();
    case Peer::Plain:
      return nginx.plainUrl();
  }
  return "";
}

class NginxPeer : public test::NetFixture, public testing::WithParamInterface<Case> {
 protected:
  static void SetUpTestSuite() {
    const test::Nginx& nginx = test::Nginx::Shared();
    if (!nginx.running()) return;
    nginx.Serve(kBlobPath, Blob());
    ServeGzipped(nginx, kMirrorPath, kRecord);
    ServePicture(nginx, "/pic/wide.png", 64, 48, false);
    ServePicture(nginx, "/pic/photo.jpg", 40, 30, true);
  }
  void TearDown() override {
    for (const std::string& line : trace) EXPECT_EQ(line.find(kToken), std::string::npos) << line;
    EXPECT_EQ(warnings.Count(kToken), 0) << warnings.text();
    NetFixture::TearDown();
  }
};

TEST_P(NginxPeer, Fetch) {
  const Case& c = GetParam();
  const test::Nginx& nginx = test::Nginx::Shared();
  ASSERT_TRUE(nginx.running()) << nginx.error();
  eng::HttpOptions options;
  options.caFile = c.untrustedCa ? nginx.untrustedCaFile() : nginx.caFile();
  options.allowHttp = c.allowHttp;
  Configure(options);

  const std::string url = BaseUrl(nginx, c.peer) + c.path + "?id=dev-account&token=" + kToken;
  if (c.expect == Expect::Picture) {  // the product's picture download, decoded on arrival
    eng::ImageDownload picture(url);
    ASSERT_TRUE(StepUntil([&] { return picture.done(); }));
    ASSERT_TRUE(picture.texture()) << picture.error();
    EXPECT_TRUE(picture.error().empty()) << picture.error();
    EXPECT_EQ(picture.texture()->width(), c.width);
    EXPECT_EQ(picture.texture()->height(), c.height);
    return;
  }
  const bool gzip = c.expect == Expect::Record;
  const eng::HttpResult r = Fetch(test::Get(url, gzip ? test::Headers{{"Accept-Encoding", "gzip"}} : test::Headers{}));
  if (c.expect == Expect::Failure) {
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find(c.failure), std::string::npos) << r.error;
    EXPECT_EQ(r.error.find(kToken), std::string::npos) << r.error;
    return;
  }
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.status, 200);
  if (!gzip) {
    EXPECT_EQ(r.body, Blob());
    return;
  }
  std::string error;
  const std::optional<std::string> text = eng::Gzip::Gunzip(r.body, eng::kApiBodyCap, error);
  ASSERT_TRUE(text) << error;
  EXPECT_EQ(*text, kRecord);
}

std::vector<Case> Cases() {
  return {
      {"HttpsGivesTheExactBytes", Peer::Trusted, kBlobPath, Expect::Blob},
      {"LocalhostIsANameOfTheCertificate", Peer::TrustedByName, kBlobPath, Expect::Blob},
      {"StaticMirrorFileGunzipsToTheRecord", Peer::Trusted, kMirrorPath, Expect::Record},
      {"PngPicture", Peer::Trusted, "/pic/wide.png", Expect::Picture, "", false, false, 64, 48},
      {"JpegPicture", Peer::Trusted, "/pic/photo.jpg", Expect::Picture, "", false, false, 40, 30},
      {"RedirectToHttpsIsFollowed", Peer::Trusted, std::string("/to-https") + kBlobPath, Expect::Blob},
      {"CertificateFromAnotherCaFails", Peer::Untrusted, kBlobPath, Expect::Failure, "certificate"},
      {"ThatServerWithItsOwnCaWorks", Peer::Untrusted, kBlobPath, Expect::Blob, "", false, true},
      {"CertificateForAnotherNameFails", Peer::OtherName, kBlobPath, Expect::Failure, "name"},
      {"PlainHttpIsRefused", Peer::Plain, kBlobPath, Expect::Failure, "\"http\""},
      {"PlainHttpWhenAllowed", Peer::Plain, kBlobPath, Expect::Blob, "", true},
      {"RedirectToHttpIsRefused", Peer::Trusted, std::string("/to-http") + kBlobPath, Expect::Failure, "\"http\""},
      {"RedirectToHttpIsRefusedWhenHttpIsAllowed", Peer::Trusted, std::string("/to-http") + kBlobPath, Expect::Failure,
       "\"http\"", true},
      {"MissingFileIs404", Peer::Trusted, "/files/none.bin", Expect::Failure, "status 404"},
  };
}

INSTANTIATE_TEST_SUITE_P(Nginx, NginxPeer, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& param) { return param.param.name; });

}  // namespace
