/*
 * Reads the init answer into a local record and passes its parts to their own Apply methods.
 */
#include "sdk/Net/Records/TOrvex_Init.h"

#include "engine/net/RecordReader.h"

bool TOrvex_Init::Parse(std::string_view _json) {
  TOrvex_Init init;
  if (!eng::RecordReader::Parse(_json, init, "TOrvex_Init")) return false;
  init.Apply();
  return true;
}

void TOrvex_Init::Apply() const {
  if (!E.empty()) return;
  if (R) R->Apply();
  if (G) G->Apply();
  if (A) A->Apply();
}
