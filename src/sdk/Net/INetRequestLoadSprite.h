#pragma once
// Downloads of the own network's pictures and videos. Nothing is cached here;
// a failed download hands nullptr to its handler.

#include <string>

#include "engine/core/Math.h"
#include "sdk/Net/NetDelegates.h"

class INetRequestLoadSprite {
 public:
  virtual ~INetRequestLoadSprite() = default;
  virtual void LoadTexture(const std::string& _url, Dl_OnLoadTexture _onLoadTexture) = 0;
  // The whole texture, pivot in the middle.
  virtual void LoadSprite(const std::string& _url, float _pixelsPerUnit, Dl_OnLoadSprite _onLoadSprite) = 0;
  virtual void LoadSprite(const std::string& _url, float _pixelsPerUnit, eng::Vec2 _pivot,
                          Dl_OnLoadSprite _onLoadSprite) = 0;
  virtual void LoadVideo(const std::string& _urlVideo, Dl_OnLoadVideo _onLoadVideo) = 0;
};
