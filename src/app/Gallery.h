#pragma once
// `toothyzoo --gallery FILE.png`: a contact sheet of every sprite under the
// resource folder Game/, each fitted into a labelled cell of a grid, drawn
// offscreen and saved. Works with whatever art the tree holds.

#include <string>

namespace app {

// Returns the process exit code.
int SaveGallery(const std::string& file);

}  // namespace app
