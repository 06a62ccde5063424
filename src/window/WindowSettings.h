#pragma once

#include <QString>
#include <memory>

class QSettings;

// The settings the window works on: the user's "Vitrolan/Vitrolan.ini" in
// the configuration folder, opened by its path alone, so that no other file
// (QSettings' organisation-wide and system fallbacks) is ever read.
//
// QSettings reads its file as soon as it is made, so a FIFO at the path would
// hold the start in open() until some writer came, and a later write would
// rename a regular file over it. Only a regular file (or nothing yet) is
// therefore read and written. Anything else there (a FIFO, a folder, a
// socket, a device) is neither read nor replaced: the window starts with the
// default settings, keeps what changes in memory for this run, and says so
// once on standard error.
class WindowSettings {
public:
    // Where QSettings keeps the user's settings of organisation and
    // application "Vitrolan" in INI format.
    static QString userFile();

    explicit WindowSettings(const QString &path);
    ~WindowSettings();
    WindowSettings(const WindowSettings &) = delete;
    WindowSettings &operator=(const WindowSettings &) = delete;

    QSettings &settings() { return *m_settings; }

private:
    std::unique_ptr<QSettings> m_settings;
};
