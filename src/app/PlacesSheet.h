#pragma once
// `toothyzoo --places FILE.png`: a contact sheet of where the treatments put
// things on each patient. One cell per patient: its open mouth with the
// problems of every scenario placed at once (each hit area outlined, in the
// colour of its kind), and beside it the scan picture with its hidden spot
// and the close-up frame with the spray's germs. Built from the real scene
// and its data, drawn offscreen and saved.

#include <string>

namespace app {

// Returns the process exit code.
int SavePlacesSheet(const std::string& file);

}  // namespace app
