/*
 * Checks clip loading, source playback and the audio trace with tiny sound files that the fixture
 * writes to a temporary folder and makes the resource root. Apart from the dummy driver test, no
 * device is opened, so a source's position follows the game time added by Step. The trace mirror
 * collects event lines in `trace`, which tests clear before the action they want to observe. The
 * last test needs neither engine nor files and hands header bytes straight to the length readers.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundFile.h"
#include "engine/audio/SoundFiles.h"
#include "engine/automation/EventTrace.h"
#include "engine/core/Resources.h"

namespace {

namespace fs = std::filesystem;

class AudioTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The process id keeps test programs running side by side out of each other's folder; the
    // removal below clears what an earlier process with the same id may have left.
    root = fs::temp_directory_path() / ("tz_audio_" + std::to_string(::getpid()));
    fs::remove_all(root);
    test::WriteFile(root / "Sound/half.wav", test::WavBytes(0.5));
    test::WriteFile(root / "Sound/both.wav", test::WavBytes(0.25));
    // The Ogg lasts 132300 / 44100 = 3 seconds and the WAV of the same name 0.25, so the length of
    // the loaded clip tells which file was chosen.
    test::WriteFile(root / "Sound/both.ogg", test::OggBytes(44100 * 3, 44100));
    test::WriteFile(root / "Sound/broken.wav", "RIFF????WAVEjunk");
    // The resource root is shared by the whole process, so the old one is kept for TearDown to put
    // back.
    saved = eng::Resources::Root();
    eng::Resources::SetRoot(root);
    // Loaded clips are shared by name; without this a clip cached under another root could be
    // returned in place of the files just written.
    eng::AudioClip::ClearCache();
    eng::EventTrace::SetMirror([this](const std::string& line) { trace.push_back(line); });
  }
  void TearDown() override {
    // The mirror holds a pointer to this fixture, so it has to go before the fixture does.
    eng::EventTrace::SetMirror(nullptr);
    eng::AudioClip::ClearCache();
    eng::Resources::SetRoot(saved);
    fs::remove_all(root);
    EngineFixture::TearDown();
  }
  eng::AudioSource* Source(const char* name, const char* clip) {
    auto* s = Make(name)->AddComponent<eng::AudioSource>();
    s->setClip(eng::AudioClip::Load(clip));
    return s;
  }
  fs::path root, saved;
  std::vector<std::string> trace;
};

TEST_F(AudioTest, ClipsComeFromOggBeforeWavAndMissingOrBrokenFilesGiveNone) {
  auto both = eng::AudioClip::Load("Sound/both");
  ASSERT_TRUE(both);
  EXPECT_DOUBLE_EQ(both->length(), 3.0);
  // Compares the pointers: a second load of the same name returns the very same clip, not an equal
  // copy.
  EXPECT_EQ(eng::AudioClip::Load("Sound/both"), both);  // shared
  ASSERT_TRUE(eng::AudioClip::Load("Sound/half"));
  EXPECT_DOUBLE_EQ(eng::AudioClip::Load("Sound/half")->length(), 0.5);
  EXPECT_EQ(eng::AudioClip::Load("Sound/none"), nullptr);
  EXPECT_EQ(eng::AudioClip::Load("Sound/broken"), nullptr);
  EXPECT_EQ(eng::AudioClip::Load("../etc/passwd"), nullptr);
}

TEST_F(AudioTest, SilentSourceStopsPlayingWhenTheClipsLengthHasPassedInGameTime) {
  // The timings below hold only without a device, since an open one plays in real time.
  ASSERT_FALSE(eng::AudioDevice::open());
  auto* s = Source("fx", "Sound/half");
  Step(0.1f);
  s->Play();  // at game time 0.1: plays until 0.6
  EXPECT_TRUE(s->isPlaying());
  Steps(4, 0.1f);  // 0.5
  EXPECT_TRUE(s->isPlaying());
  // Game time is now 0.55, still short of the end at 0.6.
  Step(0.05f);
  EXPECT_TRUE(s->isPlaying());
  Step(0.06f);  // 0.61
  EXPECT_FALSE(s->isPlaying());
  // A long frame ends it too; Play starts over from the beginning.
  s->Play();
  // One frame of 2 seconds jumps far past the half-second clip, so the end must be noticed even
  // when no frame lands near it.
  Step(2.0f);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, PauseHoldsThePlaceAndStopOrANewClipEndsIt) {
  auto* s = Source("voice", "Sound/half");
  s->Play();
  Step(0.3f);
  s->Pause();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(s->isPaused());
  // Ten times the clip's length passes while paused; the position must still be 0.3 afterwards.
  Step(5.0f);
  s->UnPause();
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.3, 1e-6);
  // 0.3 + 0.15 = 0.45 is inside the half-second clip; the next 0.1 brings it to 0.55 and ends it.
  Step(0.15f);
  EXPECT_TRUE(s->isPlaying());
  Step(0.1f);
  EXPECT_FALSE(s->isPlaying());
  s->Play();
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  s->Play();
  // Changing the clip during playback stops the source; the new clip does not start by itself.
  s->setClip(eng::AudioClip::Load("Sound/both"));
  EXPECT_FALSE(s->isPlaying());
  // Pausing what does not play changes nothing.
  s->Pause();
  EXPECT_FALSE(s->isPaused());
}

TEST_F(AudioTest, LoopingPlaysUntilStoppedAndNoClipPlaysNothing) {
  auto* s = Source("loop", "Sound/half");
  s->loop = true;
  s->Play();
  // Ten frames of 0.5 make 5 seconds, exactly ten turns of the clip, so the position wraps back to
  // 0.
  Steps(10, 0.5f);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.0, 1e-4);  // whole turns
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  auto* empty = Make("empty")->AddComponent<eng::AudioSource>();
  empty->Play();
  EXPECT_FALSE(empty->isPlaying());
}

// Ways a source's object stops being active: itself, an ancestor, or moving under a hidden parent.
TEST_F(AudioTest, ASourceStopsWhenItsObjectIsDeactivatedAndStaysStopped) {
  // Each entry pairs a name for failure messages with a function that takes the source's object
  // and its parent.
  const std::vector<std::pair<const char*, std::function<void(eng::GameObject*, eng::GameObject*)>>> ways = {
      {"itself", [](eng::GameObject* source, eng::GameObject*) { source->SetActive(false); }},
      {"its parent", [](eng::GameObject*, eng::GameObject* parent) { parent->SetActive(false); }},
      {"moved under a hidden object",
       [this](eng::GameObject* source, eng::GameObject*) {
         eng::GameObject* hidden = Make("hidden");
         hidden->SetActive(false);
         source->SetParent(hidden);
       }},
  };
  for (const auto& [way, deactivate] : ways) {
    eng::GameObject* parent = Make("level");
    auto* s = Make("music", parent)->AddComponent<eng::AudioSource>();
    s->setClip(eng::AudioClip::Load("Sound/half"));
    s->loop = true;
    s->Play();
    Step();
    // Drops the line written by Play, so the one line expected below can only come from the
    // deactivation.
    trace.clear();
    deactivate(&s->gameObject(), parent);
    EXPECT_FALSE(s->isPlaying()) << way;
    ASSERT_EQ(trace.size(), 1u) << way;
    EXPECT_NE(trace[0].find(R"("op":"stop")"), std::string::npos) << way;
    parent->SetActive(true);
    s->gameObject().SetActive(true);
    Step();
    EXPECT_FALSE(s->isPlaying()) << way << ": coming back does not resume it";
    // Stopping keeps the clip assigned, so a later Play needs no new setClip.
    EXPECT_NE(s->clip(), nullptr) << way;
  }
  // A source that was not playing is left alone: no stop line.
  eng::GameObject* quiet = Make("quiet");
  quiet->AddComponent<eng::AudioSource>()->setClip(eng::AudioClip::Load("Sound/half"));
  trace.clear();
  quiet->SetActive(false);
  EXPECT_TRUE(trace.empty());
}

TEST_F(AudioTest, EveryCallGoesIntoTheTrace) {
  auto* s = Source("music", "Sound/half");
  // One default frame makes the frame number 1 and the time 1/60, written as 0.0167; no further
  // step follows, so the four lines differ only in their op.
  Step();
  s->Play();
  s->Pause();
  s->UnPause();
  s->Stop();
  std::vector<std::string> expected;
  for (const char* op : {"play", "pause", "unpause", "stop"})
    expected.push_back(std::string(R"({"f":1,"t":0.0167,"ev":"audio","source":"music","clip":"Sound/half","op":")") +
                       op + "\"}");
  EXPECT_EQ(trace, expected);
}

TEST_F(AudioTest, ADeviceOpenedOnTheDummyDriverPlaysAndStops) {
  // Set before Open, because SDL reads the variable when it initialises audio.
  setenv("SDL_AUDIODRIVER", "dummy", 1);  // never the machine's sound card
  ASSERT_TRUE(eng::AudioDevice::Open());
  auto* s = Source("device", "Sound/half");
  s->loop = true;  // the device plays in real time: a busy machine must not see the clip end
  s->Play();
  EXPECT_TRUE(s->isPlaying());
  s->Pause();
  EXPECT_FALSE(s->isPlaying());
  s->UnPause();
  EXPECT_TRUE(s->isPlaying());
  // The application's pause silences the device but keeps the sources' state.
  auto* paused = Source("paused", "Sound/half");
  paused->Play();
  paused->Pause();
  // Channel numbers start at 0 and a negative one means none, so both sources must own a channel
  // before the device can be asked about it.
  ASSERT_GE(s->channel(), 0);
  ASSERT_GE(paused->channel(), 0);
  EXPECT_FALSE(eng::AudioDevice::IsHeld(s->channel()));
  EXPECT_TRUE(eng::AudioDevice::IsHeld(paused->channel()));
  // Two separate reasons can hold a channel: its source's pause and the application's suspend.
  // Suspending holds the playing channel too, yet its source still reports that it is playing.
  eng::AudioDevice::Suspend(true);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_TRUE(eng::AudioDevice::IsHeld(s->channel()));
  EXPECT_TRUE(eng::AudioDevice::IsHeld(paused->channel()));
  paused->UnPause();  // waits for the application's resume
  EXPECT_TRUE(eng::AudioDevice::IsHeld(paused->channel()));
  // Paused again so that only the source's own pause is left to hold this channel once the suspend
  // is lifted.
  paused->Pause();
  eng::AudioDevice::Suspend(false);
  EXPECT_FALSE(eng::AudioDevice::IsHeld(s->channel()));
  EXPECT_TRUE(eng::AudioDevice::IsHeld(paused->channel()));  // its source paused it
  EXPECT_FALSE(paused->isPlaying());
  EXPECT_TRUE(s->isPlaying());
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  // The device outlives the fixture's engine unless it is closed, and the silent test requires
  // that none is open.
  eng::AudioDevice::Close();
  EXPECT_FALSE(eng::AudioDevice::open());
}

TEST(SoundFile, HeadersThatLieOrEndEarlyAreRefused) {
  std::string error;
  EXPECT_FALSE(eng::SoundFile::WavLength("RIFF", error));
  EXPECT_FALSE(eng::SoundFile::OggLength("OggS", error));
  // The stream is well formed except for its rate of 0, by which a sample count cannot be divided
  // to get seconds.
  std::string ogg = test::OggBytes(1000, 0);
  EXPECT_FALSE(eng::SoundFile::OggLength(ogg, error));
  EXPECT_EQ(error, "sample rate 0");
  // A cut-off WAV lasts as long as the samples it holds.
  std::string wav = test::WavBytes(1.0);
  // Keeps the 44 header bytes and 8000 of the 16000 data bytes the header announces: 4000 two-byte
  // samples at 8000 per second last 0.5 seconds.
  auto cut = eng::SoundFile::WavLength(std::string_view(wav).substr(0, 44 + 8000), error);
  ASSERT_TRUE(cut);
  EXPECT_DOUBLE_EQ(*cut, 0.5);
}

}  // namespace
