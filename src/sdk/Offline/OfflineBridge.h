#pragma once
// Until the SDK centre exists, the stand-in starts the plug-in bridge as the
// centre's start-up will: the main-thread queue's dispatcher on the centre's
// object, the local store, the device information, then the bridge, which asks
// the plug-in for the client id. The backend client and the rules store are
// the centre's to start; without them the bridge's answers stop at the log.

namespace eng {
class GameObject;
}

class OfflineBridge {
 public:
  static void Start(eng::GameObject* centre);
};
