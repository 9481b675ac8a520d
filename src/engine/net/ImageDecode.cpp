/*
 * Turns picture bytes into a texture in steps that may each refuse: the header is read and its
 * size checked, SDL_image decodes in the format the header showed, and the surface becomes a
 * texture. ImageDownload runs this inside its transfer's callback, so the texture or the error is
 * set before done() turns true.
 */
#include "engine/net/ImageDecode.h"

#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/core/Secrets.h"
#include "engine/net/ImageHeader.h"

namespace eng {
namespace {

HttpRequest PictureRequest(const std::string& url) {
  HttpRequest r;
  r.url = url;
  r.maxBytes = kPictureBodyCap;
  return r;
}

}  // namespace

std::shared_ptr<Texture> DecodeImage(std::string_view bytes, std::string& error, const std::string& name) {
  std::optional<ImageHeader> header = ImageHeader::Read(bytes, error);
  if (!header) return nullptr;
  if (header->width > kMaxImageSide || header->height > kMaxImageSide) {
    error = Log::Cat("the picture declares ", header->width, "x", header->height, " pixels, more than ", kMaxImageSide,
                     " on a side");
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  // Decoded as what the header said: another decoder never sees bytes it was not checked for.
  const char* type = header->kind == ImageHeader::Kind::Png ? "PNG" : "JPG";
  // The 1 lets SDL_image close `rw`, on failure too.
  SDL_Surface* surface = rw ? IMG_LoadTyped_RW(rw, 1, type) : nullptr;
  // The size limit was checked on the header alone, so a surface of another size is not accepted.
  if (!surface || surface->w != header->width || surface->h != header->height) {
    error = surface ? "the decoded size differs from the header's" : std::string("cannot decode: ") + IMG_GetError();
    SDL_FreeSurface(surface);
    return nullptr;
  }
  std::shared_ptr<Texture> texture = Texture::FromSurface(surface, name);
  SDL_FreeSurface(surface);
  if (!texture) error = "cannot make a texture of the picture";
  return texture;
}

ImageDownload::ImageDownload(const std::string& url, HttpClient& client)
    : transfer_(
          PictureRequest(url),
          [this, name = Secrets::Redact(HttpClient::PathOf(url))](HttpResult& r) {
            // A failed request, such as a 404, keeps its body out of the decoder.
            if (!r.ok) {
              error_ = r.error;
              return;
            }
            texture_ = DecodeImage(r.body, error_, name);
            if (!texture_) Log::Warning("picture " + name + " refused: " + error_);
          },
          client) {}

}  // namespace eng
