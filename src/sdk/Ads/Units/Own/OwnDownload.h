#pragma once
// One picture of a creative on its way, as a routine of the backend client's
// host. Its handler hears once: with the texture, or with nullptr when the
// download failed (the HTTP client's time-outs end one that hangs). Cancelling
// it, starting another or destroying it stops the download, and the handler of
// the stopped one is never called.

#include <cstdint>
#include <string>

#include "engine/core/Routine.h"
#include "sdk/Net/NetDelegates.h"

class OwnDownload {
 public:
  OwnDownload() = default;
  OwnDownload(const OwnDownload&) = delete;
  OwnDownload& operator=(const OwnDownload&) = delete;
  ~OwnDownload() { Cancel(); }

  // Without a backend client the handler hears nullptr at once.
  void Start(const std::string& url, Dl_OnLoadTexture onLoad);
  void Cancel();
  bool running() const { return !m_name.empty(); }

 private:
  eng::Routine IERun(std::string url, Dl_OnLoadTexture onLoad);

  std::string m_name;  // of the running routine; empty when none runs
  static inline uint64_t s_serial = 0;
};
