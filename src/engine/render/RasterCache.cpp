#include "engine/render/RasterCache.h"

#include <SDL_image.h>
#include <unistd.h>
#include <zstd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace eng {
namespace {

// The layout of a file: this header, then one zstd frame of the pixel rows.
// The format's version and the decoder's are part of the folder name, so files
// of another version are never read, neither as damaged ones nor as rasters
// another decoder would draw differently.
constexpr char kMagic[8] = {'T', 'Z', 'R', 'A', 'S', 'T', 'E', 'R'};
constexpr int kFormatVersion = 1;
constexpr int kMaxSide = 8192;
// Fast to write on a room's first frame; flat cartoon art still packs tightly.
constexpr int kLevel = 1;

struct Header {
  char magic[8];
  uint64_t source, sourceSize;
  uint32_t width, height, format, opaque;
  uint64_t payload;  // bytes of the zstd frame that follows
};
static_assert(sizeof(Header) == 48, "the header is written as it lies in memory");

bool KnownFormat(uint32_t format) {
  return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_ABGR8888 ||
         format == SDL_PIXELFORMAT_RGBA8888 || format == SDL_PIXELFORMAT_BGRA8888;
}

std::filesystem::path& FolderRef() {
  static std::filesystem::path folder;
  return folder;
}

// Each damaged file and each failing folder is reported once, until it is written again.
std::set<std::string>& Reported() {
  static std::set<std::string> reported;
  return reported;
}
void ReportOnce(const std::string& what, const std::string& text) {
  if (Reported().insert(what).second) Log::Error(text);
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool ReadAll(const std::filesystem::path& file, std::vector<char>& out) {
  File f(std::fopen(file.c_str(), "rb"));
  if (!f) return false;
  std::error_code ec;
  uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec) return false;
  out.resize(size_t(size));
  return std::fread(out.data(), 1, out.size(), f.get()) == out.size();
}

// Why the file cannot be the raster for `key`; empty when it can.
std::string Check(const Header& h, const RasterCache::Key& key, size_t fileSize) {
  if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0) return "not a raster file";
  if (h.source != key.source || h.sourceSize != key.sourceSize) return "made from another source";
  // The decoder rounds a side to within a pixel of what was asked for.
  auto side = [](uint32_t stored, int asked) {
    return stored > 0 && stored <= uint32_t(std::min(asked, kMaxSide)) + 1;
  };
  if (!side(h.width, key.width) || !side(h.height, key.height)) return "a raster of another size";
  if (!KnownFormat(h.format)) return "unknown pixel format";
  if (h.payload != fileSize - sizeof(Header)) return "truncated";
  return {};
}

// The pixels of a 32-bit surface: rows of w * 4 bytes, packed.
SDL_Surface* Unpack(const void* frame, size_t size, const Header& h) {
  size_t bytes = size_t(h.width) * size_t(h.height) * 4;
  if (ZSTD_getFrameContentSize(frame, size) != bytes) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, int(h.width), int(h.height), 32, h.format);
  if (s && size_t(s->pitch) * size_t(s->h) == bytes && ZSTD_decompress(s->pixels, bytes, frame, size) == bytes)
    return s;
  SDL_FreeSurface(s);
  return nullptr;
}

std::vector<char> Pack(const SDL_Surface* s) {
  size_t row = size_t(s->w) * 4;
  std::vector<char> packed;
  const void* pixels = s->pixels;
  if (size_t(s->pitch) != row) {
    packed.resize(row * size_t(s->h));
    for (int y = 0; y < s->h; ++y)
      std::memcpy(packed.data() + size_t(y) * row, static_cast<const char*>(s->pixels) + size_t(y) * size_t(s->pitch),
                  row);
    pixels = packed.data();
  }
  size_t bytes = row * size_t(s->h);
  std::vector<char> frame(ZSTD_compressBound(bytes));
  std::unique_ptr<ZSTD_CCtx, size_t (*)(ZSTD_CCtx*)> ctx(ZSTD_createCCtx(), ZSTD_freeCCtx);
  if (!ctx) return {};
  ZSTD_CCtx_setParameter(ctx.get(), ZSTD_c_compressionLevel, kLevel);
  ZSTD_CCtx_setParameter(ctx.get(), ZSTD_c_checksumFlag, 1);  // the reader verifies every pixel
  size_t n = ZSTD_compress2(ctx.get(), frame.data(), frame.size(), pixels, bytes);
  if (ZSTD_isError(n)) return {};
  frame.resize(n);
  return frame;
}

