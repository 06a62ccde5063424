#include "catalog/AppLanguage.h"

#include "resources/Resources.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMutex>
#include <QTranslator>
#include <atomic>
#include <optional>

namespace AppLanguage {

namespace {

QMutex &mutex()
{
    static QMutex m;
    return m;
}

std::optional<bool> &state()
{
    static std::optional<bool> german;
    return german;
}

QTranslator *&translator()
{
    static QTranslator *t = nullptr;
    return t;
}

// Qt's own texts (standard buttons, key names in shortcuts such as
// "Strg+Links") for a German interface; the English ones are built in.
QTranslator *&qtTranslator()
{
    static QTranslator *t = nullptr;
    return t;
}

void replace(QTranslator *&slot, QTranslator *next)
{
    if (slot) {
        QCoreApplication::removeTranslator(slot);
        delete slot;
        slot = nullptr;
    }
    if (next) {
        QCoreApplication::installTranslator(next);
        slot = next;
    }
}

// Loads a translation; a missing file (Qt's translations not installed)
// leaves that part of the interface in English rather than failing.
QTranslator *loaded(const QString &name, const QString &folder)
{
    auto *t = new QTranslator;
    if (t->load(name, folder))
        return t;
    delete t;
    return nullptr;
}

} // namespace

bool isGermanFor(const QStringList &uiLanguages)
{
    for (const QString &tag : uiLanguages) {
        const QString language = tag.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (language == QLatin1String("de"))
            return true;
        if (language == QLatin1String("en"))
            return false;
    }
    return false;
}

bool isGerman()
{
    QMutexLocker lock(&mutex());
    if (!state().has_value())
        state() = isGermanFor(QLocale::system().uiLanguages());
    return *state();
}

QString locale()
{
    return isGerman() ? QStringLiteral("de_DE") : QStringLiteral("en_US");
}

void installTranslator()
{
    const bool german = isGerman();
    if (!QCoreApplication::instance())
        return;
    QMutexLocker lock(&mutex());
    replace(translator(), german ? nullptr : loaded(Resources::translationPath(QStringLiteral("en")), QString()));
    replace(qtTranslator(),
            german ? loaded(QStringLiteral("qt_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) : nullptr);
}

void setGermanForTesting(bool german)
{
    {
        QMutexLocker lock(&mutex());
        state() = german;
    }
    installTranslator();
}

} // namespace AppLanguage
