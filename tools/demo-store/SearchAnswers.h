#pragma once

// Answers of the lookup and search service ("/search", "/lookup"), derived from the demo apps
// and developers so that names and icons never disagree with the catalog answers.

#include "DemoData.h"

#include <QJsonObject>
#include <QStringList>

// Which kinds of app an "entity" item asks for; no item asks for both.
struct SearchEntities {
    bool iosApps = true;
    bool macApps = true;

    // Absent for an entity name the demo store does not know.
    static std::optional<SearchEntities> parse(const QString &text);
};

class SearchAnswers {
public:
    explicit SearchAnswers(const DemoData &data) : m_data(data) {}

    // Apps whose name or developer contains `term` (case-insensitive), at most `limit`.
    QJsonObject search(const QString &term, const QString &country, SearchEntities entities, int limit) const;
    // Developers (their "artist" entry, then, when an entity was named, their apps) and apps by id.
    QJsonObject lookup(const QList<qint64> &ids, const QString &country, std::optional<SearchEntities> entities, int limit) const;

private:
    QJsonObject softwareEntry(const DemoApp &app, const QString &country) const;
    bool offered(const DemoApp &app, const QString &country, SearchEntities entities) const;

    const DemoData &m_data;
};
