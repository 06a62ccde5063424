/*
 * Turns media keys into display text by starting from one table of German labels and adapting a
 * copy for each call. The interface language is asked for every time a table label is requested,
 * so the decimal sign follows a language change, while the table itself stays as first built.
 * Corner factors are a separate lookup by exact key.
 */
#include "devices/MediaKeys.h"

#include "catalog/AppLanguage.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace MediaKeys {

const QHash<QString, QString> &labels()
{
    // The translated "ipadPro" entry is frozen at the first call, so a translator has to be
    // installed before then to take effect.
    static const QHash<QString, QString> table{
        {QStringLiteral("iphone_d74"), QStringLiteral("iPhone 6,9″")},
        {QStringLiteral("iphone_6_5"), QStringLiteral("iPhone 6,5″")},
        {QStringLiteral("iphone_d73"), QStringLiteral("iPhone 6,3″")},
        {QStringLiteral("iphone_5_8"), QStringLiteral("iPhone 5,8″")},
        {QStringLiteral("iphone6+"), QStringLiteral("iPhone 5,5″")},
        {QStringLiteral("iphone6"), QStringLiteral("iPhone 4,7″")},
        {QStringLiteral("iphone5"), QStringLiteral("iPhone 4″")},
        {QStringLiteral("iphone"), QStringLiteral("iPhone 3,5″")},
        {QStringLiteral("cassatt"), QStringLiteral("iPhone Duo")},
        {QStringLiteral("ipadPro_2018"), QStringLiteral("iPad 13″")},
        {QStringLiteral("ipadPro"), QCoreApplication::translate("MediaKeys", "iPad Pro 12,9″ (2. Gen.)")},
        {QStringLiteral("ipad_11"), QStringLiteral("iPad 11″")},
        {QStringLiteral("ipad_10_5"), QStringLiteral("iPad 10,5″")},
        {QStringLiteral("ipad"), QStringLiteral("iPad 9,7″")},
        {QStringLiteral("mac"), QStringLiteral("Mac")},
        {QStringLiteral("appleTV"), QStringLiteral("Apple TV")},
        {QStringLiteral("appleVisionPro"), QStringLiteral("Apple Vision Pro")},
    };
    return table;
}

QString label(const QString &key)
{
    const auto found = labels().constFind(key);
    if (found != labels().constEnd()) {
        // Works on a copy, leaving the shared table with its commas.
        QString text = *found;
        if (!AppLanguage::isGerman()) {
            // Only a comma between two digits is a decimal comma.
            static const QRegularExpression decimalComma(QStringLiteral("(\\d),(\\d)"));
            // "iPad Pro 12,9″ (2. Gen.)" becomes "iPad Pro 12.9″ (2. Gen.)"; labels without a
            // digit on both sides of a comma stay as they are.
            text.replace(decimalComma, QStringLiteral("\\1.\\2"));
        }
        return text;
    }
    static const QString watch = QStringLiteral("appleWatch");
    // Only the part after the prefix is changed: "appleWatch_a_b" gives "Apple Watch a b", and the
    // bare prefix gives "Apple Watch".
    if (key.startsWith(watch))
        return QStringLiteral("Apple Watch") + key.mid(watch.size()).replace(QLatin1Char('_'), QLatin1Char(' '));
    return key;
}

QString shortLabel(const QString &key)
{
    // The trailing space is part of the removed text. "iPhone Duo" becomes "Duo".
    return label(key).remove(QStringLiteral("iPhone "));
}

double cornerFactor(const QString &key)
{
    // Being a fraction, the radius scales with the tile: at a width of 300 these keys give 38.37.
    // Keys not named in this function, such as "iphone6" and the iPad ones, fall through to 0.04,
    // which gives 12.
    if (key == QLatin1String("iphone_d74") || key == QLatin1String("iphone_d73") || key == QLatin1String("iphone_6_5")
        || key == QLatin1String("iphone_5_8"))
        return 0.1279;
    if (key == QLatin1String("cassatt"))
        return 0.08;
    if (key == QLatin1String("mac") || key == QLatin1String("appleTV"))
        return 0.02;
    return 0.04;
}

} // namespace MediaKeys
