#include "window/WindowSettings.h"

#include "DeepNesting.h"
#include "app/AppModel.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

bool isKind(const QString &path, mode_t kind)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && (info.st_mode & S_IFMT) == kind;
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);
}

} // namespace

// Something at the settings path that is not a regular file (a FIFO used to
// hold the window's start in open() until a writer came) is neither read nor
// replaced: the settings start from the defaults, keep what changes in
// memory, say so once on standard error, and the thing stays as it was.
TEST(WindowSettings, AnythingButARegularFileIsNeitherReadNorReplaced)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QLocalServer socket;
    const struct {
        const char *name;
        std::function<bool(const QString &)> make;
        mode_t kind;
    } cases[] = {
        {"fifo", [](const QString &path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }, S_IFIFO},
        {"folder", [](const QString &path) { return QDir().mkdir(path); }, S_IFDIR},
        {"socket", [&socket](const QString &path) { return socket.listen(path); }, S_IFSOCK},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = dir.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(QDir().mkdir(folder));
        const QString path = folder + QStringLiteral("/Vitrolan.ini");
        ASSERT_TRUE(c.make(path));

        testing::internal::CaptureStderr();
        {
            WindowSettings opened(path);
            AppModel model(&opened.settings(), QLocale(QLocale::German, QLocale::Germany));
            EXPECT_EQ(model.view().deviceAppearance(), DeviceAppearance::system);
            // Written at once, as every change is.
            model.view().setDeviceAppearance(DeviceAppearance::dark);
            model.settings().assignDeveloperID(QStringLiteral("284417353"));
            EXPECT_EQ(opened.settings().value(QStringLiteral("deviceAppearance")).toString(), QStringLiteral("dark"));
        }
        const QString said = QString::fromStdString(testing::internal::GetCapturedStderr());
        EXPECT_EQ(said, QStringLiteral("„%1“ ist keine gewöhnliche Datei und wird als Einstellungsdatei weder gelesen noch "
                                       "ersetzt. Vitrolan startet mit den Standardeinstellungen.\n")
                            .arg(path));
        EXPECT_TRUE(isKind(path, c.kind));
        EXPECT_EQ(entriesOf(folder), QStringList{QStringLiteral("Vitrolan.ini")}) << "something was put beside it";
    }
    EXPECT_TRUE(entriesOf(dir.filePath(QStringLiteral("folder/Vitrolan.ini"))).isEmpty());
}

// A regular file is read and written as ever, silently, and it is the file
// QSettings names for the user's "Vitrolan" settings.
TEST(WindowSettings, TheUsersRegularFileIsReadAndWritten)
{
    EXPECT_EQ(
        WindowSettings::userFile(),
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Vitrolan"), QStringLiteral("Vitrolan")).fileName());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Vitrolan.ini"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[General]\ndeviceAppearance=light\n");
    }
    testing::internal::CaptureStderr();
    {
        WindowSettings opened(path);
        AppModel model(&opened.settings(), QLocale(QLocale::German, QLocale::Germany));
        EXPECT_EQ(model.view().deviceAppearance(), DeviceAppearance::light);
        model.view().setDeviceAppearance(DeviceAppearance::dark);
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), std::string());
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).value(QStringLiteral("deviceAppearance")).toString(), QStringLiteral("dark"));
}

// A settings file whose stored value nests deeper than QSettings can decode
// (it used to overflow the stack at the first read or write) is neither read
// nor replaced: the defaults, one line on standard error, the file untouched.
TEST(WindowSettings, AFileNestedTooDeepIsNeitherReadNorReplaced)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Vitrolan.ini"));
    const QByteArray deep = "[General]\ndeviceAppearance=light\n" + DeepNesting::iniVariantList("recents", 200'000);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(deep);
    }
    testing::internal::CaptureStderr();
    {
        WindowSettings opened(path);
        AppModel model(&opened.settings(), QLocale(QLocale::German, QLocale::Germany));
        EXPECT_EQ(model.view().deviceAppearance(), DeviceAppearance::system);
        model.view().setDeviceAppearance(DeviceAppearance::dark);
    }
    EXPECT_EQ(QString::fromStdString(testing::internal::GetCapturedStderr()),
              QStringLiteral("„%1“ ist beschädigt (zu tief verschachtelte Werte) und wird weder gelesen noch ersetzt. "
                             "Vitrolan startet mit den Standardeinstellungen.\n")
                  .arg(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), deep);
}
