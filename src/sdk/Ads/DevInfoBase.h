#pragma once
// What the device information holds until the plug-in has answered: no client
// id, and "-987" as the system version.

#include <cstdint>
#include <string>

struct DevInfoBase {
  std::string m_packageName;
  std::string m_storeType = "0";
  std::string m_gender = "O";
  int32_t m_yob = 0;
  int32_t m_clientType = 0;
  std::string m_clientId;
  std::string m_operating_system_version = "-987";
  std::string m_bundle_code;
};
