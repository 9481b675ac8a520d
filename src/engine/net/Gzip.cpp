#include "engine/net/Gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <array>
#include <climits>

namespace eng {
namespace {

constexpr int kGzipOnly = 16 + MAX_WBITS;  // a gzip header and trailer, never a bare zlib stream
constexpr size_t kChunk = 64 * 1024;

bool StartsMember(std::string_view data) {
  return data.size() >= 2 && static_cast<unsigned char>(data[0]) == 0x1f && static_cast<unsigned char>(data[1]) == 0x8b;
}

// One inflate stream, ended whatever way decoding leaves.
class Inflater {
 public:
  Inflater() { ok_ = inflateInit2(&stream_, kGzipOnly) == Z_OK; }
  ~Inflater() {
    if (ok_) inflateEnd(&stream_);
  }
  Inflater(const Inflater&) = delete;
  Inflater& operator=(const Inflater&) = delete;

  bool Ok() const { return ok_; }
  z_stream& Stream() { return stream_; }

 private:
  z_stream stream_{};
  bool ok_ = false;
};

// Grows `out` by `bytes` without ever reserving more than `cap`. The growth goes into a fresh
// string, as growing a string in place may double its capacity past the cap.
void Append(std::string& out, std::string_view bytes, size_t cap) {
  if (out.size() + bytes.size() > out.capacity()) {
    std::string grown;
    grown.reserve(std::min(cap, std::max(out.size() + bytes.size(), 2 * out.capacity())));
    grown.append(out);
    out.swap(grown);
  }
  out.append(bytes);
}

}  // namespace

std::optional<std::string> Gzip::Gunzip(std::string_view data, size_t cap, std::string& error) {
  if (!StartsMember(data)) {
    error = data.empty() ? "empty data is not gzip" : "not gzip data";
    return std::nullopt;
  }
  Inflater inflater;
  if (!inflater.Ok()) {
    error = "gzip: out of memory";
    return std::nullopt;
  }
  z_stream& stream = inflater.Stream();
  std::string out;
  std::array<char, kChunk> chunk{};
  size_t fed = 0;  // bytes of `data` handed to zlib so far
  while (true) {
    if (stream.avail_in == 0 && fed < data.size()) {
      const size_t size = std::min<size_t>(data.size() - fed, UINT_MAX);
      stream.next_in = reinterpret_cast<const Bytef*>(data.data() + fed);
      stream.avail_in = static_cast<uInt>(size);
      fed += size;
    }
    // At most one byte past the cap: enough to know the cap is exceeded.
    const size_t left = cap - out.size();
    const size_t room = left < kChunk ? left + 1 : kChunk;
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = static_cast<uInt>(room);
    const int status = inflate(&stream, Z_NO_FLUSH);
    const size_t produced = room - stream.avail_out;
    if (out.size() + produced > cap) {
      error = "gzip text is larger than " + std::to_string(cap) + " bytes";
      return std::nullopt;
    }
    Append(out, std::string_view(chunk.data(), produced), cap);
    if (status == Z_STREAM_END) {
      const std::string_view rest = data.substr(fed - stream.avail_in);
      if (rest.empty()) return out;
      if (!StartsMember(rest)) {
        error = "bytes after the gzip data";
        return std::nullopt;
      }
      inflateReset(&stream);
      continue;
    }
    if (status == Z_DATA_ERROR) {
      error = std::string("corrupt gzip data: ") + (stream.msg ? stream.msg : "unknown fault");
      return std::nullopt;
    }
    if (status == Z_MEM_ERROR) {
      error = "gzip: out of memory";
      return std::nullopt;
    }
    if (status != Z_OK && status != Z_BUF_ERROR) {
      error = "gzip: inflate failed (" + std::to_string(status) + ")";
      return std::nullopt;
    }
    if (stream.avail_in == 0 && fed == data.size() && stream.avail_out > 0) {
      error = "truncated gzip data";
      return std::nullopt;
    }
  }
}

}  // namespace eng
