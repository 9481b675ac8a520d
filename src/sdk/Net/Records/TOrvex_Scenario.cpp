/*
 * Reads scenario text through the record reader and returns its status unchanged.
 */
#include "sdk/Net/Records/TOrvex_Scenario.h"

eng::RecordStatus TOrvex_Scenario::Read(std::string_view _json, TOrvex_Scenario& scenario) {
  return eng::RecordReader::Parse(_json, scenario, "TOrvex_Scenario");
}
