#pragma once
// The client id of this installation: made once from random bytes and kept in
// the data folder. It names the installation, not the person or the device, so
// it is what a children's app may send (never an advertising id).

#include <filesystem>
#include <string>

namespace desktop {

class ClientIdFile {
 public:
  static constexpr const char* kFile = "plugin_client_id";
  struct Result {
    std::string id;
    std::string error;  // why the id could not be kept; empty when it is
  };
  // The stored id, or a new one that is stored; when the folder cannot be
  // written the new id lasts for this run, and `error` says so.
  static Result Read(const std::filesystem::path& dataFolder);
  static std::string Get(const std::filesystem::path& dataFolder) { return Read(dataFolder).id; }
  static bool IsValid(const std::string& id);  // 32 lower-case hex digits
};

}  // namespace desktop
