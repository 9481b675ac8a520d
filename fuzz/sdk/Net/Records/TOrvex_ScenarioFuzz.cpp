// The scenario answer with its queues, rules and creatives: any text reads or
// is refused leaving the record as it was, and a scenario that reads, written
// back out, reads again to the same values.
#include <cstdint>

#include "FuzzCheck.h"
#include "engine/net/RecordWriter.h"
#include "sdk/Net/Records/TOrvex_Scenario.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const TOrvex_Scenario start{{{7, {TRules{}}}}};
  TOrvex_Scenario scenario = start;
  eng::RecordStatus status = TOrvex_Scenario::Read(fuzz::Text(data, size), scenario);
  if (!status) {
    fuzz::Check(!status.error.empty(), "a refused text says why");
    fuzz::Check(scenario == start, "a refused text leaves the record as it was");
    return 0;
  }
  TOrvex_Scenario fresh;
  fuzz::Check(TOrvex_Scenario::Read(fuzz::Text(data, size), fresh).ok, "a text that reads, reads again");
  const std::string written = eng::RecordWriter::Write(fresh);
  TOrvex_Scenario again;
  fuzz::Check(TOrvex_Scenario::Read(written, again).ok, "a written scenario reads");
  fuzz::Check(again == fresh, "a written scenario reads to the same values");
  return 0;
}
