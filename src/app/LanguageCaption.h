#pragma once

#include <QString>

// The caption of a language comparison tile: the name that the program's
// interface locale gives a language tag read as a locale identifier, so a tag
// with a region names the language and the region ("en-GB" in German:
// "Englisch (Vereinigtes Königreich)"). A tag the locale has no name for
// stands as it is.
namespace LanguageCaption {

// `interfaceLocale` is "de_DE" or "en_US".
QString forTag(const QString &tag, const QString &interfaceLocale);
// With the program's current interface locale.
QString forTag(const QString &tag);

} // namespace LanguageCaption
