/*
 * Checks which component callbacks run, when and in what order, and what survives a scene change.
 * Probe components write their Awake, Update and pause calls to one shared log, which the tests
 * clear and compare around each action. Scene loading is checked through the names that Find still
 * returns. The last test stands apart and covers the random number generator.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"

namespace {

// Shared by all probes, so the order of calls across different objects can be read from one list.
// SetUp clears it, since it outlives each test.
std::vector<std::string> g_log;

struct Probe : eng::Component {
  std::string tag;
  explicit Probe(std::string t) : tag(std::move(t)) {}
  void Awake() override {
    // Awake sees the whole built tree.
    g_log.push_back("awake:" + tag + ":" + std::to_string(gameObject().transform().childCount()));
  }
  void Update() override { g_log.push_back("update:" + tag); }
  void OnApplicationPause(bool p) override { g_log.push_back(std::string(p ? "pause:" : "resume:") + tag); }
};

class SceneTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    g_log.clear();
  }
};

// Disabling pb silences that component alone: c, a child of b, still updates. Deactivating the
// object b silences c as well.
TEST_F(SceneTest, UpdatesRunInCreationOrderForActiveEnabledComponentsOnly) {
  auto* a = Make("a");
  a->AddComponent<Probe>("a");
  auto* b = Make("b");
  auto* pb = b->AddComponent<Probe>("b");
  auto* c = Make("c", b);
  c->AddComponent<Probe>("c");
  g_log.clear();
  Step();
  EXPECT_EQ(g_log, (std::vector<std::string>{"update:a", "update:b", "update:c"}));
  g_log.clear();
  pb->enabled = false;
  a->SetActive(false);
  Step();
  EXPECT_EQ(g_log, (std::vector<std::string>{"update:c"}));
  g_log.clear();
  b->SetActive(false);  // hides c too
  engine->SetPaused(true);
  Step();
  EXPECT_TRUE(g_log.empty());
}

TEST_F(SceneTest, AwakeWaitsForFirstActivationAndForTheEndOfABuild) {
  auto* hidden = Make("hidden");
  hidden->SetActive(false);
  hidden->AddComponent<Probe>("h");
  EXPECT_TRUE(g_log.empty());
  hidden->SetActive(true);
  EXPECT_EQ(g_log, (std::vector<std::string>{"awake:h:0"}));

  g_log.clear();
  {
    // Awake is held back until this scope closes. By then the leaf is attached, so root logs a
    // child count of 1 and not 0.
    eng::World::BuildScope build(engine->world());
    auto* root = Make("root");
    root->AddComponent<Probe>("root");
    Make("leaf", root);  // added after the component: Awake must still see it
  }
  EXPECT_EQ(g_log, (std::vector<std::string>{"awake:root:1"}));
}

// y is inactive, so it hears neither the pause nor the resume.
TEST_F(SceneTest, PauseReachesComponentsOfActiveObjects) {
  Make("x")->AddComponent<Probe>("x");
  auto* y = Make("y");
  y->AddComponent<Probe>("y");
  y->SetActive(false);
  g_log.clear();
  engine->SetPaused(true);
  engine->SetPaused(true);  // no repeat
  engine->SetPaused(false);
  EXPECT_EQ(g_log, (std::vector<std::string>{"pause:x", "resume:x"}));
}

TEST_F(SceneTest, SceneLoadAtEndOfFrameKeepsOnlySurvivingObjects) {
  int built = 0;
  engine->scenes().RegisterScene(0, [&] { Make("scene0"); });
  engine->scenes().RegisterScene(1, [&] {
    ++built;
    Make("scene1");
  });
  engine->scenes().LoadSceneNow(0);
  auto* keep = Make("keep");
  Make("keptChild", keep);
  eng::GameObject::DontDestroyOnLoad(keep);
  auto* doomed = Make("doomed");
  // The counter is passed as a parameter and not captured: the lambda object is gone after this
  // statement, while the coroutine still uses n in the next frame. The start brings built to 1,
  // the resume to 2 and scene 1's builder to 3.
  doomed->StartRoutine("r", [](int& n) -> eng::Routine {
    ++n;
    co_await eng::NextFrame{};
    ++n;
  }(built));
  EXPECT_EQ(built, 1);

  eng::SceneManager::LoadScene(1);
  EXPECT_NE(eng::GameObject::Find("scene0"), nullptr);  // not yet: end of frame
  Step();                                               // the routine resumes in this frame, before the load
  EXPECT_EQ(built, 3);
  EXPECT_EQ(eng::GameObject::Find("scene0"), nullptr);
  EXPECT_EQ(eng::GameObject::Find("doomed"), nullptr);
  EXPECT_NE(eng::GameObject::Find("keep"), nullptr);
  EXPECT_NE(eng::GameObject::Find("keptChild"), nullptr);
  EXPECT_NE(eng::GameObject::Find("scene1"), nullptr);
  EXPECT_EQ(engine->scenes().activeSceneIndex(), 1);
  // keep, keptChild and scene1 are left.
  EXPECT_EQ(engine->world().objects().size(), 3u);
}

TEST(RandomTest, SeededSequencesRepeatAndIntegerRangesAreHalfOpen) {
  eng::Random::Seed(42);
  std::vector<int> a, b;
  for (int i = 0; i < 100; ++i) a.push_back(eng::Random::Range(0, 1000));
  eng::Random::Seed(42);
  for (int i = 0; i < 100; ++i) b.push_back(eng::Random::Range(0, 1000));
  EXPECT_EQ(a, b);

  int counts[3] = {0, 0, 0};
  for (int i = 0; i < 3000; ++i) {
    // The results are -1, 0 and 1, so v + 1 indexes counts from 0 to 2. The two asserts end the
    // test before a value outside that range could index past the array.
    int v = eng::Random::Range(-1, 2);
    ASSERT_GE(v, -1);
    ASSERT_LT(v, 2);
    ++counts[v + 1];
  }
  for (int c : counts) EXPECT_GT(c, 850);  // each third, roughly
  EXPECT_EQ(eng::Random::Range(5, 5), 5);
  for (int i = 0; i < 1000; ++i) {
    float f = eng::Random::Range(0.5f, 1.5f);
    ASSERT_GE(f, 0.5f);
    ASSERT_LE(f, 1.5f);
  }
}

}  // namespace
