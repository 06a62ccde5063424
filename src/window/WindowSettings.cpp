#include "window/WindowSettings.h"

#include "window/SettingsNesting.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <cstdio>
#include <sys/stat.h>

namespace {

// Links are followed: what counts is what QSettings would open.
bool holdsSomethingElse(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && !S_ISREG(info.st_mode);
}

void say(const QString &text)
{
    const QByteArray line = text.toUtf8() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
}

} // namespace

QString WindowSettings::userFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Vitrolan/Vitrolan.ini");
}

WindowSettings::WindowSettings(const QString &path)
{
    if (holdsSomethingElse(path)) {
        say(QCoreApplication::translate("Window",
                                        "„%1“ ist keine gewöhnliche Datei und wird als Einstellungsdatei weder gelesen noch "
                                        "ersetzt. Vitrolan startet mit den Standardeinstellungen.")
                .arg(path));
    } else if (!SettingsNesting::fileIsShallow(path)) {
        // QSettings would overflow the stack decoding it, on reading or on
        // the first write; the file stays as it is for the user to look at.
        say(QCoreApplication::translate("Window",
                                        "„%1“ ist beschädigt (zu tief verschachtelte Werte) und wird weder gelesen noch "
                                        "ersetzt. Vitrolan startet mit den Standardeinstellungen.")
                .arg(path));
    } else {
        m_settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
        return;
    }
    // Settings over no file at all: nothing is read, what is written stays
    // in memory (its writes to disk fail without a word).
    m_settings = std::make_unique<QSettings>(QString(), QSettings::IniFormat);
}

WindowSettings::~WindowSettings() = default;
