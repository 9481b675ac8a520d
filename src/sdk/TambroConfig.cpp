#include "sdk/TambroConfig.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Secrets.h"
#include "engine/net/HttpClient.h"
#include "engine/net/RecordReader.h"

namespace {

using nlohmann::json;

TambroConfig& Current() {
  static TambroConfig config;
  return config;
}

std::string Unused(const std::filesystem::path& file) {
  return eng::Log::Cat("configuration ", file.string(), " not used, the game runs offline");
}

// The file's text, or why it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file, std::string& why) {
  std::error_code ec;
  if (std::filesystem::is_directory(file, ec)) {
    why = "it is a folder";
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  if (!in || in.bad()) {
    why = std::strerror(errno);
    return std::nullopt;
  }
  return text.str();
}

// The secrets as the file has them, of whatever type, so that no log line
// about a bad file (a token written as a number) shows one.
void RegisterSecrets(const json& doc) {
  if (!doc.is_object() || !doc.contains("VivuriDev")) return;
  const json& facade = doc["VivuriDev"];
  if (!facade.is_object()) return;
  for (const char* name : {"vivuriDevAccountId", "vivuriDevToken"}) {
    auto it = facade.find(name);
    if (it != facade.end()) eng::Secrets::Add(it->is_string() ? it->get<std::string>() : it->dump());
  }
}

// "line L, column C" of the 1-based byte `at` of `text`.
std::string Place(const std::string& text, size_t at) {
  size_t end = std::min(std::max<size_t>(at, 1), text.size() + 1) - 1, line = 1, lineStart = 0;
  for (size_t i = 0; i < end; ++i)
    if (text[i] == '\n') ++line, lineStart = i + 1;
  return eng::Log::Cat("line ", line, ", column ", end - lineStart + 1);
}

struct Range {
  const char* member;
  int32_t value, lo, hi;
};

// The enumerations' and the period's ranges, and the shapes of the addresses;
// empty when all hold.
std::string Check(const TambroConfig& c) {
  const VivuriDevSettings& f = c.facade;
  const Range ranges[] = {
      {"VivuriDev.contentRating", f.me_contentRating, EContentRating::_CHILDREN, EContentRating::_ADULT},
      {"VivuriDev.storeType", f.me_storeType, EStoreType::_GOOGLE_PLAY, EStoreType::_AMAZON},
      {"VivuriDev.bannerGravity", f.me_bannerGravity, EGravity::TOP, EGravity::BOTTOM_RIGHT},
      {"VivuriDev.interstitialPeriodShow", f.m_interstitialPeriodShow, 0, INT32_MAX},
  };
  for (const Range& r : ranges)
    if (r.value < r.lo || r.value > r.hi)
      return eng::Log::Cat(r.member, ": ", r.value, " is outside ", r.lo, " to ", r.hi);
  const BackendAddresses& b = c.backend;
  for (const auto& [name, address] : b.all())
    if (!address->empty() && !address->starts_with("https://") && !address->starts_with("http://"))
      return eng::Log::Cat("backend.", name, ": not an http or https address");
  if (!b.events.empty() && b.events.find(BackendAddresses::kShardPlaceholder) == std::string::npos)
    return eng::Log::Cat("backend.events: no shard placeholder \"", BackendAddresses::kShardPlaceholder, "\"");
  return "";
}

}  // namespace

std::filesystem::path TambroConfig::DefaultFile() { return eng::Resources::Root() / kFile; }

std::optional<TambroConfig> TambroConfig::Load(const std::filesystem::path& file) {
  std::string why;
  std::optional<std::string> text = ReadFile(file, why);
  if (!text) {
    eng::Log::Error(Unused(file) + ": cannot read it: " + why);
    return std::nullopt;
  }
  // Parsed here first so that a syntax error is reported by its place, never
  // by the text around it, which may be a secret.
  json doc;
  try {
    doc = json::parse(*text);
  } catch (const json::parse_error& e) {
    eng::Log::Error(Unused(file) + ": invalid JSON at " + Place(*text, e.byte));
    return std::nullopt;
  }
  RegisterSecrets(doc);
  TambroConfig config;
  if (!eng::RecordReader::Parse(*text, config, Unused(file))) return std::nullopt;
  if (std::string fault = Check(config); !fault.empty()) {
    eng::Log::Error(Unused(file) + ": " + fault);
    return std::nullopt;
  }
  return config;
}

bool TambroConfig::hasBackend() const {
  for (const auto& [name, address] : backend.all())
    if (!address->empty()) return true;
  return false;
}

void TambroConfig::Use(TambroConfig config) {
  Current() = std::move(config);
  eng::HttpOptions options;
  options.caFile = Current().net.caFile;
  options.allowHttp = Current().net.allowHttp;
  eng::HttpClient::Shared().Configure(options);
}
const TambroConfig& TambroConfig::_this() { return Current(); }
