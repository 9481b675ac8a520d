/*
 * Pins the path, the way of sending and the gzip flag of each listed backend operation. The first
 * test walks a table of expected rows; the second takes values that stand for no operation.
 */
#include <gtest/gtest.h>

#include "sdk/Net/Commands.h"

namespace {

struct CommandCase {
  Commands::E command;
  const char* path;
  Commands::Dispatch dispatch;
  bool gzip;
};

using D = Commands::Dispatch;
// Only the first three rows have the gzip flag. _ORVEX_RESERVE has an empty path and is the one
// row sent as Mirror.
const CommandCase kCommands[] = {
    {Commands::_ORVEX_INIT, "/init", D::Direct, true},
    {Commands::_ORVEX_SCENARIO_GET, "/gs", D::Direct, true},
    {Commands::_ORVEX_RESERVE, "", D::Mirror, true},
    {Commands::_SESSION_TIME, "/session", D::Session, false},
    {Commands::_EVENT_INSTALL, "/install", D::Direct, false},
    {Commands::_EVENT_RATE_APP, "/ETRateApp", D::Direct, false},
    {Commands::_EVENT_ON_LOADED, "/ETAdLoaded", D::Queued, false},
    {Commands::_EVENT_LOAD_FAILED, "/ETLoadFailed", D::Queued, false},
    {Commands::_EVENT_SHOWING, "/ETShow", D::Queued, false},
    {Commands::_EVENT_SHOW_ERROR, "/ETShowError", D::Queued, false},
    {Commands::_EVENT_CLICK, "/ETClick", D::Queued, false},
    {Commands::_EVENT_REWARD, "/ETReward", D::Direct, false},
    {Commands::_CRASH_REPORT, "/report", D::Queued, false},
    {Commands::_EVENTS, "/events", D::Events, false},
};

TEST(CommandsTest, EachOperationHasItsPathDispatchAndEncoding) {
  for (const CommandCase& c : kCommands) {
    // Names the row in a failure, as all rows share the same three checks.
    SCOPED_TRACE(int(c.command));
    EXPECT_EQ(Commands::GetValue(c.command), c.path);
    EXPECT_EQ(Commands::GetDispatch(c.command), c.dispatch);
    EXPECT_EQ(Commands::IsGzip(c.command), c.gzip);
  }
}

TEST(CommandsTest, UnusedValuesHaveNoPath) {
  // An unknown value must give the empty text, not a neighbour's path.
  for (int value : {6, 7, 8, 9, 10, 19, -1})
    EXPECT_EQ(Commands::GetValue(static_cast<Commands::E>(value)), "") << value;
}

}  // namespace
