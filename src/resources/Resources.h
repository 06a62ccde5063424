#pragma once

#include <QString>

// Embedded assets: the Inter family that stands in for the system font, the
// icon font behind symbol names, and the compiled English translation.
namespace Resources {

// Registers the embedded fonts with the font database once per process.
// Needs a QGuiApplication. Returns false when a font could not be loaded.
bool registerFonts();

// Family names after registration.
QString textFamily();   // "Inter"
QString symbolFamily(); // "Material Icons"

// Resource path of the compiled translation for a language code ("en").
QString translationPath(const QString &language);

} // namespace Resources
