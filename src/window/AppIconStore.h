#pragma once

#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QSet>
#include <QString>

class QNetworkAccessManager;

// The sidebar's icons: each address loaded once, in the background, and kept
// for the life of the list. Only http and https addresses are fetched; any
// other address, and a failed load, keeps the placeholder without a retry.
class AppIconStore : public QObject {
    Q_OBJECT
public:
    explicit AppIconStore(QObject *parent = nullptr);

    // The loaded icon, or a null pixmap (and the load started, once).
    QPixmap icon(const QString &address);

    static bool fetchable(const QString &address);

Q_SIGNALS:
    void loaded(const QString &address);

private:
    QNetworkAccessManager *m_network;
    QHash<QString, QPixmap> m_icons;
    QSet<QString> m_asked;
};
