/*
 * Runs the tests under GoogleMock without a display, dropping the singletons after each test.
 */
#include "platform/mvc/Singleton.h"
#include "platform/native/System.h"

#include <gmock/gmock.h>

namespace {

/// Gives every test single instances of its own.
class FreshSingletons : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { korvessa::SingletonScope::destroyAll(); }
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    // Qt reads this when its application object is created, so it has to be set first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const korvessa::System system(argc, argv);
    // The listener list takes ownership of the object.
    testing::UnitTest::GetInstance()->listeners().Append(new FreshSingletons);
    return RUN_ALL_TESTS();
}
