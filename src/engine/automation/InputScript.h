#pragma once
// An input script (--script FILE): JSON lines
//   {"t":1.5,"type":"down|move|up|cancel","finger":0,"x":0.25,"y":0.5}
// in normalised screen coordinates (0..1, y down; a cancel needs none: it ends
// the touch where the finger is), and {"t":9,"type":"quit"},
// {"t":3,"type":"pause|resume"}. Each entry is applied at the input phase of the
// first frame whose game time has reached its "t", through the same pointer
// path that fingers use.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Engine;

class InputScript {
 public:
  enum class Op { Down, Move, Up, Cancel, Quit, Pause, Resume };
  struct Entry {
    double t = 0;
    Op op = Op::Down;
    int finger = 0;
    Vec2 position;  // normalised, y down
  };

  // Lines that do not parse are skipped with a log line naming `source` and the line number.
  static InputScript Parse(std::string_view text, const std::string& source);
  // nullopt (and a log line) when the file cannot be read.
  static std::optional<InputScript> Load(const std::string& path);

  const std::vector<Entry>& entries() const { return entries_; }
  // Applies the entries due at game time `now`, in time order, each once.
  void ApplyDue(Engine& engine, double now);
  bool finished() const { return next_ >= entries_.size(); }

  // Plays the script into `engine`, from the input phase of every frame on.
  static void Play(InputScript script, Engine& engine);

 private:
  static std::optional<Entry> ParseLine(std::string_view line, std::string& error);
  void Apply(Engine& engine, const Entry& e);
  std::vector<Entry> entries_;
  size_t next_ = 0;
};

}  // namespace eng
