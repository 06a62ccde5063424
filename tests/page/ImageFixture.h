#pragma once

#include "FixtureServer.h"

#include <QBuffer>
#include <QColor>
#include <QCoro/QCoroTask>
#include <QImage>
#include <QRegularExpression>
#include <QUrl>

// An image service on loopback: /image/<name>/<W>x<H>bb.<jpg|png> answers an
// image of the asked size, filled with the colour <name> names when it is a
// colour name ("red", "blue", ...), else a fixed red. /status/<code>/...
// answers that status with a valid image body, so only the status tells the
// answers apart; /text/... answers 200 with text that is no image.
class ImageFixture {
public:
    static constexpr QRgb defaultFill = qRgb(200, 40, 40);

    ImageFixture()
    {
        server.setHandler([](const FixtureServer::Request &request) -> std::optional<FixtureServer::Reply> {
            static const QRegularExpression imagePath(
                QStringLiteral("^/(image|status/(\\d+))/([^/]+)/(\\d+)x(\\d+)bb\\.(jpg|png)$"));
            if (request.path.startsWith(QLatin1String("/text/"))) {
                FixtureServer::Reply reply;
                reply.body = "not an image";
                return reply;
            }
            const QRegularExpressionMatch match = imagePath.match(request.path);
            if (!match.hasMatch())
                return std::nullopt;
            FixtureServer::Reply reply;
            reply.status = match.captured(2).isEmpty() ? 200 : match.captured(2).toInt();
            const QColor named = QColor::fromString(match.captured(3));
            reply.body =
                encoded(QSize(match.captured(4).toInt(), match.captured(5).toInt()),
                        match.captured(6) == QLatin1String("png") ? "PNG" : "JPG", named.isValid() ? named.rgb() : defaultFill);
            return reply;
        });
    }

    static QByteArray encoded(const QSize &size, const char *format, QRgb fill = defaultFill)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(fill);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, format);
        return bytes;
    }

    QUrl url(const QString &path) const { return server.baseUrl().resolved(QUrl(path)); }
    // An address template for an artwork served here.
    QString artworkTemplate(const QString &name) const
    {
        return server.baseUrl().toString() + QStringLiteral("/image/") + name + QStringLiteral("/{w}x{h}{c}.{f}");
    }

    qsizetype requestsFor(const QUrl &address) const
    {
        qsizetype count = 0;
        for (const FixtureServer::Request &request : server.requests())
            count += request.path == address.path() ? 1 : 0;
        return count;
    }

    FixtureServer server;
};

// awaitTask needs a result; true once the awaited task has ended.
inline QCoro::Task<bool> ended(QCoro::Task<> task)
{
    co_await std::move(task);
    co_return true;
}
