/*
 * Asks one facade for a banner, an interstitial and a game top together, once with kids mode on
 * and once with it off, and checks which of them come up. All three schedulers get a rule and a
 * second of frames to load, so a kind that stays away does so because of the mode and not for want
 * of an ad.
 */
#include "sdk/Ads/Scenario/SchedulerFixture.h"

namespace {

using test::GameAnswers;
using test::Lines;

struct KidsCase {
  const char* name;
  bool kids;
  bool banner;         // on screen
  Lines interstitial;  // what the game heard
  bool gameTop;        // on screen
};
void PrintTo(const KidsCase& c, std::ostream* os) { *os << c.name; }

class KidsModeMatrix : public test::SchedulerFixture, public ::testing::WithParamInterface<KidsCase> {};

// Kids mode keeps the banner and the interstitial away and lets the game top show; without it, the reverse.
TEST_P(KidsModeMatrix, DecidesWhichKindsShow) {
  const KidsCase& c = GetParam();
  VivuriDev& facade = Facade([&](VivuriDevSettings& s) { s.m_isKidsMode = c.kids; });
  // The game top's rule names an own network, so the loader double must be in place before the
  // installation asks for a load.
  OwnLoadersFollow();
  for (EAdUnitType::E kind : {EAdUnitType::_BANNER, EAdUnitType::_INTERSTITIAL, EAdUnitType::_GAME_TOP})
    Schedulers::Create(kind);
  Install(*Schedulers::mc_banner, {Rule(EAdNetworkType::_ADMOB, 38)});
  Install(*Schedulers::mc_interstitial, {Rule(EAdNetworkType::_ADMOB, 3)});
  Install(*Schedulers::mc_gameTop, {GameTopRule("farm")});
  Frames(FramesOf(1));

  facade.BannerShow();
  GameAnswers interstitial, gameTop;
  facade.InterstitialShow(interstitial.Before(), interstitial.Closed());
  facade.GameTopShow(gameTop.Before(), gameTop.Finish());
  // Outlasts the scripted interstitial, which closes after 5 s; the game top is never hidden, so
  // it still counts as showing.
  Frames(FramesOf(7));
  EXPECT_EQ(ScenarioBanner::mc_this->_isShowing(), c.banner);
  EXPECT_EQ(interstitial.lines, c.interstitial);
  EXPECT_EQ(ScenarioGameTop::mc_this->_isShowing(), c.gameTop);
  // Counted in the loader double: outside kids mode the request must not even reach the loader.
  EXPECT_EQ(own.shows, c.gameTop ? 1 : 0);
}

const KidsCase kKids[] = {
    {"KidsMode", true, false, {"closed _KIDS_MODE"}, true},
    {"NotKidsMode", false, true, {"before true", "before false", "closed _SHOWED"}, false},
};
INSTANTIATE_TEST_SUITE_P(Scenario, KidsModeMatrix, ::testing::ValuesIn(kKids),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
