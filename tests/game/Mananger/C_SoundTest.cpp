/*
 * Checks how the game shares its audio sources: effects take one of two channels, while music,
 * loop and voice have one source each and their own rule for a request that finds it busy. Every
 * test starts in an open waiting room with all sources stopped and an empty trace. It then calls
 * the sound object directly and compares the clip on a source with the clip lists, or counts trace
 * lines. Settings go through the SDK double and take effect with UpdateChange.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "game/GameFixture.h"
#include "game/Mananger/C_Sound.h"

namespace {

class SoundTest : public test::GameFixture {
 protected:
  // The order matters: opening the room starts its music, the stop then takes the clips off, and
  // clearing last removes the lines both have written.
  void SetUp() override {
    GameFixture::SetUp();
    OpenWaitingRoom();
    sound->f_StopSound();
    ClearTrace();
  }
  // Changing the double alone is not enough; UpdateChange makes the sound object read the new
  // values. The default language 10 selects bank 0.
  void Settings(bool music, bool sounds, int language = 10) {
    sdk.music = music;
    sdk.sound = sounds;
    sdk.language = language;
    sound->UpdateChange();
  }
  const eng::AudioClip* Effect(int i) const { return sound->ma_otherClip[i].get(); }
  const eng::AudioClip* LoopClip(int i) const { return sound->ma_loopClip[i].get(); }
};

TEST_F(SoundTest, EffectsTakeTheFirstFreeChannelAndAreDroppedWhenAllAreBusy) {
  sound->f_Other(3);
  sound->f_Other(4);
  sound->f_Other(5);  // both channels busy: lost, not queued
  EXPECT_EQ(sound->ma_other[0]->clip().get(), Effect(3));
  EXPECT_EQ(sound->ma_other[1]->clip().get(), Effect(4));
  auto drops = Sounds("other", "drop");
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(drops[0].value("id", -1), 5);

  // 0.4 s is longer than the clips, so both channels are free again.
  Seconds(0.4f);  // the clips (0.3 s) have ended; nothing plays the lost one later
  EXPECT_FALSE(sound->ma_other[0]->isPlaying());
  // Still the two plays from before; effect 5 was not kept for later.
  EXPECT_EQ(Sounds("other", "play").size(), 2u);
  sound->f_Other(6);
  EXPECT_EQ(sound->ma_other[0]->clip().get(), Effect(6));
  EXPECT_TRUE(sound->ma_other[0]->isPlaying());
}

TEST_F(SoundTest, OneLoopAtATimeAndAnyIndexStopsIt) {
  sound->f_Loop(2, true);
  sound->f_Loop(5, true);  // ignored while loop 2 plays
  EXPECT_EQ(sound->ma_loop->clip().get(), LoopClip(2));
  EXPECT_TRUE(sound->ma_loop->isPlaying());
  // Loop 2 is playing, but the stop names 7: the index is not compared when stopping.
  sound->f_Loop(7, false);
  EXPECT_FALSE(sound->ma_loop->isPlaying());
  EXPECT_EQ(sound->ma_loop->clip(), nullptr);
  // Loop 5, refused above, is accepted now that the source is free.
  sound->f_Loop(5, true);
  EXPECT_EQ(sound->ma_loop->clip().get(), LoopClip(5));
}

TEST_F(SoundTest, WithSoundsOffNothingStartsAndAPlayingLoopIsNotStopped) {
  // Loop and voice must be started while sounds are on, or there would be nothing left playing to
  // check.
  sound->f_Loop(1, true);
  sound->f_SetVoice(3);
  Settings(true, false);
  ClearTrace();
  // Even the index of the playing loop does not stop it, as the setting is tested before the
  // request is looked at.
  sound->f_Loop(1, false);
  EXPECT_TRUE(sound->ma_loop->isPlaying()) << "sounds off does not stop a loop already playing";
  EXPECT_TRUE(sound->ma_voice->isPlaying()) << "a voice already playing is not cut";
  sound->f_Other(2);
  sound->f_SetVoice(4);
  sound->f_Loop(3, true);
  // Voice 3 is still on the source, so the request for 4 neither replaced nor cut it.
  EXPECT_EQ(sound->ma_voice->clip().get(), sound->s_voice[0].ma_voiceClip[3].get());
  EXPECT_EQ(sound->ma_other[0]->clip(), nullptr);
  EXPECT_TRUE(Events("sound").empty()) << "no play, stop or drop line with sounds off";
}

TEST_F(SoundTest, VoiceCutsTheLineStillPlayingAndNegativeMeansSilence) {
  // A negative index on the empty source must not be used to look up a clip.
  sound->f_SetVoice(-1);
  EXPECT_EQ(sound->ma_voice->clip(), nullptr);
  sound->f_SetVoice(3);
  Seconds(0.1f);
  // The new line takes the source at once; there is no queue for voices.
  sound->f_SetVoice(8);
  EXPECT_EQ(sound->ma_voice->clip().get(), sound->s_voice[0].ma_voiceClip[8].get());
  EXPECT_TRUE(sound->ma_voice->isPlaying());
}

TEST_F(SoundTest, LanguageChoosesTheVoiceBank) {
  const struct {
    int language;
    int bank;
  } cases[] = {{10, 0}, {30, 1}, {38, 2}, {0, 0}, {31, 0}, {37, 0}};
  // Only 30 and 38 have a bank of their own. Their neighbours 31 and 37 fall back to bank 0, so
  // the match is exact and not a range.
  for (const auto& c : cases) {
    Settings(true, true, c.language);
    // Without this the play line of the previous language would still be counted below.
    ClearTrace();
    sound->f_SetVoice(5);
    EXPECT_EQ(sound->m_launge, c.bank) << "language " << c.language;
    EXPECT_EQ(sound->ma_voice->clip().get(), sound->s_voice[c.bank].ma_voiceClip[5].get()) << c.language;
    auto plays = Sounds("voice", "play");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].value("bank", -1), c.bank);
  }
}

TEST_F(SoundTest, MusicOffKeepsPausedMusicPausedAndIgnoresNewPieces) {
  sound->f_SetBG(2);
  // Piece 2 is paused first, then music is switched off, so the pause ends under the new setting.
  sound->SetPauseOn();
  Settings(false, true);
  sound->SetPauseOff();
  sound->f_SetBG(3);
  // With music off, the end of the pause does not resume piece 2 and piece 3 does not replace it.
  EXPECT_TRUE(sound->ma_bg->isPaused());
  EXPECT_FALSE(sound->ma_bg->isPlaying());
  EXPECT_EQ(sound->ma_bg->clip().get(), sound->ma_bgClip[2].get());
}

TEST_F(SoundTest, PauseOffResumesOrStartsTheWaitingRoomPiece) {
  sound->SetPauseOff();  // no clip after a stop: the waiting room's music
  EXPECT_EQ(sound->ma_bg->clip().get(), sound->ma_bgClip[0].get());
  EXPECT_TRUE(sound->ma_bg->isPlaying());
  sound->f_SetBG(3);
  Seconds(0.5f);
  sound->SetPauseOn();
  EXPECT_FALSE(sound->ma_bg->isPlaying());
  sound->SetPauseOff();
  EXPECT_TRUE(sound->ma_bg->isPlaying());
  // Piece 3 goes on; the waiting room's piece is only chosen when the source has no clip.
  EXPECT_EQ(sound->ma_bg->clip().get(), sound->ma_bgClip[3].get());
}

TEST_F(SoundTest, StopSoundSilencesEveryChannel) {
  sound->f_SetBG(1);
  sound->f_Other(1);
  sound->f_Other(2);
  sound->f_Loop(4, true);
  sound->f_SetVoice(2);
  sound->f_StopSound();
  // With two effect channels this makes five sources; each must lose its clip as well as stop,
  // since a clip left on the music source would change what SetPauseOff does.
  std::vector<eng::AudioSource*> all = {sound->ma_bg, sound->ma_loop, sound->ma_voice};
  all.insert(all.end(), sound->ma_other.begin(), sound->ma_other.end());
  for (eng::AudioSource* s : all) {
    EXPECT_FALSE(s->isPlaying()) << s->gameObject().name();
    EXPECT_EQ(s->clip(), nullptr) << s->gameObject().name();
  }
}

TEST_F(SoundTest, AMissingClipOrBankIsLoggedOnceHoweverOftenItIsAskedFor) {
  sound->ma_otherClip[3] = nullptr;  // a gap in the list
  // Drops earlier error lines, so the exact list below holds only what this test causes.
  errors.clear();
  for (int i = 0; i < 50; ++i) {
    sound->f_Other(3);
    sound->f_Other(999);
    sound->f_SetVoice(99);
  }
  Settings(true, true, 38);
  // Language 38 selects bank 2, and after the resize only banks 0 and 1 exist.
  sound->s_voice.resize(2);  // no bank for Ukrainian
  for (int i = 0; i < 50; ++i) sound->f_SetVoice(1);
  // 200 failing calls give four lines, one for each different message, in the order in which they
  // first occurred.
  EXPECT_EQ(errors.lines(), (std::vector<std::string>{"sound: no clip 3 in other", "sound: no clip 999 in other",
                                                      "sound: no clip 99 in voice", "sound: no voice bank 2"}));
  sound->f_Other(4);  // the clips that exist still play
  EXPECT_TRUE(sound->ma_other[0]->isPlaying());
}

}  // namespace
