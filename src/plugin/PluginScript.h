#pragma once
// How the desktop plug-in behaves: per call a knob (delay, never answer, empty
// value, answer twice) and per ad network how it initialises and how its ad
// units load and show. Read from the "plugin" member of the configuration
// file; tests set it through DesktopPlugin.
//
//   "plugin": {
//     "calls": {"GetClientID": {"delay": 0.2, "never": false, "empty": false, "twice": false}},
//     "networks": {"_ADMOB": {"init": "granted|refused|never", "message": "",
//                             "loads": ["fill", "nofill", "error", "notinit"],
//                             "show": "close|fail|noclose", "showSeconds": 5, "late": false}},
//     "camera": 0
//   }

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace desktop {

struct CallKnob {
  double delay = 0.1;  // seconds of game time before the answer
  bool never = false;  // no answer at all
  bool empty = false;  // the answer's text (id, referrer, message) is empty
  bool twice = false;  // the answer comes twice
};

enum class InitAnswer { Granted, Refused, Never };
enum class LoadAnswer { Fill, NoFill, NetworkError, NotInitialised };
enum class ShowAnswer { Close, Fail, NeverClose };

struct NetworkScript {
  InitAnswer init = InitAnswer::Granted;
  std::string message;                              // the init answer's warning; empty: none
  std::vector<LoadAnswer> loads{LoadAnswer::Fill};  // taken in turn, load after load
  ShowAnswer show = ShowAnswer::Close;
  double showSeconds = 5;  // how long a full-screen ad stays before it closes
  bool late = false;       // answers still come after Destroy
};

struct PluginScript {
  std::map<std::string, CallKnob> calls;          // by call name
  std::map<std::string, NetworkScript> networks;  // by the network's enumerator name ("_ADMOB")
  int32_t camera = 0;                             // the camera check's answer (0 = yes)

  CallKnob Knob(const std::string& call) const;
  NetworkScript Network(const std::string& name) const;

  // The "plugin" member of `configFile`; a file without one, or one that is not
  // JSON (the configuration reports that), gives the defaults. A fault in the
  // member is logged with where it is and gives the defaults.
  static PluginScript Load(const std::filesystem::path& configFile);
  static std::optional<PluginScript> Parse(const std::string& json, std::string& error);
};

}  // namespace desktop
