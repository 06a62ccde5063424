/*
 * Writes a page's texts in German or English from a single flag, which fromStorefrontLanguage
 * derives from a language tag. Rating counts and decimals go through the QLocale from locale(),
 * relative dates through ICU with a matching locale, and the other texts are joined from literals.
 * The one-argument relative takes its time from now(), which reads a replaceable clock shared by
 * the whole process under a mutex; the two-argument form depends on no clock.
 */
#include "page/StoreStrings.h"

#include "catalog/Product.h"

#include <QMutex>

#include <unicode/gregocal.h>
#include <unicode/reldatefmt.h>

#include <memory>

namespace {

QMutex clockLock;
// Returns the shared clock by reference, so callers hold clockLock while they read, call or
// replace it.
std::function<QDateTime()> &clockFunction()
{
    static std::function<QDateTime()> clock;
    return clock;
}

// Dates older than this are written absolutely instead of relatively.
constexpr qint64 relativeLimitSeconds = 30 * 24 * 60 * 60; // 2,592,000

// Both types hold UTF-16, so the units are copied as they are; the length is passed because ICU's
// buffer need not end in a null.
QString fromIcu(const icu::UnicodeString &text)
{
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

// The first non-zero calendar difference from now to the date, taken field
// by field from years down to seconds (the way the store's own relative
// formatter picks its unit); all zero gives 0 seconds.
struct RelativeAmount {
    int value = 0;
    URelativeDateTimeUnit unit = UDAT_REL_UNIT_SECOND;
};

RelativeAmount relativeAmount(const QDateTime &date, const QDateTime &now)
{
    UErrorCode status = U_ZERO_ERROR;
    // Default ICU time zone: the system's, as for the absolute form.
    icu::GregorianCalendar calendar(status);
    // A failure here or in a step below yields the default of 0 seconds, which the caller cannot
    // tell from a true zero difference.
    if (U_FAILURE(status))
        return {};
    // The calendar starts at now and moves towards the date, so past dates give negative amounts,
    // which ICU words as "ago".
    calendar.setTime(UDate(now.toMSecsSinceEpoch()), status);
    const UDate target = UDate(date.toMSecsSinceEpoch());
    struct Step {
        UCalendarDateFields field;
        URelativeDateTimeUnit unit;
    };
    // The order must run from large to small, as the first non-zero field wins. A date 26 hours
    // back gives 0 years, months and weeks, then -1 day; the remaining two hours are dropped.
    static constexpr Step steps[] = {
        {UCAL_YEAR, UDAT_REL_UNIT_YEAR},     {UCAL_MONTH, UDAT_REL_UNIT_MONTH},      {UCAL_WEEK_OF_MONTH, UDAT_REL_UNIT_WEEK},
        {UCAL_DATE, UDAT_REL_UNIT_DAY},      {UCAL_HOUR_OF_DAY, UDAT_REL_UNIT_HOUR}, {UCAL_MINUTE, UDAT_REL_UNIT_MINUTE},
        {UCAL_SECOND, UDAT_REL_UNIT_SECOND},
    };
    for (const Step &step : steps) {
        // fieldDifference moves the calendar by the whole amount it returns,
        // so the next field measures only the remainder.
        const int32_t difference = calendar.fieldDifference(target, step.field, status);
        if (U_FAILURE(status))
            return {};
        if (difference != 0)
            return {difference, step.unit};
    }
    return {};
}

} // namespace

StoreStrings::StoreStrings(bool german) : m_german(german) {}

StoreStrings StoreStrings::fromStorefrontLanguage(const std::optional<QString> &language)
{
    // Only the start of the tag counts, so "de-AT" gives German, while "fr-FR" gives English like
    // every other language.
    const QString tag = language.value_or(QStringLiteral("de")).toLower();
    return StoreStrings(tag.startsWith(QLatin1String("de")));
}

StoreStrings StoreStrings::forProduct(const Product &product)
{
    return fromStorefrontLanguage(product.storefrontLanguage);
}

QString StoreStrings::localeName() const
{
    return m_german ? QStringLiteral("de_DE") : QStringLiteral("en_US");
}

QLocale StoreStrings::locale() const
{
    return m_german ? QLocale(QLocale::German, QLocale::Germany) : QLocale(QLocale::English, QLocale::UnitedStates);
}

QString StoreStrings::ratings(qint64 count) const
{
    const QString number = locale().toString(count);
    if (m_german)
        return number + (count == 1 ? QStringLiteral(" Bewertung") : QStringLiteral(" Bewertungen"));
    return number + (count == 1 ? QStringLiteral(" Rating") : QStringLiteral(" Ratings"));
}

QString StoreStrings::decimal(double value) const
{
    return locale().toString(value, 'f', 1);
}

QString StoreStrings::moreLanguages(qint64 count) const
{
    return QStringLiteral("+ ") + QString::number(count) + (m_german ? QStringLiteral(" weitere") : QStringLiteral(" More"));
}

QString StoreStrings::relative(const QDateTime &date) const
{
    return relative(date, now());
}

QString StoreStrings::relative(const QDateTime &date, const QDateTime &now) const
{
    // Positive for past dates. A future date has a negative age, never exceeds the limit and is
    // therefore written relatively; an age of exactly 2,592,000 seconds is too.
    const qint64 age = date.secsTo(now);
    if (age > relativeLimitSeconds) {
        // The numeric day-month-year form of each store locale, two digits each.
        const QDate day = date.toLocalTime().date();
        // The day is taken in local time: 23:30 UTC in a zone two hours ahead is written as the
        // next day.
        return day.toString(m_german ? QStringLiteral("dd.MM.yy") : QStringLiteral("MM/dd/yy"));
    }
    const RelativeAmount amount = relativeAmount(date, now);
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale icuLocale(m_german ? "de_DE" : "en_US");
    icu::RelativeDateTimeFormatter formatter(icuLocale, nullptr, UDAT_STYLE_SHORT, UDISPCTX_CAPITALIZATION_NONE, status);
    icu::UnicodeString text;
    // formatNumeric keeps the number even where the language has a word for it, so -1 day does not
    // become "yesterday".
    if (U_SUCCESS(status))
        formatter.formatNumeric(double(amount.value), amount.unit, text, status);
    // One status runs through construction and formatting, so a failure in either ends here with
    // an empty text.
    if (U_FAILURE(status))
        return QString();
    return fromIcu(text);
}

QString StoreStrings::languagesSummary(const QStringList &names) const
{
    if (names.isEmpty())
        return QStringLiteral("\u2013");
    if (names.size() == 1)
        return names.first();
    // The first name is written out and left out of the count: three names give the first and "2
    // more".
    const QString others = QString::number(names.size() - 1);
    if (m_german)
        return names.first() + QStringLiteral(" und ") + others + QStringLiteral(" weitere");
    return names.first() + QStringLiteral(" and ") + others + QStringLiteral(" more");
}

QString StoreStrings::ageDetail(const QString &ageRatingName) const
{
    QString digits;
    // Going by code points keeps characters beyond 16 bits whole. "12+" yields "12"; the plus sign
    // is dropped here and added again only by the English form.
    for (const char32_t c : ageRatingName.toUcs4()) {
        if (QChar::isNumber(c))
            digits += QString::fromUcs4(&c, 1);
    }
    if (digits.isEmpty())
        return ageRatingName;
    if (m_german)
        return QStringLiteral("Ab ") + digits + QStringLiteral(" Jahren");
    return QStringLiteral("Ages ") + digits + QStringLiteral("+");
}

QString StoreStrings::privacyIntro(const QString &developerName) const
{
    if (m_german)
        return QStringLiteral("Der Entwickler, ") + developerName
               + QStringLiteral(", hat angegeben, dass die Datenschutzpraktiken der App den unten "
                                "stehenden Umgang mit Daten einschließen können. ");
    return QStringLiteral("The developer, ") + developerName
           + QStringLiteral(", indicated that the app\u2019s privacy practices may include handling "
                            "of data as described below. ");
}

void StoreStrings::setClockForTesting(std::function<QDateTime()> clock)
{
    QMutexLocker locker(&clockLock);
    // Storing an empty function makes the test in now() fail, which brings the system clock back.
    clockFunction() = std::move(clock);
}

QDateTime StoreStrings::now()
{
    // The lock is held while the installed clock runs, and QMutex is not recursive, so that clock
    // must not call now() or setClockForTesting itself.
    QMutexLocker locker(&clockLock);
    if (clockFunction())
        return clockFunction()();
    return QDateTime::currentDateTimeUtc();
}
