#pragma once
// Figures built from "<path>.rig.json":
//   {"parts":[{"name":"Head","parent":"Body","sprite":"Game/..","pos":[x,y],
//              "z":0,"rot":0,"scale":[1,1],"order":3}]}
// Parts form a tree of objects with sprite renderers (sprite null: an empty
// joint); positions are relative to the parent part; "parent":"" hangs the
// part on the root. Smaller z is nearer; order is the sorting order.

#include <string>

namespace eng {

class GameObject;

class Rig {
 public:
  // The root object (named after the file), under `parent`; nullptr when the
  // file is missing or not a rig. A broken part is reported and skipped.
  static GameObject* Build(const std::string& path, GameObject* parent = nullptr);
  // The same from the text of a rig file; `path` names the root and the log lines.
  static GameObject* FromJson(const std::string& json, const std::string& path, GameObject* parent = nullptr);
};

}  // namespace eng
