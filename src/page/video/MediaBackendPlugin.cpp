#include "page/video/MediaBackendPlugin.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>

namespace MediaBackendPlugin {

namespace {

// The backend names a plugin answers to ("gstreamer", "ffmpeg").
QStringList keys(const QPluginLoader &plugin)
{
    QStringList names;
    for (const QJsonValue &key :
         plugin.metaData().value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray())
        names += key.toString();
    return names;
}

} // namespace

bool present()
{
    // Looked up where Qt looks: the "multimedia" folder of every plugin path.
    const QString wanted = qEnvironmentVariable("QT_MEDIA_BACKEND");
    for (const QString &base : QCoreApplication::libraryPaths()) {
        const QDir folder(base + QStringLiteral("/multimedia"));
        for (const QString &file : folder.entryList(QDir::Files)) {
            QPluginLoader plugin(folder.filePath(file));
            if (!wanted.isEmpty() && !keys(plugin).contains(wanted))
                continue;
            // Qt loads the chosen plugin next anyway; one that cannot load
            // leaves Qt Multimedia without a backend just the same.
            if (plugin.load())
                return true;
        }
    }
    return false;
}

} // namespace MediaBackendPlugin
