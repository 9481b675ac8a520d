/*
 * Reads the collector's answer into a count of records.
 */
#include "sdk/Net/Records/TEvents.h"

#include <algorithm>

#include "engine/net/RecordReader.h"
#include "sdk/Net/CrashReports.h"

int32_t TEvents::Parse(std::string_view _json) {
  TEvents events;
  eng::RecordStatus status = eng::RecordReader::Parse(_json, events, "TEvents");
  if (!status) {
    CrashReports::Error("TEvents", "Parse", "401", status.error);
    return 0;
  }
  // A Result of -2 gives 0, 5 stays 5.
  return std::max(events.Result, 0);
}
