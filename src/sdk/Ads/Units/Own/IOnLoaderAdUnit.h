#pragma once
// What an own-network ad view reads back from the loader that downloaded its
// creative. A picture the creative has not got, or that is not loaded, is nullptr.

#include <memory>
#include <string>

#include "engine/render/Texture.h"

class IOnLoaderAdUnit {
 public:
  virtual ~IOnLoaderAdUnit() = default;
  virtual const std::string& GetTitle() const = 0;
  virtual const std::string& GetDescription() const = 0;
  virtual std::shared_ptr<eng::Texture> GetIcon() const = 0;
  // The large picture.
  virtual std::shared_ptr<eng::Texture> GetScreen() const = 0;
  // The picture-only banner's picture (a banner creative without an icon).
  virtual std::shared_ptr<eng::Texture> GetScreenOnly() const = 0;
  // The reward's video bytes.
  virtual std::shared_ptr<const std::string> GetVideoClip() const = 0;
};
