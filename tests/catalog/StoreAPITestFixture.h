#pragma once

#include "AwaitTask.h"
#include "FixtureServer.h"
#include "catalog/AppLanguage.h"
#include "catalog/StoreConfig.h"

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

// Points both store services at a fresh loopback fixture for each test and
// puts the configuration back afterwards.
class StoreAPITest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.isListening());
        StoreConfig::setCatalogBase(server.baseUrl());
        StoreConfig::setSearchBase(server.baseUrl());
        AppLanguage::setGermanForTesting(true);
    }

    void TearDown() override
    {
        StoreConfig::setCatalogBase({});
        StoreConfig::setSearchBase({});
        StoreConfig::setTransferTimeoutMs(0);
        StoreConfig::setRequestDeadlineMs(0);
    }

    // A catalog item with the given platform keys (each with empty attributes).
    static QByteArray item(const QString &id, const QString &name, const QStringList &platforms, const QString &extra = {})
    {
        QStringList entries;
        for (const QString &platform : platforms)
            entries.append(QStringLiteral("\"%1\":{}").arg(platform));
        return QStringLiteral("{\"id\":\"%1\",\"attributes\":{\"name\":\"%2\",\"platformAttributes\":{%3}}%4}")
            .arg(id, name, entries.join(QLatin1Char(',')), extra.isEmpty() ? QString() : QStringLiteral(",") + extra)
            .toUtf8();
    }

    static QByteArray envelope(const QList<QByteArray> &items) { return "{\"data\":[" + items.join(',') + "]}"; }

    FixtureServer server;
};
