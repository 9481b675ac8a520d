#pragma once
// Downloaded pictures into textures: PNG and JPEG decoded from memory through SDL_image,
// refused by the size their header declares before any decoding.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"
#include "engine/net/HttpTransfer.h"
#include "engine/render/Texture.h"

namespace eng {

inline constexpr int kMaxImageSide = 4096;

// The picture in `bytes` as a texture named `name`; nullptr and why in `error` for data that
// is not PNG or JPEG, declares more than kMaxImageSide pixels on a side, or does not decode.
std::shared_ptr<Texture> DecodeImage(std::string_view bytes, std::string& error, const std::string& name = "download");

// One picture download bound to its owner, like HttpTransfer: the picture body cap, then
// DecodeImage on the frame the answer arrives. Destroying it cancels the download.
class ImageDownload {
 public:
  explicit ImageDownload(const std::string& url, HttpClient& client = HttpClient::Shared());

  bool done() const { return transfer_.done(); }
  // Valid once done(): the texture, or nullptr and why.
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  const std::string& error() const { return error_; }
  Routine Wait() { return transfer_.Wait(); }

 private:
  std::shared_ptr<Texture> texture_;
  std::string error_;
  HttpTransfer transfer_;  // last: cancelled before the members its callback fills go
};

}  // namespace eng
