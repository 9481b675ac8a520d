/*
 * Reads the installation's id from the data folder, or makes a new one and writes it there. A
 * failed write is logged and returned as an error beside a usable id.
 */
#include "plugin/ClientIdFile.h"

#include <algorithm>
#include <fstream>
#include <random>

#include "engine/core/Log.h"

namespace desktop {
namespace {

std::string NewId() {
  static const char* kHex = "0123456789abcdef";
  std::random_device bytes;
  std::string id(32, '0');
  for (char& c : id) c = kHex[bytes() % 16];
  return id;
}

}  // namespace

bool ClientIdFile::IsValid(const std::string& id) {
  // The length must match exactly, so even a trailing space or carriage return makes the id
  // invalid.
  return id.size() == 32 &&
         std::all_of(id.begin(), id.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

ClientIdFile::Result ClientIdFile::Read(const std::filesystem::path& dataFolder) {
  std::filesystem::path file = dataFolder / kFile;
  std::string id;
  if (std::ifstream in(file); in && std::getline(in, id) && IsValid(id)) return {id, ""};
  // A missing file or an empty first line leaves id empty and is replaced without an error line.
  if (!id.empty()) eng::Log::Error("desktop plug-in: " + file.string() + " holds no client id; making a new one");
  id = NewId();
  std::error_code ec;
  // The error code is not looked at, since a folder that could not be made shows up as a failed
  // write below.
  std::filesystem::create_directories(dataFolder, ec);
  std::ofstream out(file, std::ios::trunc);
  if (out << id << '\n') return {id, ""};
  std::string error = "cannot keep the client id in " + file.string() + "; it lasts for this run";
  eng::Log::Error("desktop plug-in: " + error);
  return {id, error};
}

}  // namespace desktop
