/*
 * Runs one picture download as a named routine on the backend client's host, with m_name telling
 * whether it runs and which routine to stop.
 */
#include "sdk/Ads/Units/Own/OwnDownload.h"

#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "sdk/Net/NetDownloads.h"
#include "sdk/Net/NetRequest.h"

namespace {
eng::GameObject* Host() { return NetRequest::mc_this ? NetRequest::mc_this->host() : nullptr; }
}  // namespace

void OwnDownload::Start(const std::string& url, Dl_OnLoadTexture onLoad) {
  // Stops the earlier download first, so it ends even when no host is found below.
  Cancel();
  eng::GameObject* host = Host();
  if (!host) {
    eng::Log::Warning("SDK: no backend client to download " + url);
    if (onLoad) onLoad(nullptr);
    return;
  }
  // The serial is shared by all objects, so stopping by name on the common host cannot hit another
  // object's download.
  m_name = "IEOwnDownload#" + std::to_string(++s_serial);
  host->StartRoutine(m_name, IERun(url, std::move(onLoad)));
}

void OwnDownload::Cancel() {
  if (m_name.empty()) return;
  if (eng::GameObject* host = Host()) host->StopRoutine(m_name);
  m_name.clear();
}

// The handler may destroy this object: nothing of it is touched after the call.
eng::Routine OwnDownload::IERun(std::string url, Dl_OnLoadTexture onLoad) {
  std::shared_ptr<eng::Texture> texture;
  co_await NetDownloads::IELoadTexture(std::move(url),
                                       [&texture](std::shared_ptr<eng::Texture> t) { texture = std::move(t); });
  // Cleared before the handler runs: a Cancel, Start or destruction from inside it then finds no
  // name and does not stop the routine it is called from.
  m_name.clear();
  if (onLoad) onLoad(std::move(texture));
}
