/*
 * Keeps one state for the whole process and mirrors it to a JSON file. Open resets that state,
 * points it at the folder's file, reads it and settles the permission; after that each change is
 * made in memory, saved as a whole and traced. Before Open and after Close there is no file and no
 * permission, so channels can still be registered in memory while Schedule refuses.
 */
#include "engine/platform/LocalNotifications.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/automation/EventTrace.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

struct State {
  std::filesystem::path file;  // empty: kept in memory only
  NotificationPermission permission = NotificationPermission::Denied;
  bool requested = false;  // asked for under OnRequest (kept)
  bool granted = false;    // for this run: the user answers a request after the asking code went on
  int32_t lastId = 0;
  std::vector<NotificationChannel> channels;
  std::vector<ScheduledNotification> scheduled;
};

State& S() {
  static State s;
  return s;
}

// The operation's name goes in first and the caller's fields are laid over it, so a field called
// "op" would replace it.
void Trace(const std::string& op, EventTrace::Fields fields) {
  EventTrace::Fields line = {{"op", op}};
  for (auto it = fields.begin(); it != fields.end(); ++it) line[it.key()] = it.value();
  EventTrace::Emit("notification", line);
}

// The permission and the grant are left out on purpose: Open works them out again from its
// argument and the saved request. The keys must match those FromJson reads, since it throws on a
// missing one.
nlohmann::json ToJson(const State& s) {
  nlohmann::json j = {{"requested", s.requested}, {"lastId", s.lastId}};
  j["channels"] = nlohmann::json::array();
  for (const NotificationChannel& c : s.channels)
    j["channels"].push_back(
        {{"id", c.id}, {"name", c.name}, {"description", c.description}, {"importance", c.importance}});
  j["scheduled"] = nlohmann::json::array();
  for (const ScheduledNotification& n : s.scheduled)
    j["scheduled"].push_back(
        {{"id", n.id}, {"channel", n.channel}, {"due", n.due}, {"title", n.title}, {"text", n.text}});
  return j;
}

// Throws on a file of the wrong shape; the caller moves it aside.
void FromJson(const nlohmann::json& j, State& s) {
  // Fills s as it goes, so a throw halfway leaves it partly filled; Load clears that again.
  s.requested = j.at("requested").get<bool>();
  s.lastId = j.at("lastId").get<int32_t>();
  for (const auto& c : j.at("channels"))
    s.channels.push_back({c.at("id").get<std::string>(), c.at("name").get<std::string>(),
                          c.at("description").get<std::string>(), c.at("importance").get<int>()});
  for (const auto& n : j.at("scheduled"))
    s.scheduled.push_back({n.at("id").get<int32_t>(), n.at("channel").get<std::string>(), n.at("due").get<int64_t>(),
                           n.at("title").get<std::string>(), n.at("text").get<std::string>()});
}

void Load(State& s) {
  std::error_code ec;
  // No file yet is the normal first run: the defaults stay and nothing is logged.
  if (!std::filesystem::exists(s.file, ec)) return;
  std::ifstream in(s.file);
  std::stringstream text;
  text << in.rdbuf();
  try {
    FromJson(nlohmann::json::parse(text.str()), s);
  } catch (const std::exception& e) {
    // Undoes whatever FromJson had stored before it threw. The file path and permission stay, as
    // Open set them just before.
    s.requested = false;
    s.lastId = 0;
    s.channels.clear();
    s.scheduled.clear();
    // The bad file gets another name because the next Save would replace it. The += adds to the
    // file name itself, giving notifications.json.corrupt, where / would have made a path below
    // it.
    std::filesystem::path aside = s.file;
    aside += ".corrupt";
    std::filesystem::rename(s.file, aside, ec);
    Log::Error("notifications file " + s.file.string() + " is unreadable (" + e.what() + "); moved to " +
               aside.string() + ", starting with none scheduled");
  }
}

