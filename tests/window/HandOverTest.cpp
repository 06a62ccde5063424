#include "WindowFixture.h"
#include "window/SingleInstance.h"
#include "window/WindowApplication.h"

#include <QSignalSpy>
#include <thread>

class HandOverTest : public WindowFixture {};

// "vitrolan://danke/" with 3,000 more characters is longer than any address
// the program reads, so it is no thanks: neither given at the first start
// nor handed to the running window by a later start (whose sending side used
// to cut it to the limit, which left a thanks).
TEST_F(HandOverTest, AnOverlongThanksAddressIsNotCountedOnEitherRoad)
{
    const QString overlong = QStringLiteral("vitrolan://danke/") + QString(3000, QLatin1Char('x'));

    // The first start opens the address from its arguments.
    window->openAddress(WindowApplication::addressArgument({QStringLiteral("vitrolan"), overlong}));
    EXPECT_FALSE(support->isSupporter());

    // A later start hands its address over to this window.
    const QString path = SingleInstance::socketPath(dir.filePath(QStringLiteral("Vitrolan.ini")));
    SingleInstance instance(path);
    ASSERT_TRUE(instance.listen());
    WindowApplication::takeHandOvers(instance, *window);
    QSignalSpy received(&instance, &SingleInstance::received);
    const auto handOver = [&](const QString &address) {
        std::thread later([&] { SingleInstance::forward(path, address); });
        const bool arrived = received.wait(kPatience);
        later.join();
        return arrived;
    };
    ASSERT_TRUE(handOver(overlong));
    EXPECT_FALSE(support->isSupporter());
    EXPECT_FALSE(settings->value(QStringLiteral("supportIsSupporter"), false).toBool());

    // The same road takes a thanks of proper length.
    ASSERT_TRUE(handOver(QStringLiteral("vitrolan://danke")));
    EXPECT_TRUE(support->isSupporter());
}
