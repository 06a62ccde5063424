#include "WindowFixture.h"
#include "window/SingleInstance.h"
#include "window/WindowApplication.h"

#include <QSignalSpy>
#include <thread>

class HandOverTest : public WindowFixture {};

// "vitrolan://danke/" with 3,000 more characters is longer than any address
// the program reads, so it is no thanks: neither given at the first start
// nor handed to the running window by a later start (whose sending side used
// to cut it to the limit, which left a thanks). An address holding a line
// break is no thanks at the first start either, and a later start used to
// hand it over as its first line, a thanks.
TEST_F(HandOverTest, AnOverlongThanksAddressIsNotCountedOnEitherRoad)
{
    const struct {
        const char *name;
        QString address;
    } cases[] = {
        {"overlong", QStringLiteral("vitrolan://danke/") + QString(3000, QLatin1Char('x'))},
        {"LF", QStringLiteral("vitrolan://danke\nfoo")},
        {"CR", QStringLiteral("vitrolan://danke\rfoo")},
        {"CR at the end", QStringLiteral("vitrolan://danke\r")},
    };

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
    for (const auto &c : cases) {
        // The first start opens the address from its arguments.
        window->openAddress(WindowApplication::addressArgument({QStringLiteral("vitrolan"), c.address}));
        EXPECT_FALSE(support->isSupporter()) << c.name;

        // A later start hands its address over to this window.
        ASSERT_TRUE(handOver(c.address)) << c.name;
        EXPECT_FALSE(support->isSupporter()) << c.name;
        EXPECT_FALSE(settings->value(QStringLiteral("supportIsSupporter"), false).toBool()) << c.name;
    }

    // The same road takes a thanks of proper length.
    ASSERT_TRUE(handOver(QStringLiteral("vitrolan://danke")));
    EXPECT_TRUE(support->isSupporter());
}
