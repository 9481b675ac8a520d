// Gunzip: any bytes give a text of at most the cap, or a reason; a text it gives,
// gzipped again, comes back as itself.
#include <zlib.h>

#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "engine/net/Gzip.h"

namespace {

// Both Gunzip calls share this limit of 1,048,576 bytes, so a text that passed the first also fits
// the second.
constexpr size_t kCap = 1024 * 1024;

std::string Gzipped(const std::string& text) {
  z_stream stream{};
  // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own
  // wrapper.
  fuzz::Check(deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY) == Z_OK,
              "deflate starts");
  // Asked after the init, the bound covers the gzip wrapper too, so one Z_FINISH call can end the
  // stream.
  std::string out(deflateBound(&stream, static_cast<uLong>(text.size())), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  stream.avail_in = static_cast<uInt>(text.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  fuzz::Check(deflate(&stream, Z_FINISH) == Z_STREAM_END, "deflate ends within its bound");
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  const auto text = eng::Gzip::Gunzip(fuzz::Text(data, size), kCap, error);
  fuzz::Check(text ? text->size() <= kCap : !error.empty(), "a text within the cap or a reason");
  if (!text) return 0;
  std::string again;
  // Texts are compared, not compressed bytes, since one text has many valid gzip encodings.
  const auto back = eng::Gzip::Gunzip(Gzipped(*text), kCap, again);
  fuzz::Check(back && *back == *text, "a text gzipped again comes back as itself");
  return 0;
}
