// The input script reader: any text gives a script whose entries are in time order.
#include <cmath>
#include <cstdint>

#include "FuzzCheck.h"
#include "engine/automation/InputScript.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  eng::InputScript script = eng::InputScript::Parse(fuzz::Text(data, size), "fuzz");
  double last = 0;
  for (const auto& e : script.entries()) {
    fuzz::Check(e.t >= last, "entries sorted by a time of 0 or more");
    last = e.t;
  }
  return 0;
}
