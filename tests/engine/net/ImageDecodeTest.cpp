/*
 * Checks that eng::DecodeImage turns PNG and JPEG bytes into textures of the right size and
 * content, and refuses the rest with a reason. EncodedPicture supplies pictures that are red on
 * the left and blue on the right; the fixture draws the decoded texture and the tests sample a
 * pixel in each half. The refusals run as a table in which a null texture and a matching error
 * text are both required.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/net/ImageDecode.h"
#include "engine/net/Pictures.h"
#include "engine/render/RenderFixture.h"

namespace {

using test::EncodedPicture;
using test::Encoding;

class DecodeImageTest : public test::RenderFixture {
 protected:
  // Draws `texture` over the whole screen's height, centred.
  void Show(const std::shared_ptr<eng::Texture>& texture) {
    // The last argument follows the texture's height, 512 for 1024 rows and 24 for 48, so pictures
    // of different sizes cover the same height on screen.
    SpriteAt(eng::Sprite::Create(texture, {0.5f, 0.5f}, texture->height() / 2), {0, 0, 0});
    Draw();
  }
};

TEST_F(DecodeImageTest, PngOf1024SquareBecomesATextureThatDrawsItsPixels) {
  std::string error;
  auto texture = eng::DecodeImage(EncodedPicture(1024, 1024, Encoding::Png), error, "square");
  ASSERT_NE(texture, nullptr) << error;
  EXPECT_EQ(texture->width(), 1024);
  EXPECT_EQ(texture->height(), 1024);
  EXPECT_EQ(texture->name(), "square");
  Show(texture);
  // The seam between the halves lies at x = 640, so these points fall 100 pixels inside the red
  // and the blue half.
  EXPECT_EQ(At(640 - 100, 360), test::kRed);
  EXPECT_EQ(At(640 + 100, 360), test::kBlue);
}

TEST_F(DecodeImageTest, JpegDecodesAtItsSize) {
  std::string error;
  auto texture = eng::DecodeImage(EncodedPicture(64, 48, Encoding::Jpeg), error);
  ASSERT_NE(texture, nullptr) << error;
  EXPECT_EQ(texture->width(), 64);
  EXPECT_EQ(texture->height(), 48);
  Show(texture);
  // JPEG is lossy: the halves stay clearly red and clearly blue.
  uint32_t left = At(640 - 200, 360), right = At(640 + 200, 360);
  // A sampled colour holds red in bits 16 to 23 and blue in the lowest eight.
  EXPECT_GT((left >> 16) & 0xff, 200u);
  EXPECT_LT(left & 0xff, 60u);
  EXPECT_GT(right & 0xff, 200u);
  EXPECT_LT((right >> 16) & 0xff, 60u);
}

struct Refusal {
  const char* name;
  std::string data;
  const char* why;  // part of the error
};
void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

class DecodeImageRefuses : public ::testing::TestWithParam<Refusal> {};

TEST_P(DecodeImageRefuses, WithAReasonAndNoTexture) {
  std::string error;
  EXPECT_EQ(eng::DecodeImage(GetParam().data, error), nullptr);
  EXPECT_NE(error.find(GetParam().why), std::string::npos) << error;
}

// A PNG whose header is sound and whose pixel data is not.
std::string BrokenPng() {
  std::string p = EncodedPicture(32, 32, Encoding::Png);
  // The signature and IHDR take the first 33 bytes and stay intact, as do the last 20, which hold
  // the closing IEND chunk. The size check therefore passes and the failure comes from the pixel
  // data.
  for (size_t i = 40; i < p.size() - 20; ++i) p[i] = char(p[i] ^ 0x5a);
  return p;
}

// PngHeader has no pixel data at all, so a "declares" error can only come from reading the header.
// The 10 GB are 50000 x 50000 pixels at 4 bytes each. Width and height are each tested at 4097,
// one past the limit.
INSTANTIATE_TEST_SUITE_P(
    Pictures, DecodeImageRefuses,
    ::testing::Values(
        // Refused by what the header says: decoding 50000x50000 would take 10 GB.
        Refusal{"png declaring 50000x50000", test::PngHeader(50000, 50000), "declares 50000x50000"},
        Refusal{"png one pixel wider than allowed", EncodedPicture(4097, 1, Encoding::Png), "declares 4097x1"},
        Refusal{"png one pixel taller than allowed", test::PngHeader(1, 4097), "declares 1x4097"},
        Refusal{"png with broken data", BrokenPng(), "cannot decode"},
        Refusal{"text", "{\"not\":\"a picture\"}", "neither PNG nor JPEG"}));

TEST(DecodeImage, TakesAPictureOfTheLargestSideAllowed) {
  std::string error;
  // The limit itself, 4096, is accepted; two rows keep the picture small.
  auto texture = eng::DecodeImage(EncodedPicture(4096, 2, Encoding::Png), error);
  ASSERT_NE(texture, nullptr) << error;
  EXPECT_EQ(texture->width(), 4096);
}

}  // namespace
