#include "app/AppModel.h"

#include <QPointer>
#include <QTimer>

// The parts start from the persisted settings; nothing is written and no load
// starts.
AppModel::AppModel(QSettings *settings, const QLocale &locale, QObject *parent)
    : QObject(parent), m_defaults(settings), m_view(m_defaults), m_settings(m_defaults, locale),
      m_store(m_defaults.defaultStorefront(locale), m_defaults.defaultLanguage()), m_lists(m_defaults)
{
}

AppModel::~AppModel() = default;

void AppModel::later(std::function<QCoro::Task<>(AppModel *)> work)
{
    // Counted from now, so work that has yet to begin is not missed.
    ++m_backgroundWork;
    // The returned task runs on by itself once started; nobody awaits it.
    QTimer::singleShot(0, this, [this, work = std::move(work)] { counted(work(this)); });
}

QCoro::Task<> AppModel::counted(QCoro::Task<> work)
{
    QPointer<AppModel> self(this);
    try {
        co_await std::move(work);
    } catch (...) {
        if (self)
            --m_backgroundWork;
        throw;
    }
    if (self)
        --m_backgroundWork;
}

void AppModel::setCompare(CompareMode mode)
{
    m_view.assignCompare(mode);
    // Also when the mode already was `languages`: the loads fetch only the
    // languages still missing, so this is how a failed language is retried.
    if (mode == CompareMode::languages)
        later([](AppModel *model) { return model->loadLanguages(); });
}

void AppModel::setDeveloperID(const QString &text)
{
    m_settings.assignDeveloperID(text);
    later([](AppModel *model) { return model->loadOwnApps(); });
}
