/*
 * Feeds JSON text to PluginScript::Parse and checks its outcomes: a script with every value read,
 * the defaults, or no script and an error. Names that a script leaves out are looked up as well,
 * since Knob and Network must answer for them too.
 */
#include <gtest/gtest.h>

#include "plugin/PluginScript.h"

namespace {

TEST(PluginScriptTest, AFullScriptIsRead) {
  std::string error;
  // The words map to enum values, for instance "error" to NetworkError and "noclose" to
  // NeverClose. The VivuriDev member beside "plugin" must not disturb the reading.
  auto script = desktop::PluginScript::Parse(R"({"VivuriDev": {}, "plugin": {
      "calls": {"GetClientID": {"delay": 2.5, "never": true, "empty": true, "twice": true}},
      "networks": {"_ADMOB": {"init": "refused", "message": "m", "loads": ["nofill", "error", "notinit", "fill"],
                              "show": "noclose", "showSeconds": 3, "late": true}},
      "camera": 2}})",
                                             error);
  ASSERT_TRUE(script) << error;
  desktop::CallKnob k = script->Knob("GetClientID");
  EXPECT_EQ(k.delay, 2.5);
  EXPECT_TRUE(k.never && k.empty && k.twice);
  // "Load" is not in the script, so the knob must equal a default one; _FACEBOOK below is missing
  // in the same way and counts as granted.
  EXPECT_EQ(script->Knob("Load").delay, desktop::CallKnob{}.delay);
  desktop::NetworkScript n = script->Network("_ADMOB");
  EXPECT_EQ(n.init, desktop::InitAnswer::Refused);
  EXPECT_EQ(n.message, "m");
  EXPECT_EQ(n.loads,
            (std::vector<desktop::LoadAnswer>{desktop::LoadAnswer::NoFill, desktop::LoadAnswer::NetworkError,
                                              desktop::LoadAnswer::NotInitialised, desktop::LoadAnswer::Fill}));
  EXPECT_EQ(n.show, desktop::ShowAnswer::NeverClose);
  EXPECT_EQ(n.showSeconds, 3);
  EXPECT_TRUE(n.late);
  EXPECT_EQ(script->Network("_FACEBOOK").init, desktop::InitAnswer::Granted);
  EXPECT_EQ(script->camera, 2);
}

TEST(PluginScriptTest, AFileWithoutAPluginMemberGivesTheDefaults) {
  std::string error;
  auto script = desktop::PluginScript::Parse(R"({"VivuriDev": {"isAdmob": true}})", error);
  // Stops the test here on failure, because the next line reads the script.
  ASSERT_TRUE(script);
  EXPECT_TRUE(script->calls.empty() && script->networks.empty());
}

struct BadCase {
  const char* json;
  const char* error;
};

class BadScriptTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadScriptTest, IsRefusedNamingWhere) {
  std::string error;
  EXPECT_FALSE(desktop::PluginScript::Parse(GetParam().json, error));
  // Only a part of the message is looked for, so the text around it may change.
  EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

// An error gives the path from "plugin" down to the faulty member. A bad word inside a list is
// reported under the list's name with the word itself, and an empty "loads" is refused rather than
// taken as the default.
INSTANTIATE_TEST_SUITE_P(
    Faults, BadScriptTest,
    ::testing::Values(
        BadCase{"{", "not JSON"}, BadCase{R"({"plugin": 3})", "plugin is not an object"},
        BadCase{R"({"plugin": {"calls": {"Load": {"delay": "soon"}}}})", "plugin.calls.Load.delay has the wrong type"},
        BadCase{R"({"plugin": {"calls": {"Load": {"delay": -1}}}})", "plugin.calls.Load.delay is negative"},
        BadCase{R"({"plugin": {"networks": {"_ADMOB": {"init": "maybe"}}}})",
                "plugin.networks._ADMOB.init has the unknown value \"maybe\""},
        BadCase{R"({"plugin": {"networks": {"_ADMOB": {"loads": []}}}})", "plugin.networks._ADMOB.loads is empty"},
        BadCase{R"({"plugin": {"networks": {"_ADMOB": {"loads": ["fill", "boom"]}}}})",
                "plugin.networks._ADMOB.loads has the unknown value \"boom\""}));

}  // namespace
