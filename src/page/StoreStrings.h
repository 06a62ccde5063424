#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

struct Product;

// The store's own texts inside a page: German or English, decided only by
// the language the store answered in (never by the program's own interface
// language or the process locale), with the store's number and date forms.
//
// Every formatter works from an explicit locale, so a German LC_ALL or an
// English desktop never changes what a page shows.
class StoreStrings {
public:
    // German texts with the locale "de_DE", else English with "en_US".
    explicit StoreStrings(bool german);

    // From the language the store answered in: absent counts as German;
    // German when the lower-cased tag starts with "de".
    static StoreStrings fromStorefrontLanguage(const std::optional<QString> &language);
    static StoreStrings forProduct(const Product &product);

    bool german() const { return m_german; }
    // "de_DE" or "en_US".
    QString localeName() const;
    QLocale locale() const;

    // The German or the English literal, as the store language says.
    QString text(const QString &germanText, const QString &englishText) const { return m_german ? germanText : englishText; }

    // "12.345 Bewertungen" / "12,345 Ratings"; exactly 1 takes the singular.
    QString ratings(qint64 count) const;
    // One fraction digit in the store locale: 4.66 gives "4,7" / "4.7".
    QString decimal(double value) const;
    // "+ 3 weitere" / "+ 3 More", the count in plain digits.
    QString moreLanguages(qint64 count) const;
    // Relative to now for dates up to 30 days old ("vor 2 Std." /
    // "2 hr. ago"), else the two-digit day, month and year.
    QString relative(const QDateTime &date) const;
    QString relative(const QDateTime &date, const QDateTime &now) const;
    // "–", one name, or "Deutsch und 2 weitere" / "German and 2 more".
    QString languagesSummary(const QStringList &names) const;
    // "Ab 12 Jahren" / "Ages 12+" from the numeric characters of the name;
    // a name without any is returned unchanged.
    QString ageDetail(const QString &ageRatingName) const;
    // The introduction of the privacy section, ending with a blank.
    QString privacyIntro(const QString &developerName) const;

    // The clock behind relative(date). Tests install a fixed clock; an empty
    // function restores the system clock.
    static void setClockForTesting(std::function<QDateTime()> clock);
    static QDateTime now();

private:
    bool m_german;
};
