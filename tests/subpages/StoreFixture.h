/*
 * Gives store tests a fixture server that answers for both the catalog and the search service, and
 * builds the review replies it sends. The builders chain: ids() names the reviews, page() turns
 * each name into JSON through review() and wraps them in a reply, with a next link if more should
 * follow. Requests belong between SetUp() and TearDown(), while the configuration points at the
 * server.
 */
#pragma once

#include "FixtureServer.h"
#include "catalog/StoreConfig.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <gtest/gtest.h>

// Points both store services at a loopback fixture for one test and puts the
// configuration back afterwards; with builders for review answers.
class StoreFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, so no test runs without a
        // server.
        ASSERT_TRUE(server.isListening());
        StoreConfig::setCatalogBase(server.baseUrl());
        StoreConfig::setSearchBase(server.baseUrl());
    }
    void TearDown() override
    {
        // The configuration is static and outlives the fixture, whose server ends with it.
        StoreConfig::setCatalogBase({});
        StoreConfig::setSearchBase({});
    }

    static QJsonObject review(const QString &id)
    {
        return QJsonObject{
            {QStringLiteral("id"), id},
            {QStringLiteral("type"), QStringLiteral("user-reviews")},
            {QStringLiteral("attributes"), QJsonObject{{QStringLiteral("title"), QString(QStringLiteral("Title ") + id)},
                                                       {QStringLiteral("rating"), 4},
                                                       {QStringLiteral("userName"), QStringLiteral("user")},
                                                       {QStringLiteral("date"), QStringLiteral("2026-12-01T10:00:00Z")},
                                                       {QStringLiteral("review"), QString(QStringLiteral("Text of ") + id)}}}};
    }
    // Reviews "r<from>" .. "r<to>" (inclusive), then the extra ids.
    static QStringList ids(int from, int to, const QStringList &extra = {})
    {
        // ids(1, 3, {"r2"}) gives r1, r2, r3, r2, which is how tests make repeats.
        QStringList out;
        for (int i = from; i <= to; ++i)
            out.append(QStringLiteral("r%1").arg(i));
        return out + extra;
    }
    static FixtureServer::Reply page(const QStringList &reviewIds, std::optional<int> next)
    {
        QJsonArray data;
        for (const QString &id : reviewIds)
            data.append(review(id));
        QJsonObject body{{QStringLiteral("data"), data}};
        // Without a value the key is left out, which marks the last page.
        if (next)
            body.insert(QStringLiteral("next"),
                        QStringLiteral("/api/apps/v1/catalog/us/apps/1663500001/reviews?offset=%1").arg(*next));
        return FixtureServer::Reply::json(QJsonDocument(body).toJson(QJsonDocument::Compact));
    }

    FixtureServer server;
};
