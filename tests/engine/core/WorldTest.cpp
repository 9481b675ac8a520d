/*
 * Checks that a destroyed object and its children vanish from Update and Find in the frame of the
 * destruction, and leave the world at its end. The parameterized test destroys one object of a
 * root > mid > leaf chain from inside another component's Update, then compares what Find saw
 * right then with what it and the update counts show after the step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/EngineFixture.h"

namespace {

// Counts into the test's own storage: a destroyed object's components are gone after the frame.
struct CountUpdates : eng::Component {
  // Must be set before the first step, as Update writes through it unchecked.
  int* updates = nullptr;
  void Update() override { ++*updates; }
};

// Destroys its target in its first Update, then records which names Find still sees.
struct DestroyOnUpdate : eng::Component {
  std::string target;
  std::vector<std::string> names;
  std::vector<std::string> found;
  void Update() override {
    // An emptied target marks the work as done, so later updates change nothing.
    if (target.empty()) return;
    eng::GameObject::Destroy(eng::GameObject::Find(target));
    target.clear();
    for (const std::string& n : names)
      if (eng::GameObject::Find(n)) found.push_back(n);
  }
};

struct DestroyCase {
  std::string target;
  std::vector<std::string> staying;  // of root > mid > leaf
};

// GoogleTest picks this up to print the parameter readably.
void PrintTo(const DestroyCase& c, std::ostream* os) { *os << "destroy " << c.target; }

class WorldDestroyTest : public test::EngineFixture, public ::testing::WithParamInterface<DestroyCase> {};

TEST_P(WorldDestroyTest, HidesTheObjectAndItsChildrenFromUpdateAndFindInTheSameFrame) {
  const std::vector<std::string> names = {"root", "mid", "leaf"};
  // Made first, so its Update runs before the others' in the same frame.
  auto* destroyer = Make("destroyer")->AddComponent<DestroyOnUpdate>();
  destroyer->target = GetParam().target;
  destroyer->names = names;
  // Sized in full up front: the components keep pointers to its elements, which growth would
  // invalidate.
  std::vector<int> updates(names.size(), 0);
  eng::GameObject* parent = nullptr;
  for (size_t i = 0; i < names.size(); ++i) {
    parent = Make(names[i].c_str(), parent);
    parent->AddComponent<CountUpdates>()->updates = &updates[i];
  }
  Step();
  EXPECT_EQ(destroyer->found, GetParam().staying);
  for (size_t i = 0; i < names.size(); ++i) {
    bool stays = std::find(GetParam().staying.begin(), GetParam().staying.end(), names[i]) != GetParam().staying.end();
    if (stays) {
      EXPECT_EQ(updates[i], 1) << names[i];
      EXPECT_NE(eng::GameObject::Find(names[i]), nullptr) << names[i];
    } else {
      EXPECT_EQ(updates[i], 0) << names[i];
      EXPECT_EQ(eng::GameObject::Find(names[i]), nullptr) << names[i];
    }
  }
}

// The target also serves as the test name's suffix, so it has to be unique and made of characters
// allowed there.
INSTANTIATE_TEST_SUITE_P(Targets, WorldDestroyTest,
                         ::testing::Values(DestroyCase{"root", {}}, DestroyCase{"mid", {"root"}},
                                           DestroyCase{"leaf", {"root", "mid"}}),
                         [](const ::testing::TestParamInfo<DestroyCase>& p) { return p.param.target; });

class WorldTest : public test::EngineFixture {};

// Destroy marks the child along with its parent at once. Moving it to the root afterwards does not
// take the mark away, and the step leaves the world empty.
TEST_F(WorldTest, AChildMovedOutFromUnderADestroyedObjectStillGoesAtTheEndOfTheFrame) {
  auto* parent = Make("parent");
  auto* child = Make("child", parent);
  eng::GameObject::Destroy(parent);
  child->SetParent(nullptr);
  EXPECT_TRUE(child->destroyed());
  Step();
  EXPECT_EQ(eng::GameObject::Find("child"), nullptr);
  EXPECT_TRUE(engine->world().objects().empty());
}

}  // namespace
