#include "window/AppIconStore.h"
#include "FixtureServer.h"
#include "SpinUntil.h"

#include <QBuffer>
#include <QImage>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Icons of 64 x 64 pixels (16 KB each) from a loopback server; a store that
// holds two of them.
class AppIconStoreBound : public ::testing::Test {
protected:
    static constexpr int kSide = 64;
    static constexpr qsizetype kIconBytes = qsizetype(kSide) * kSide * 4;

    void SetUp() override
    {
        ASSERT_TRUE(server.isListening());
        server.setHandler([](const FixtureServer::Request &request) -> std::optional<FixtureServer::Reply> {
            if (!request.path.startsWith(QStringLiteral("/icon/")))
                return FixtureServer::Reply{404};
            QImage icon(kSide, kSide, QImage::Format_ARGB32);
            icon.fill(QColor(40, 90, 200, 255));
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            icon.save(&buffer, "PNG");
            FixtureServer::Reply reply;
            reply.body = png;
            reply.headers = {{"Content-Type", "image/png"}};
            return reply;
        });
    }

    QString address(int n) const { return server.baseUrl().toString() + QStringLiteral("/icon/%1.png").arg(n); }
    qsizetype fetches(int n) const
    {
        qsizetype count = 0;
        for (const auto &request : server.requests())
            count += request.path == QStringLiteral("/icon/%1.png").arg(n);
        return count;
    }
    // Asks for an icon and waits until it is there.
    bool load(int n)
    {
        if (!store.icon(address(n)).isNull())
            return true;
        return spinUntil([&] { return !store.icon(address(n)).isNull(); });
    }

    FixtureServer server;
    AppIconStore store{nullptr, 2 * kIconBytes};
};

} // namespace

// A long session's icons stay within the bound: the icon used longest ago is
// let go and loaded again once a row shows it; icons in use stay.
TEST_F(AppIconStoreBound, KeepsTheIconsUsedLastWithinItsBound)
{
    ASSERT_TRUE(load(0));
    ASSERT_TRUE(load(1));
    // Icon 0 is drawn again (a row shows it), so icon 1 is the oldest use.
    EXPECT_FALSE(store.icon(address(0)).isNull());
    ASSERT_TRUE(load(2));
    EXPECT_LE(store.bytesInUse(), 2 * kIconBytes);

    EXPECT_FALSE(store.icon(address(0)).isNull()) << "in use, kept";
    EXPECT_EQ(fetches(0), 1);
    QSignalSpy loaded(&store, &AppIconStore::loaded);
    EXPECT_TRUE(store.icon(address(1)).isNull()) << "let go";
    ASSERT_TRUE(spinUntil([&] { return loaded.count() == 1; }));
    EXPECT_EQ(loaded.first().first().toString(), address(1));
    EXPECT_EQ(fetches(1), 2) << "loaded again when shown again";
    EXPECT_FALSE(store.icon(address(1)).isNull());
    EXPECT_LE(store.bytesInUse(), 2 * kIconBytes);
}
