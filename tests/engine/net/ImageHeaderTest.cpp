/*
 * Feeds whole, cut and altered picture bytes to eng::ImageHeader::Read and checks the kind and
 * size it reports. The table gives each input either the header expected or nothing, and where
 * nothing is expected the reader must also leave an error text. The inputs come from the encoders
 * and header builder in Pictures.h, with small helpers here that damage them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/net/ImageHeader.h"
#include "engine/net/Pictures.h"

namespace {

using Kind = eng::ImageHeader::Kind;

struct Case {
  const char* name;
  std::string data;
  // Empty when the data must be refused.
  std::optional<eng::ImageHeader> want;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ImageHeaderRead : public ::testing::TestWithParam<Case> {};

TEST_P(ImageHeaderRead, GivesTheDeclaredSizeOrRefuses) {
  std::string error;
  std::optional<eng::ImageHeader> got = eng::ImageHeader::Read(GetParam().data, error);
  const auto& want = GetParam().want;
  // Stops the test on a mismatch, so `got` is not dereferenced below while empty.
  ASSERT_EQ(got.has_value(), want.has_value()) << error;
  if (!want) {
    EXPECT_FALSE(error.empty());
    return;
  }
  EXPECT_EQ(got->kind, want->kind);
  EXPECT_EQ(got->width, want->width);
  EXPECT_EQ(got->height, want->height);
}

std::string Cut(std::string s, size_t n) { return s.substr(0, n); }

std::string NotIhdrFirst() {
  std::string p = test::PngHeader(16, 16);
  // Only the chunk's type changes; its length and size fields stay as they were, so the refusal
  // has to come from the type.
  return p.replace(p.find("IHDR"), 4, "IDAT");
}

// A JPEG from SDL_image with its start-of-frame segment made a different marker.
std::string JpegWithoutFrame() {
  std::string j = test::EncodedPicture(8, 8, test::Encoding::Jpeg);
  // Starts after the two-byte start marker. 0xC0 and 0xC2 mark baseline and progressive frames;
  // 0xE5 is an application segment, which carries no picture size.
  for (size_t i = 2; i + 1 < j.size(); ++i)
    if (uint8_t(j[i]) == 0xFF && (uint8_t(j[i + 1]) == 0xC0 || uint8_t(j[i + 1]) == 0xC2)) j[i + 1] = char(0xE5);
  return Cut(j, j.find("\xFF\xDA"));  // up to its scan: no frame size anywhere
}

// 50000x50000 is accepted here because Read only reports what is declared; DecodeImage applies the
// size limit. A PNG header is 33 bytes with the width at 16 to 19 and the height at 20 to 23, so a
// cut to 20 bytes keeps the width and loses the height. 0x80000000 is 2^31, one more than a PNG
// size may be.
INSTANTIATE_TEST_SUITE_P(
    Pictures, ImageHeaderRead,
    ::testing::Values(
        Case{"png", test::EncodedPicture(300, 20, test::Encoding::Png), eng::ImageHeader{Kind::Png, 300, 20}},
        Case{"jpeg", test::EncodedPicture(64, 48, test::Encoding::Jpeg), eng::ImageHeader{Kind::Jpeg, 64, 48}},
        Case{"png declaring 50000x50000", test::PngHeader(50000, 50000), eng::ImageHeader{Kind::Png, 50000, 50000}},
        Case{"png cut in its IHDR", Cut(test::PngHeader(10, 10), 20), std::nullopt},
        Case{"png of zero width", test::PngHeader(0, 10), std::nullopt},
        Case{"png with a size past 31 bits", test::PngHeader(0x80000000u, 1), std::nullopt},
        Case{"png whose first chunk is not IHDR", NotIhdrFirst(), std::nullopt},
        Case{"jpeg cut before its frame", Cut(test::EncodedPicture(8, 8, test::Encoding::Jpeg), 6), std::nullopt},
        Case{"jpeg with a scan before any frame", JpegWithoutFrame(), std::nullopt},
        Case{"jpeg start marker only", "\xFF\xD8", std::nullopt}, Case{"gif", "GIF89a", std::nullopt},
        Case{"empty", "", std::nullopt}));

}  // namespace
