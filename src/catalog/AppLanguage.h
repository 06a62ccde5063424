#pragma once

#include <QString>
#include <QStringList>

// The program's own interface language: German or English. It decides the
// names of countries and languages, the order of the storefront list, the
// generated device names and sizes, and which translation is installed.
//
// Worked out once from the user's UI languages (the first entry whose
// language is de or en; neither: English). Tests inject a language with
// setGermanForTesting() so German and English run in one process.
namespace AppLanguage {

bool isGerman();
// "de_DE" or "en_US".
QString locale();
// Decides from a list of UI language tags such as "de-DE" or "fr_FR".
bool isGermanFor(const QStringList &uiLanguages);

// Installs the English translation on the application when the interface is
// not German, and Qt's own German texts (key names, standard buttons) when it
// is; removes what the other language needs. Safe to call again after a switch.
void installTranslator();

// Overrides the language for the rest of the process (tests only); also
// re-installs the translator.
void setGermanForTesting(bool german);

} // namespace AppLanguage