// Written whole to a side file and renamed over the old one, so a kill never leaves half a file.
void Save(const State& s) {
  // Without a folder opened there is nowhere to write, and the state lives in memory only.
  if (s.file.empty()) return;
  std::filesystem::path side = s.file;
  side += ".new";
  {
    // The inner block ends the stream's life, so the side file is closed before it is renamed.
    std::ofstream out(side, std::ios::trunc);
    out << ToJson(s).dump(1) << "\n";
    if (!out) {
      Log::Error("cannot write the notifications file " + side.string() + "; this run's changes stay in memory");
      return;
    }
  }
  std::error_code ec;
  std::filesystem::rename(side, s.file, ec);
  if (ec) Log::Error("cannot replace the notifications file " + s.file.string() + ": " + ec.message());
}

bool HasChannel(const State& s, const std::string& id) {
  return std::any_of(s.channels.begin(), s.channels.end(), [&](const NotificationChannel& c) { return c.id == id; });
}

}  // namespace

void LocalNotifications::Open(const std::filesystem::path& folder, NotificationPermission permission) {
  Close();
  State& s = S();
  s.file = folder / kFileName;
  s.permission = permission;
  Load(s);
  // Must follow Load, which brings in the saved request. Under OnRequest a first run gets false
  // here and keeps it; once the request is saved, the next Open gives true.
  s.granted = permission == NotificationPermission::Granted || (permission == NotificationPermission::OnRequest && s.requested);
}

// Assigning a fresh state also drops the path, so later changes cannot reach the old file, which
// stays on disk as last saved.
void LocalNotifications::Close() { S() = State{}; }

bool LocalNotifications::IsPermitted() { return S().granted; }

void LocalNotifications::RequestPermission() {
  State& s = S();
  // Only the first request under OnRequest counts and is saved. The grant is left alone, so the
  // trace shows asked true with granted false; a repeated request shows asked false.
  const bool asked = s.permission == NotificationPermission::OnRequest && !s.requested;
  if (asked) {
    s.requested = true;
    Save(s);
  }
  Trace("permission", {{"asked", asked}, {"granted", s.granted}});
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
  State& s = S();
  // Matching by id and replacing in place keeps ids unique and the channels in the order they were
  // first registered.
  auto it = std::find_if(s.channels.begin(), s.channels.end(),
                         [&](const NotificationChannel& c) { return c.id == channel.id; });
  if (it != s.channels.end())
    *it = channel;
  else
    s.channels.push_back(channel);
  Save(s);
  Trace("channel", {{"channel", channel.id}, {"name", channel.name}, {"importance", channel.importance}});
}

int32_t LocalNotifications::Schedule(const std::string& channel, const std::string& title, const std::string& text,
                                     int64_t dueUnix) {
  State& s = S();
  // Permission is checked first, so when both are lacking the log and trace name the permission.
  const char* refused = !IsPermitted() ? "there is no permission" : !HasChannel(s, channel) ? "no such channel" : nullptr;
  if (refused) {
    Log::Error("notification on channel \"" + channel + "\" not scheduled: " + refused);
    Trace("refused", {{"channel", channel}, {"why", refused}});
    return 0;
  }
  // Counting up before use makes the first id 1 and leaves 0 to mean refused. The counter is saved
  // and Cancel does not lower it: after 8 is cancelled the next id is 9, also in a later run.
  ScheduledNotification n{++s.lastId, channel, dueUnix, title, text};
  s.scheduled.push_back(n);
  Save(s);
  Trace("schedule", {{"id", n.id}, {"channel", channel}, {"due", dueUnix}, {"title", title}, {"text", text}});
  return n.id;
}

void LocalNotifications::Cancel(int32_t id) {
  State& s = S();
  // The file is rewritten only when something was removed, but the trace line is written either
  // way.
  const size_t removed = std::erase_if(s.scheduled, [id](const ScheduledNotification& n) { return n.id == id; });
  if (removed) Save(s);
  Trace("cancel", {{"id", id}, {"found", removed > 0}});
}

std::vector<NotificationChannel> LocalNotifications::Channels() { return S().channels; }
std::vector<ScheduledNotification> LocalNotifications::Scheduled() { return S().scheduled; }

}  // namespace eng
