#pragma once
// The ad inspector in a run: on a test configuration its record starts with
// the run, F10 opens its view, --ad-inspector opens it at start and
// --ad-inspector-dump writes its JSON at exit. Any other configuration
// refuses both flags with one error line; play goes on without them.

#include "app/CommandLine.h"

namespace app {

void StartAdInspector(const Options& options);
// Writes the dump if asked and allowed; false when it could not be written.
bool FinishAdInspector(const Options& options);

}  // namespace app
