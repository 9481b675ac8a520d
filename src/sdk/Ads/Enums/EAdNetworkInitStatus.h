/*
 * Tracks a network's initialisation, which waits until SetStatus records the answer as inited or
 * rejected. A later call overwrites the earlier answer, but none leads back to waiting.
 */
#pragma once
// Where a network's initialisation through the plug-in stands.

#include <cstdint>

struct EAdNetworkInitStatus {
  enum E : int32_t { _WAITING_ANSWER = 0, _REJECTED = 1, _INITED = 2 };
};

class AdNetworkInitStatus {
 public:
  EAdNetworkInitStatus::E _eAdNetworkInitStatus() const { return me_adNetworkInitStatus; }
  void SetStatus(bool permission) {
    me_adNetworkInitStatus = permission ? EAdNetworkInitStatus::_INITED : EAdNetworkInitStatus::_REJECTED;
  }

 private:
  EAdNetworkInitStatus::E me_adNetworkInitStatus = EAdNetworkInitStatus::_WAITING_ANSWER;
};
