#pragma once
// The own network's downloads as routines: a picture decoded into a texture,
// a video's bytes. Stopping the routine cancels the download.

#include <string>

#include "engine/core/Routine.h"
#include "sdk/Net/NetDelegates.h"

class NetDownloads {
 public:
  // The texture comes one frame after the download has ended.
  static eng::Routine IELoadTexture(std::string url, Dl_OnLoadTexture onLoad);
  static eng::Routine IELoadVideo(std::string url, Dl_OnLoadVideo onLoad);
};
