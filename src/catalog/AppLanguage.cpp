#include "catalog/AppLanguage.h"

#include "resources/Resources.h"

#include <QCoreApplication>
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
    auto *app = QCoreApplication::instance();
    if (!app)
        return;
    QMutexLocker lock(&mutex());
    if (translator()) {
        QCoreApplication::removeTranslator(translator());
        delete translator();
        translator() = nullptr;
    }
    if (german)
        return;
    auto *t = new QTranslator;
    if (t->load(Resources::translationPath(QStringLiteral("en")))) {
        QCoreApplication::installTranslator(t);
        translator() = t;
    } else {
        delete t;
    }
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
