#pragma once
// Problems that sit on a random tooth take it here: the tooth becomes the
// problem's c_zub and its parent.

class C_Problem;
class C_Zub;
namespace eng {
class Transform;
}

namespace tooth_placement {

// A free tooth for `problem`, its transform `trans` parented to it (local pose
// kept for the caller to set). Without a free tooth (logged) the problem
// stays where it is, still workable.
C_Zub* Take(C_Problem& problem, eng::Transform& trans);

}  // namespace tooth_placement
