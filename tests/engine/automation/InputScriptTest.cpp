/*
 * Checks that JSON lines of timed input are parsed, sorted and played into the engine at the right
 * frames. Parse turns text into entries and logs the lines it refuses; Play hands the entries to
 * the engine, and each Step then delivers those whose time has been reached. Results are read from
 * the touch list, the pause callback and the in-memory trace. Script positions are fractions of
 * the screen from its top left corner, so on this 1000 by 500 screen x 0.5 is pixel 500.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/InputFixture.h"
#include "engine/LogCapture.h"
#include "engine/automation/EventTrace.h"
#include "engine/automation/InputScript.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"

namespace {

// Records each pause callback in order, so a missing, repeated or swapped call shows in the list.
struct PauseProbe : eng::Component {
  std::vector<bool> calls;
  void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

class InputScriptTest : public test::InputFixture {
 protected:
  // Set in the constructor because the base SetUp passes these sizes to the screen before the test
  // body runs.
  InputScriptTest() {
    screenWidth = 1000;
    screenHeight = 500;
  }
};

TEST_F(InputScriptTest, BadLinesAreSkippedWithTheirNumberAndTheRestIsSortedByTime) {
  test::LogCapture errors;
  auto script = eng::InputScript::Parse(
      "{\"t\":2,\"type\":\"up\",\"finger\":1,\"x\":0.5,\"y\":0.5}\n"
      "not json\n"
      "\n"
      "{\"t\":1,\"type\":\"down\",\"finger\":1,\"x\":0.5,\"y\":0.5}\r\n"
      "{\"t\":1,\"type\":\"jump\"}\n"
      "{\"t\":-1,\"type\":\"quit\"}\n"
      "{\"t\":1,\"type\":\"move\",\"finger\":1,\"x\":\"left\",\"y\":0.5}\n"
      "{\"t\":1,\"type\":\"pause\"}\n",
      "s.jsonl");
  // Of eight lines, the first, fourth and last are kept. The blank third line is neither an entry
  // nor an error, but it still counts in the line numbers.
  ASSERT_EQ(script.entries().size(), 3u);
  EXPECT_EQ(script.entries()[0].op, eng::InputScript::Op::Down);
  EXPECT_EQ(script.entries()[1].op, eng::InputScript::Op::Pause);  // same time: file order
  EXPECT_EQ(script.entries()[2].op, eng::InputScript::Op::Up);
  ASSERT_EQ(errors.lines().size(), 4u);
  // rfind from position 0 matches only at the start of the line, so the file name and number must
  // come first.
  EXPECT_EQ(errors.lines()[0].rfind("s.jsonl:2: skipped", 0), 0u) << errors.lines()[0];
  EXPECT_EQ(errors.lines()[1].rfind("s.jsonl:5: skipped", 0), 0u) << errors.lines()[1];
  EXPECT_EQ(errors.lines()[3].rfind("s.jsonl:7: skipped", 0), 0u) << errors.lines()[3];
  EXPECT_FALSE(eng::InputScript::Load("/nonexistent/script.jsonl"));
}

TEST_F(InputScriptTest, ATapDragAndPauseArriveInTheFramesTheirTimesFallIn) {
  auto* probe = Make("probe")->AddComponent<PauseProbe>();
  eng::InputScript::Play(eng::InputScript::Parse(R"({"t":0.05,"type":"down","finger":2,"x":0.5,"y":0.5}
{"t":0.1,"type":"move","finger":2,"x":0.75,"y":0.25}
{"t":0.15,"type":"up","finger":2,"x":1.0,"y":0.0}
{"t":0.2,"type":"pause"}
{"t":0.25,"type":"resume"}
{"t":0.3,"type":"quit"})",
                                                 "s"),
                         *engine);
  std::vector<std::string> phases;
  // The script quits in frame 18; the limit of 20 ends the loop if the quit never arrives.
  for (int i = 0; i < 20 && !engine->quitRequested(); ++i) {
    Step();
    for (auto& t : eng::Input::touches())
      phases.push_back(std::to_string(eng::Time::frameCount()) + ":" + eng::ToString(t.phase));
  }
  // 1/60 s frames: 0.05 is reached in frame 3, 0.1 in 6, 0.15 in 9.
  EXPECT_EQ(phases, (std::vector<std::string>{"3:began", "4:stationary", "5:stationary", "6:moved", "7:stationary",
                                              "8:stationary", "9:ended"}));
  // One callback for the pause and one for the resume; frames spent paused add none.
  EXPECT_EQ(probe->calls, (std::vector<bool>{true, false}));
  EXPECT_TRUE(engine->quitRequested());
  EXPECT_EQ(eng::Time::frameCount(), 18);
  // Trace positions are measured from the screen's centre in units of half its height, with y
  // upwards: the lift at pixel (1000, 0) becomes (1000 - 500) / 250 = 2 and (250 - 0) / 250 = 1.
  // The move leaves no line, and the script's finger 2 is listed as 0.
  std::vector<std::string> expected{R"({"f":3,"t":0.05,"ev":"input","finger":0,"phase":"began","x":0.0,"y":0.0})",
                                    R"({"f":9,"t":0.15,"ev":"input","finger":0,"phase":"ended","x":2.0,"y":1.0})",
                                    R"({"f":12,"t":0.2,"ev":"pause","paused":true,"by":"script"})",
                                    R"({"f":15,"t":0.25,"ev":"pause","paused":false,"by":"script"})",
                                    R"({"f":18,"t":0.3,"ev":"quit","by":"script"})"};
  EXPECT_EQ(trace, expected);
}

TEST_F(InputScriptTest, PausingCancelsAHeldTouch) {
  // The press at 0 lands in frame 1. The pause at 0.02 is later than 1/60 and lands in frame 2.
  eng::InputScript::Play(eng::InputScript::Parse(R"({"t":0,"type":"down","x":0.1,"y":0.1}
{"t":0.02,"type":"pause"})",
                                                 "s"),
                         *engine);
  Step();
  EXPECT_EQ(eng::Input::GetTouch(0).phase, eng::TouchPhase::Began);
  Step();
  // A cancelled touch stays in the list for the frame that cancels it, so game code can see it
  // end.
  ASSERT_EQ(eng::Input::touchCount(), 1);
  EXPECT_EQ(eng::Input::GetTouch(0).phase, eng::TouchPhase::Cancelled);
  EXPECT_TRUE(engine->paused());
}

TEST_F(InputScriptTest, ACancelNeedsNoPositionAndEndsTheTouchWhereTheFingerIs) {
  auto script = eng::InputScript::Parse(R"({"t":0,"type":"down","finger":1,"x":0.1,"y":0.1}
{"t":0.02,"type":"move","finger":1,"x":0.5,"y":0.5}
{"t":0.04,"type":"cancel","finger":1}
{"t":0.05,"type":"cancel","finger":1,"x":0.5}
{"t":0.06,"type":"cancel","finger":1,"x":0.9,"y":0.9})",
                                        "s");
  ASSERT_EQ(script.entries().size(), 4u) << "a cancel with only x is an error";
  EXPECT_EQ(script.entries()[2].op, eng::InputScript::Op::Cancel);
  EXPECT_EQ(script.entries()[3].op, eng::InputScript::Op::Cancel);
  eng::InputScript::Play(std::move(script), *engine);
  std::vector<std::string> phases;
  // Six frames reach 0.1 seconds, past the last cancel at 0.06, so a stray second cancel would
  // show up.
  for (int i = 0; i < 6; ++i) {
    Step();
    for (auto& t : eng::Input::touches())
      phases.push_back(std::string(eng::ToString(t.phase)) + "@" + std::to_string(int(t.position.x)));
  }
  // 1/60 s frames: the move lands in frame 2, the cancel in frame 3; the
  // second cancel finds the finger gone.
  EXPECT_EQ(phases, (std::vector<std::string>{"began@100", "moved@500", "cancelled@500"}));
  ASSERT_FALSE(trace.empty());
  // The centre of the screen is 0, 0 in the trace. That is where the move left the finger, not the
  // 0.9, 0.9 named by the later cancel.
  EXPECT_NE(trace.back().find("\"phase\":\"cancelled\",\"x\":0.0,\"y\":0.0"), std::string::npos) << trace.back();
}

}  // namespace