// A name no other writer uses at the same time, in the file's own folder (rename stays atomic).
std::filesystem::path TemporaryName(const std::filesystem::path& file) {
  static uint64_t counter = 0;
  return file.string() + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
}

bool WriteFile(const std::filesystem::path& file, const Header& h, const std::vector<char>& frame, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  std::filesystem::path temporary = TemporaryName(file);
  File f(std::fopen(temporary.c_str(), "wb"));
  if (!f) {
    error = std::strerror(errno);
    return false;
  }
  bool ok =
      std::fwrite(&h, sizeof h, 1, f.get()) == 1 && std::fwrite(frame.data(), 1, frame.size(), f.get()) == frame.size();
  ok = (std::fclose(f.release()) == 0) && ok;
  // No fsync: a file torn by a crash fails its checks and is made again.
  if (ok) std::filesystem::rename(temporary, file, ec);
  if (!ok || ec) {
    error = ok ? ec.message() : std::string(std::strerror(errno));
    std::filesystem::remove(temporary, ec);
    return false;
  }
  return true;
}

}  // namespace

void RasterCache::SetFolder(std::filesystem::path folder) { FolderRef() = std::move(folder); }
const std::filesystem::path& RasterCache::Folder() { return FolderRef(); }

uint64_t RasterCache::Hash(std::string_view text) {
  // FNV-1a over 8-byte words with a final mix: a room's sources hash in well
  // under a millisecond, where byte by byte took several.
  constexpr uint64_t kPrime = 1099511628211ull;
  uint64_t h = 14695981039346656037ull ^ text.size();
  size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    uint64_t word;
    std::memcpy(&word, text.data() + i, 8);
    h = (h ^ word) * kPrime;
    h ^= h >> 32;
  }
  for (; i < text.size(); ++i) h = (h ^ static_cast<unsigned char>(text[i])) * kPrime;
  h ^= h >> 29;
  h *= 0xbf58476d1ce4e5b9ull;
  return h ^ (h >> 32);
}

std::filesystem::path RasterCache::HeightFolder(int screenHeight) {
  static const std::string versions = [] {
    const SDL_version* image = IMG_Linked_Version();
    return Log::Cat("rasters-", kFormatVersion, "-image", int(image->major), ".", int(image->minor), ".",
                    int(image->patch));
  }();
  return Folder() / versions / std::to_string(screenHeight);
}

std::filesystem::path RasterCache::FileOf(const Key& key) {
  char name[64];
  std::snprintf(name, sizeof name, "%016llx-%dx%d.raster", static_cast<unsigned long long>(key.source), key.width,
                key.height);
  return HeightFolder(key.screenHeight) / name;
}

SDL_Surface* RasterCache::Read(const Key& key, bool& opaque) {
  if (!enabled()) return nullptr;
  std::filesystem::path file = FileOf(key);
  std::vector<char> bytes;
  if (!ReadAll(file, bytes)) return nullptr;  // not made yet
  Header h{};
  std::string why = bytes.size() < sizeof h ? "truncated" : "";
  if (why.empty()) {
    std::memcpy(&h, bytes.data(), sizeof h);
    why = Check(h, key, bytes.size());
  }
  SDL_Surface* s = why.empty() ? Unpack(bytes.data() + sizeof h, bytes.size() - sizeof h, h) : nullptr;
  if (why.empty() && !s) why = "damaged pixels";
  if (!why.empty()) {
    SDL_FreeSurface(s);
    ReportOnce(file.string(), "raster cache: " + file.string() + " is unusable (" + why + "); rasterising again");
    return nullptr;
  }
  opaque = h.opaque != 0;
  return s;
}

void RasterCache::Write(const Key& key, const SDL_Surface* s, bool opaque) {
  if (!enabled() || !s || !KnownFormat(s->format->format)) return;
  std::vector<char> frame = Pack(s);
  Header h{};
  std::memcpy(h.magic, kMagic, sizeof kMagic);
  h.source = key.source;
  h.sourceSize = key.sourceSize;
  h.width = uint32_t(s->w);
  h.height = uint32_t(s->h);
  h.format = s->format->format;
  h.opaque = opaque ? 1 : 0;
  h.payload = frame.size();
  std::filesystem::path file = FileOf(key);
  std::string error = frame.empty() ? "cannot compress" : "";
  if (error.empty() && WriteFile(file, h, frame, error)) {
    Reported().erase(file.string());
    return;
  }
  ReportOnce(file.parent_path().string(), "raster cache: cannot write in " + file.parent_path().string() + " (" +
                                              error + "); rasters stay in memory");
}

}  // namespace eng
