#pragma once
// Until the SDK centre exists, the stand-in starts the plug-in bridge as the
// centre's start-up will (its object carries the main-thread queue's
// dispatcher already): the local store, the device information, then the
// bridge, which asks the plug-in for the client id. The backend client and the rules store are
// the centre's to start; without them the bridge's answers stop at the log.

namespace eng {
class GameObject;
}

class OfflineBridge {
 public:
  static void Start(eng::GameObject* centre);
};
