#pragma once
// Helpers shared by the fuzz programs.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

namespace fuzz {

// Log lines are part of what is fuzzed, but printing them would drown the run.
inline void Quiet() { eng::Log::SetLevel(eng::LogLevel::Off); }

// A broken promise of the reader: reported like a crash, so the input is kept.
inline void Check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "check failed: %s\n", what);
  std::abort();
}

inline std::string Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

}  // namespace fuzz
