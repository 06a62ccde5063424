#include "window/SettingsNesting.h"
#include "DeepNesting.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// How many lists nest from `value` down, walked without recursion.
int listDepth(QVariant value)
{
    int depth = 0;
    for (; value.typeId() == QMetaType::QVariantList && !value.toList().isEmpty(); ++depth)
        value = QVariant(value.toList().first());
    return depth;
}

} // namespace

// What QSettings writes for the program's own values passes, also with
// something nested a few levels deep.
TEST(SettingsNesting, TheProgramsOwnFilesPass)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Vitrolan.ini"));
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue("recents", QByteArray(R"([{"id":"1","name":"Über Ñandú 東京","isMac":false}])"));
        settings.setValue("supportLastPrompt", QDateTime(QDate(2024, 1, 9), QTime(9, 41), Qt::UTC));
        settings.setValue("supportedAt", QDateTime(QDate(2025, 12, 31), QTime(0, 0), Qt::OffsetFromUTC, 3600));
        settings.setValue("launchCount", 12);
        settings.setValue("isSupporter", true);
        settings.setValue("defaultLanguage", "de-DE");
        settings.setValue("nested", QVariantList{QVariantList{QVariantMap{{"a", QVariantList{1, 2}}}}});
    }
    EXPECT_TRUE(SettingsNesting::isShallow(contentOf(path)));
    EXPECT_TRUE(SettingsNesting::fileIsShallow(path));
    EXPECT_TRUE(SettingsNesting::fileIsShallow(dir.filePath(QStringLiteral("missing.ini"))));
    EXPECT_TRUE(SettingsNesting::fileIsShallow(dir.path()));
}

// However the zeros of the nested value are written, the count finds them.
TEST(SettingsNesting, DeeplyNestedValuesDoNotPass)
{
    const QByteArray deep = DeepNesting::iniVariantList("recents", 200'000);
    QByteArray octal = deep;
    QByteArray hex = deep;
    QByteArray raw = deep;
    QByteArray quoted = deep;
    quoted.replace("\\0\\0\\0\\t", "\"\\0\\0\" \\000\\t");
    struct Case {
        const char *what;
        QByteArray ini;
    };
    const Case cases[] = {
        {"as QSettings writes it", deep},
        {"octal escapes", octal.replace("\\0", "\\000")},
        {"hexadecimal escapes cut to 16 bits", hex.replace("\\0", "\\x10000")},
        {"raw zero bytes", raw.replace("\\0", QByteArray(1, '\0'))},
        {"quoted pieces", quoted},
    };
    for (const Case &c : cases)
        EXPECT_FALSE(SettingsNesting::isShallow(c.ini)) << c.what;

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Vitrolan.ini"));
    write(path, deep);
    EXPECT_FALSE(SettingsNesting::fileIsShallow(path));
}

// Up to the bound QSettings decodes the value without trouble; one level
// more and the file does not pass. Each generated level holds six zeros, the
// text inside them seven.
TEST(SettingsNesting, TheBoundIsOneQSettingsReadsSafely)
{
    constexpr int kDeepest = (SettingsNesting::kMaxZeros - 7) / 6;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Vitrolan.ini"));
    write(path, DeepNesting::iniVariantList("recents", kDeepest));
    ASSERT_TRUE(SettingsNesting::fileIsShallow(path));
    QSettings settings(path, QSettings::IniFormat);
    EXPECT_EQ(listDepth(settings.value("recents")), kDeepest);
    EXPECT_FALSE(SettingsNesting::isShallow(DeepNesting::iniVariantList("recents", kDeepest + 1)));
}
