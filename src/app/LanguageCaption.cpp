/*
 * Turns a language tag into a readable caption through ICU, handing the tag back unchanged when it
 * cannot be parsed or its language has no name.
 */
#include "app/LanguageCaption.h"

#include "catalog/AppLanguage.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace LanguageCaption {

namespace {

QString fromIcu(const icu::UnicodeString &text)
{
    // Both sides hold UTF-16, so the units are copied as they are; the length is passed because
    // the buffer need not be terminated.
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

} // namespace

QString forTag(const QString &tag, const QString &interfaceLocale)
{
    UErrorCode status = U_ZERO_ERROR;
    const QByteArray tagBytes = tag.toUtf8();
    const icu::Locale locale = icu::Locale::forLanguageTag(icu::StringPiece(tagBytes.constData(), int(tagBytes.size())), status);
    // A tag such as "und" parses without error but leaves the language empty.
    if (U_FAILURE(status) || locale.isBogus() || *locale.getLanguage() == '\0')
        return tag;
    const icu::Locale display(interfaceLocale.toLatin1().constData());
    icu::UnicodeString language;
    // The language is checked alone because the full name of an unnamed language with a region
    // would differ from the bare code.
    locale.getDisplayLanguage(display, language);
    // ICU answers a language it has no name for with its bare code.
    if (fromIcu(language) == QString::fromLatin1(locale.getLanguage()))
        return tag;
    icu::UnicodeString name;
    locale.getDisplayName(display, name);
    return fromIcu(name);
}

QString forTag(const QString &tag)
{
    return forTag(tag, AppLanguage::locale());
}

} // namespace LanguageCaption
