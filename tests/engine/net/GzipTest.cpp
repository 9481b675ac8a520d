/*
 * Tests eng::Gzip::Gunzip, which returns the whole text or else nothing and a reason, on data made
 * with zlib itself. Member() builds an ordinary gzip member, ZeroMember() a huge one at little
 * cost, and Flipped() or a substr() damages one at a known byte. The table in Cases() pairs such
 * data with an output cap and either the text or a piece of the error. Separate tests look at the
 * memory reserved and at input that unpacks to 1 GiB.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "engine/net/Gzip.h"

namespace {

constexpr size_t kMiB = 1024 * 1024;
// 4 * 1048576 = 4194304 bytes: well above the table's texts and well below the 1 GiB bombs.
constexpr size_t kApiCap = 4 * kMiB;

// Runs `in` through `stream` with `flush` and returns what deflate wrote.
std::string Deflate(z_stream& stream, const std::string& in, int flush) {
  std::string out;
  std::string chunk(64 * 1024, '\0');
  // zlib declares the input pointer without const but does not write through it, which makes the
  // cast harmless.
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
  stream.avail_in = static_cast<uInt>(in.size());
  // A chunk filled to the brim may mean that more output waits, so the loop goes round until some
  // room is left.
  do {
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = static_cast<uInt>(chunk.size());
    // Only a stream error counts as failure. When the last output exactly filled a chunk, the
    // extra round has nothing to do and returns Z_BUF_ERROR, which is harmless.
    EXPECT_NE(deflate(&stream, flush), Z_STREAM_ERROR);
    out.append(chunk.data(), chunk.size() - stream.avail_out);
  } while (stream.avail_out == 0);
  return out;
}

// zlib itself, in gzip mode: one whole member holding `text`, with the optional header fields
// of `header` when given.
std::string Member(const std::string& text, gz_header* header = nullptr) {
  z_stream stream{};
  // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own.
  EXPECT_EQ(deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
  if (header) {
    // Has to come after deflateInit2 and before the first deflate call, which writes the header.
    EXPECT_EQ(deflateSetHeader(&stream, header), Z_OK);
  }
  std::string out = Deflate(stream, text, Z_FINISH);
  deflateEnd(&stream);
  return out;
}

void PutLittleEndian(std::string& out, uint32_t value) {
  // Lowest byte first, as the gzip trailer wants it: 0x01020304 becomes 04 03 02 01.
  for (int i = 0; i < 4; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

// One valid member of `blocks` MiB of zeros, built without deflating them all: each MiB after a
// full flush compresses to the same bytes, so one MiB's output is repeated.
std::string ZeroMember(size_t blocks) {
  const std::string zeros(kMiB, '\0');
  z_stream stream{};
  // Negative window bits give bare deflate data, so the header and the trailer are put on by hand
  // below.
  EXPECT_EQ(deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
  // The length 10 is spelled out because the literal holds NUL bytes and would otherwise be cut at
  // the first.
  std::string out("\x1f\x8b\x08\0\0\0\0\0\0\xff", 10);  // deflate, no flags, no time, unknown system
  // The first MiB does not follow a full flush, so its output is kept apart and the second one's
  // is repeated. For 8 blocks that is this one plus 7 copies; `blocks` must be at least 1.
  out += Deflate(stream, zeros, Z_FULL_FLUSH);
  const std::string block = Deflate(stream, zeros, Z_FULL_FLUSH);
  for (size_t i = 1; i < blocks; ++i) out += block;
  // Finishing with no input writes the closing deflate block, without which the stream would count
  // as truncated.
  out += Deflate(stream, "", Z_FINISH);
  deflateEnd(&stream);
  const uLong blockCrc = crc32(0, reinterpret_cast<const Bytef*>(zeros.data()), static_cast<uInt>(zeros.size()));
  uLong crc = 0;
  // Works out the checksum of the joined text from the checksums of its parts, starting from 0,
  // the CRC of an empty text.
  for (size_t i = 0; i < blocks; ++i) crc = crc32_combine(crc, blockCrc, static_cast<z_off_t>(kMiB));
  PutLittleEndian(out, static_cast<uint32_t>(crc));
  // The length field has 32 bits; 1024 MiB is 1073741824 and still fits.
  PutLittleEndian(out, static_cast<uint32_t>(blocks * kMiB));
  return out;
}

std::string WithEveryHeaderField(const std::string& text) {
  // An extra field of one entry: two id bytes, the length 2 in little-endian, then "ok". The
  // explicit 6 keeps the NUL inside the length.
  std::string extra("TZ\x02\0ok", 6), name = "answer.json", comment = "from the backend";
  gz_header header{};
  header.extra = reinterpret_cast<Bytef*>(extra.data());
  header.extra_len = static_cast<uInt>(extra.size());
  header.name = reinterpret_cast<Bytef*>(name.data());
  header.comment = reinterpret_cast<Bytef*>(comment.data());
  header.hcrc = 1;
  // The header only points at the strings above, so they must live until Member() has finished
  // deflating.
  return Member(text, &header);
}

std::string Noise(size_t size) {
  // The fixed seed yields the same bytes on each run, so a failure can be repeated.
  std::mt19937 random(7);
  std::string text(size, '\0');
  for (char& c : text) c = static_cast<char>(random() & 0xff);
  return text;
}

// Works on its own copy and changes one bit, leaving the caller's data as it was.
std::string Flipped(std::string bytes, size_t at) {
  bytes[at] = static_cast<char>(bytes[at] ^ 0x01);
  return bytes;
}

struct Case {
  std::string name;
  std::string data;
  size_t cap;
  std::optional<std::string> text;  // nullopt: a failure whose reason holds `reason`
  std::string reason;
};

std::vector<Case> Cases() {
  const std::string hello = "Open wide, little crocodile!\n";
  const std::string plain = Member(hello);
  const std::string thousand(1000, 'z');
  const std::string noise = Noise(300 * 1024);  // several inflate chunks, barely compressible
  const std::string zlibStream = [&] {
    // compressBound() gives the worst-case size; compress() then sets `size` to what it really
    // wrote, and the string is cut to that.
    std::string out(compressBound(static_cast<uLong>(hello.size())), '\0');
    uLongf size = static_cast<uLongf>(out.size());
    compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(hello.data()),
             static_cast<uLong>(hello.size()));
    out.resize(size);
    return out;
  }();
  // The offsets follow the gzip layout. A plain header takes 10 bytes with the method at 2, so 12
  // is in the body; the last 8 bytes are the CRC and then the length, so size - 8 and size - 4 hit
  // their first bytes. With an extra field the name starts at 10 + 2 + 6 = 18. The cap is
  // inclusive and covers the members together: 1000 bytes pass under 1000, and one more byte in a
  // second member fails.
  std::vector<Case> cases = {
      {"Plain", plain, kApiCap, hello, ""},
      {"EmptyText", Member(""), kApiCap, "", ""},
      {"NoCapAtAll", plain, SIZE_MAX, hello, ""},
      {"EmptyTextUnderNoCap", Member(""), 0, "", ""},
      {"EveryHeaderField", WithEveryHeaderField(hello), kApiCap, hello, ""},
      {"FlippedNameUnderTheHeaderCrc", Flipped(WithEveryHeaderField(hello), 18), kApiCap, std::nullopt,
       "header crc mismatch"},
      {"TwoMembers", Member("first, ") + Member("second"), kApiCap, "first, second", ""},
      {"AnEmptyMemberBetween", Member("a") + Member("") + Member("b"), kApiCap, "ab", ""},
      {"ManyChunks", Member(noise), noise.size(), noise, ""},
      {"ExactlyAtTheCap", Member(thousand), 1000, thousand, ""},
      {"OneByteOverTheCap", Member(thousand), 999, std::nullopt, "larger than 999 bytes"},
      {"OverTheCapAcrossMembers", Member(thousand) + Member("!"), 1000, std::nullopt, "larger than 1000"},
      {"ManyChunksOverTheCap", Member(noise), noise.size() - 1, std::nullopt, "larger than"},
      {"TruncatedInTheHeader", plain.substr(0, 5), kApiCap, std::nullopt, "truncated"},
      {"TruncatedAfterTheHeader", plain.substr(0, 10), kApiCap, std::nullopt, "truncated"},
      {"TruncatedInTheBody", plain.substr(0, plain.size() / 2), kApiCap, std::nullopt, "truncated"},
      {"TruncatedBeforeTheTrailer", plain.substr(0, plain.size() - 8), kApiCap, std::nullopt, "truncated"},
      {"TruncatedInTheTrailer", plain.substr(0, plain.size() - 1), kApiCap, std::nullopt, "truncated"},
      {"SecondMemberTruncated", plain + plain.substr(0, 12), kApiCap, std::nullopt, "truncated"},
      {"ManyChunksTruncated", Member(noise).substr(0, 200 * 1024), kApiCap, std::nullopt, "truncated"},
      {"FlippedCrc", Flipped(plain, plain.size() - 8), kApiCap, std::nullopt, "incorrect data check"},
      {"FlippedBody", Flipped(plain, 12), kApiCap, std::nullopt, "corrupt gzip data"},
      {"WrongLength", Flipped(plain, plain.size() - 4), kApiCap, std::nullopt, "incorrect length check"},
      {"BadMethod", Flipped(plain, 2), kApiCap, std::nullopt, "corrupt gzip data"},
      {"Empty", "", kApiCap, std::nullopt, "empty data"},
      {"PlainText", hello, kApiCap, std::nullopt, "not gzip data"},
      {"OneMagicByte", "\x1f", kApiCap, std::nullopt, "not gzip data"},
      {"ZlibNotGzip", zlibStream, kApiCap, std::nullopt, "not gzip data"},
      {"GarbageAfterTheMember", plain + "junk", kApiCap, std::nullopt, "bytes after the gzip data"},
      {"ZeroPaddingAfterTheMember", plain + std::string(4, '\0'), kApiCap, std::nullopt, "bytes after"},
      {"OneByteAfterTheMember", plain + "\x1f", kApiCap, std::nullopt, "bytes after"},
      {"BrokenSecondHeader", plain + "\x1f\x8bjunk and more junk", kApiCap, std::nullopt, "corrupt gzip data"},
  };
  return cases;
}

// Failures name the case, not its bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class GzipCase : public testing::TestWithParam<Case> {};

TEST_P(GzipCase, GivesTheWholeTextOrAReason) {
  const Case& c = GetParam();
  std::string error;
  const auto text = eng::Gzip::Gunzip(c.data, c.cap, error);
  if (c.text) {
    ASSERT_TRUE(text) << error;
    EXPECT_EQ(*text, *c.text);
    EXPECT_EQ(error, "");
  } else {
    EXPECT_FALSE(text) << "gave " << text->size() << " bytes";
    // Looks for a part of the message, so a row needs only the words that tell its failure from
    // others.
    EXPECT_NE(error.find(c.reason), std::string::npos) << "reason: " << error;
  }
}

// The names become part of the test names, where gtest allows no spaces or punctuation; a new row
// has to keep to letters and digits.
INSTANTIATE_TEST_SUITE_P(Gzip, GzipCase, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& param) { return param.param.name; });

TEST(Gzip, TheTextNeverReservesMoreThanTheCap) {
  // 307201 bytes is no power of two, so a buffer grown by doubling from one would end up above the
  // cap.
  const std::string noise = Noise(300 * 1024 + 1);
  std::string error;
  const auto text = eng::Gzip::Gunzip(Member(noise), noise.size(), error);
  ASSERT_TRUE(text) << error;
  EXPECT_LE(text->capacity(), noise.size());
}

TEST(Gzip, ZeroMembersAreValidGzip) {
  std::string error;
  // Shows that the hand-made header, CRC and length are right; the bomb below is given up at the
  // cap, before its trailer could matter.
  const auto text = eng::Gzip::Gunzip(ZeroMember(8), 8 * kMiB, error);
  ASSERT_TRUE(text) << error;
  EXPECT_EQ(*text, std::string(8 * kMiB, '\0'));
}

TEST(Gzip, ABombOfOneGibFailsOnTheCap) {
  const std::string bomb = ZeroMember(1024);
  // The packed data is itself smaller than the cap, so only the unpacked size can trip it.
  ASSERT_LT(bomb.size(), 4 * kMiB);
  std::string error;
  const auto text = eng::Gzip::Gunzip(bomb, kApiCap, error);
  EXPECT_FALSE(text);
  EXPECT_EQ(error, "gzip text is larger than " + std::to_string(kApiCap) + " bytes");
}

TEST(Gzip, ABombOfManyMembersFailsOnTheCap) {
  // A single member unpacks to 1 MiB and fits under the cap, so the total has to be counted across
  // members: four fill the 4 MiB and the fifth goes over.
  const std::string member = Member(std::string(kMiB, '\0'));
  std::string bomb;
  for (int i = 0; i < 1024; ++i) bomb += member;
  std::string error;
  EXPECT_FALSE(eng::Gzip::Gunzip(bomb, kApiCap, error));
  EXPECT_NE(error.find("larger than"), std::string::npos) << error;
}

}  // namespace
