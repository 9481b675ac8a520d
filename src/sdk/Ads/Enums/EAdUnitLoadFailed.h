#pragma once
// Load failure codes as the plug-in reports them, and the SDK's own.

#include <cstdint>
#include <string>

struct EAdUnitLoadFailed {
  static constexpr int32_t _ERROR_CODE_INTERNAL_ERROR = 0;
  static constexpr int32_t _ERROR_CODE_INVALID_REQUEST = 1;
  static constexpr int32_t _ERROR_CODE_NETWORK_ERROR = 2;  // retried differently by the ad units
  static constexpr int32_t _ERROR_CODE_NO_FILL = 3;
  static constexpr int32_t _ERROR_AD_WAS_RELOADED_TOO_FREQUENTLY = 4;
  static constexpr int32_t _ERROR_SERVER = 5;
  static constexpr int32_t _ERROR_NOT_INITIALIZED = 6;
  static constexpr int32_t _ERROR_INITIALIZE_FAILED = 7;
  static constexpr int32_t _ERROR_INVALID_ARGUMENT = 8;
  static constexpr int32_t _ERROR_VIDEO_PLAYER_ERROR = 9;
  static constexpr int32_t _ERROR_INIT_SANITY_CHECK_FAIL = 10;
  static constexpr int32_t _ERROR_AD_BLOCKER_DETECTED = 11;
  static constexpr int32_t _ERROR_DEVICE_ID_ERROR = 12;
  static constexpr int32_t _ERROR_SHOW_ERROR = 13;
  static constexpr int32_t _ERROR_IS_LOCK_LOCAL = 233;
  static constexpr int32_t _ERROR = -99;
  // A load the ad unit refused itself, without asking anyone.
  static constexpr int32_t kRefusedByAdUnit = -9999;

  // The constant's name ("_ERROR_CODE_NO_FILL"); "" for a code that has none.
  static std::string ToString(int32_t code);
};
