#pragma once

#include <QCache>
#include <QObject>
#include <QPixmap>
#include <QSet>
#include <QString>

class QNetworkAccessManager;

// The sidebar's icons: each address loaded in the background and kept while
// it is among the icons used most recently. Only http and https addresses are
// fetched; any other address, and a failed load, keeps the placeholder
// without a retry.
class AppIconStore : public QObject {
    Q_OBJECT
public:
    // The icons are 100 to 128 pixels square, 40 to 64 KB each: 16 MB holds
    // some 250 of them, several times the rows the sidebar shows at once (your
    // apps, watched, recently viewed, a page of search results), while a long
    // session that searches through many apps stays within a fixed budget. An
    // icon let go of is loaded again when a row shows it.
    static constexpr qsizetype defaultByteBound = qsizetype(16) * 1024 * 1024;
    // Failed addresses remembered (so they are not asked for again and again);
    // past this many the oldest may be tried once more.
    static constexpr qsizetype failedBound = 1024;

    explicit AppIconStore(QObject *parent = nullptr, qsizetype byteBound = defaultByteBound);

    // The loaded icon, or a null pixmap (and the load started, once).
    QPixmap icon(const QString &address);

    qsizetype bytesInUse() const { return m_icons.totalCost(); }

    static bool fetchable(const QString &address);

Q_SIGNALS:
    void loaded(const QString &address);

private:
    QNetworkAccessManager *m_network;
    QCache<QString, QPixmap> m_icons;
    QSet<QString> m_loading;
    QCache<QString, bool> m_failed;
};
