/*
 * Checks how screen size and density become a scale factor and a device class. ScreenUtils holds
 * the outcome as shared state: setScaleMatrix measures a stage, updateStage follows a later
 * resize, and dp and the other getters read the latest result.
 */
#include "app/util/ScreenUtils.h"

#include "platform/display/Stage.h"
#include "support/Testing.h"

namespace korvessa {
namespace {

TEST(ScreenUtils, ClassifiesScreens)
{
    struct Case {
        QSize screen;
        double dpi;
        double scale;
        DeviceState state;
    };
    // Densities sit on both sides of each step: 199 gives scale 1 and 200 gives 1.5, 279 gives 1.5
    // and 280 gives 2. A square screen counts as landscape.
    for (const Case& each : std::vector<Case>{
             {{600, 1024}, 199, 1, DeviceState::PortraitTablet},
             {{480, 800}, 200, 1.5, DeviceState::PortraitPhone},
             {{1280, 720}, 279, 1.5, DeviceState::LandscapeTablet},
             {{720, 1280}, 280, 2, DeviceState::PortraitPhone},
             {{640, 960}, 320, 2, DeviceState::PortraitPhone},
             {{1200, 1920}, 320, 2, DeviceState::PortraitTablet},
             {{1000, 1000}, 160, 1, DeviceState::LandscapeTablet},
             // A long, dense screen that the app fills cannot turn, and is still a phone held upright.
             {{2560, 1440}, 320, 2, DeviceState::PortraitPhone},
             {{2560, 1600}, 320, 2, DeviceState::LandscapeTablet},
         }) {
        SCOPED_TRACE(testing::PrintToString(each.screen));
        ScreenUtils::setScaleMatrix(*std::make_shared<Stage>(Device{each.screen, each.dpi}, each.screen));
        EXPECT_EQ(dp(1), each.scale);
        EXPECT_EQ(ScreenUtils::currentDeviceState(), each.state);
    }
}

TEST(ScreenUtils, FollowsTheStageButKeepsTheDeviceClass)
{
    const auto stage = std::make_shared<Stage>(Device{{768, 1024}}, QSize(768, 1024));
    ScreenUtils::setScaleMatrix(*stage);
    EXPECT_EQ(ScreenUtils::resizeRatioFor(), 1);

    stage->resize({800, 480});
    ScreenUtils::updateStage(*stage);
    EXPECT_EQ(ScreenUtils::applicationSize(), QSize(800, 480));
    // The tablet class survives a size that is small for a tablet; only the orientation follows
    // the stage.
    EXPECT_EQ(nameOf(ScreenUtils::currentDeviceState()), "landscapeTablet");
    // The new short side over the old one: 480 / 768 = 0.625.
    EXPECT_EQ(ScreenUtils::resizeRatioFor(), 0.625);
}

TEST(ScreenUtils, AnIPhoneIsMeasuredByItsScreen)
{
    ScreenUtils::setScaleMatrix(
        *std::make_shared<Stage>(Device{{640, 960}, 320, "iPhone OS 5"}, QSize(480, 300)));
    // The 480 by 300 stage is passed over in favour of the 640 by 960 screen, laid on its side.
    EXPECT_EQ(ScreenUtils::applicationSize(), QSize(960, 640));
}

} // namespace
} // namespace korvessa
