// The rig reader: any text builds a tree (or nothing) in a world of its own,
// with sprites looked up in an empty resource tree.
#include <cstdint>
#include <filesystem>

#include "FuzzCheck.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Rig.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  auto empty = std::filesystem::temp_directory_path() / "tz-fuzz-rig";
  std::filesystem::create_directories(empty);
  eng::Resources::SetRoot(empty);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  eng::World world;
  eng::GameObject* root = eng::Rig::FromJson(fuzz::Text(data, size), "Fuzz/Rig");
  if (root) {
    fuzz::Check(root->name() == "Rig" && root->parent() == nullptr, "the root is named after the file");
    for (const auto& o : world.objects())
      fuzz::Check(o.get() == root || o->transform().IsChildOf(&root->transform()), "every part hangs on the root");
  }
  eng::Sprite::ClearCache();
  eng::Texture::ClearCache();
  return 0;
}
