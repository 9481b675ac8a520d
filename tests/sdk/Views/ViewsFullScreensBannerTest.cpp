#include <string>
#include <vector>

#include "sdk/Views/BannerPauses.h"
#include "sdk/Views/ViewsFixture.h"
#include "sdk/Views/ViewsFullScreens.h"

namespace test {
namespace {

class ViewsFullScreensBannerTest : public ViewsFixture {
 protected:
  void TearDown() override {
    Schedulers::mc_banner = nullptr;
    ViewsFixture::TearDown();
  }
};

// An SDK screen over the game pauses the banner (hidden, its countdown stopped); its close resumes it.
TEST_F(ViewsFullScreensBannerTest, TheLayerPausesTheBannerWhileItIsUp) {
  BannerPauses banner;
  Schedulers::mc_banner = &banner;
  BuildViews();
  ViewsFullScreens* layer = TambroViews::_this()->mc_viewsFullScreens;
  layer->Activated(true, 0.5f);
  EXPECT_EQ(banner.pauses, std::vector<bool>{true});
  layer->Deactivated();
  EXPECT_EQ(banner.pauses, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace test
