/*
 * Checks the test server by sending it requests through StoreRequest and comparing what it
 * recorded with how it answered. One test keeps two coroutines waiting on held answers and lets
 * them go one at a time; the other asks for a path while no handler is set.
 */
#include "FixtureServer.h"
#include "AwaitTask.h"
#include "catalog/StoreConfig.h"
#include "catalog/StoreRequest.h"

#include <QCoro/QCoroTask>
#include <gtest/gtest.h>

namespace {

// Held answers go out in the order the test releases them, so tests of
// concurrent loads can finish them out of order on purpose.
TEST(FixtureServerTest, ReleasesHeldAnswersInTheOrderTheTestChooses)
{
    FixtureServer server;
    ASSERT_TRUE(server.isListening());
    server.setHandler([](const FixtureServer::Request &request) -> std::optional<FixtureServer::Reply> {
        FixtureServer::Reply reply = FixtureServer::Reply::json(request.path.toUtf8());
        reply.hold = true;
        return reply;
    });

    QStringList finished;
    // The path is taken by value because the coroutine outlives the call that starts it; a
    // reference to the temporary string would dangle after the first suspension.
    auto record = [&](QString path) -> QCoro::Task<> {
        auto answer = co_await StoreRequest::get(StoreRequest::address(server.baseUrl(), path));
        finished.append(answer ? QString::fromUtf8(answer->body) : QStringLiteral("failed"));
    };
    auto first = record(QStringLiteral("/first"));
    auto second = record(QStringLiteral("/second"));
    ASSERT_TRUE(server.waitForRequests(2));
    EXPECT_EQ(server.heldCount(), 2);

    // Both requests are under way together and may arrive in either order, so the index is looked
    // up by path.
    const qsizetype secondIndex = server.requests()[0].path == "/second" ? 0 : 1;
    ASSERT_TRUE(server.release(secondIndex));
    EXPECT_FALSE(server.release(secondIndex));
    while (finished.size() < 1)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_EQ(finished, QStringList({"/second"}));

    // Only "/first" is still held here, so no index is needed, and a further call finds nothing.
    EXPECT_TRUE(server.releaseNext());
    EXPECT_FALSE(server.releaseNext());
    while (finished.size() < 2)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_EQ(finished, QStringList({"/second", "/first"}));
}

TEST(FixtureServerTest, RecordsTheRawQueryAndAnswers404WithoutARoute)
{
    FixtureServer server;
    const QUrl address = StoreRequest::address(server.baseUrl(), QStringLiteral("/nothing"),
                                               {{QStringLiteral("b"), QStringLiteral("2+2")}, {QStringLiteral("a"), QString()}});
    const auto answer = awaitTask(StoreRequest::get(address));
    ASSERT_TRUE(answer && answer->ok());
    EXPECT_EQ(answer->value().status, 404);
    ASSERT_EQ(server.requestCount(), 1);
    const auto request = server.requests().first();
    // Items keep the order given, b before a; the plus is sent as %2B, and an empty value keeps
    // its equals sign.
    EXPECT_EQ(request.rawQuery, "b=2%2B2&a=");
    const QList<std::pair<QString, QString>> items{{"b", "2+2"}, {"a", ""}};
    EXPECT_EQ(request.queryItems(), items);
}

} // namespace
