#include "page/VideoModule.h"

#include <QByteArray>
#include <gtest/gtest.h>

#include <cstdlib>

// Without a multimedia backend (none installed, or QT_MEDIA_BACKEND naming
// one that is not there) Qt Multimedia would end the process on first use;
// the module says "not available" instead, so the pages show their posters.
// Each case runs in a fresh process: Qt chooses its backend once per process.
TEST(VideoModuleTest, MissingBackendIsNotAvailableInsteadOfFatal)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const char *backend : {"none", "no-such-backend"}) {
        SCOPED_TRACE(backend);
        EXPECT_EXIT(
            {
                qputenv("QT_MEDIA_BACKEND", backend);
                std::exit(VideoModule::available() ? 1 : 0);
            },
            testing::ExitedWithCode(0), "");
    }
}
