/*
 * Each routine waits for one transfer, logs a warning if it failed, and then calls the handler
 * once, with nullptr on failure; a routine stopped midway calls nobody.
 */
#include "sdk/Net/NetDownloads.h"

#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/net/HttpTransfer.h"
#include "engine/net/ImageDecode.h"

eng::Routine NetDownloads::IELoadTexture(std::string url, Dl_OnLoadTexture onLoad) {
  eng::ImageDownload download(url);
  co_await download.Wait();
  if (!download.texture())
    eng::Log::Warning(eng::Log::Cat("SDK: picture ", eng::HttpClient::PathOf(url), " not loaded: ", download.error()));
  std::shared_ptr<eng::Texture> texture = download.texture();
  co_await eng::NextFrame{};
  if (onLoad) onLoad(std::move(texture));
}

eng::Routine NetDownloads::IELoadVideo(std::string url, Dl_OnLoadVideo onLoad) {
  eng::HttpRequest request;
  request.url = url;
  request.maxBytes = eng::kVideoBodyCap;
  // Declared before the transfer and so destroyed after it: the transfer's callback writes here
  // through a reference. It stays null unless the answer was ok.
  std::shared_ptr<const std::string> bytes;
  // The body moves out of the result as it arrives: a video may be tens of megabytes.
  eng::HttpTransfer transfer(std::move(request), [&bytes](eng::HttpResult& r) {
    if (r.ok) bytes = std::make_shared<const std::string>(std::move(r.body));
  });
  co_await transfer.Wait();
  if (!bytes)
    eng::Log::Warning(
        eng::Log::Cat("SDK: video ", eng::HttpClient::PathOf(url), " not loaded: ", transfer.result().error));
  if (onLoad) onLoad(std::move(bytes));
}
