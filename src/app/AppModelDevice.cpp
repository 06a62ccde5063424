// AppModel: the canvas items of the current comparison mode.

#include "app/AppModel.h"

#include "app/LanguageCaption.h"
#include "devices/DeviceCatalog.h"
#include "devices/MediaResolver.h"

namespace {

// Works on its own copy and raises only the first character; the empty check keeps text[0] within
// range.
QString capitalized(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

} // namespace

CanvasItem AppModel::item(const DeviceConfiguration &config) const
{
    CanvasItem item;
    item.id = config.id();
    item.config = config;
    item.product = m_loaded.product();
    // Media is chosen only once a product is loaded; until then the tile carries just its device
    // and caption.
    if (item.product)
        item.choice = MediaResolver::resolve(*item.product, config, m_view.variantID());
    item.caption = config.model.family == DeviceFamily::duo ? capitalized(config.stateTitle()) : config.model.name;
    return item;
}

CanvasItem AppModel::languageItem(const QString &tag, const DeviceConfiguration &config) const
{
    CanvasItem item;
    // The language tiles share one device configuration, so the tag, not config.id(), tells them
    // apart.
    item.id = tag;
    item.config = config;
    // Each tile shows its own language's product, also for the language the
    // main product was loaded in.
    const auto found = m_loaded.languageProducts().constFind(tag);
    // A language still loading or failed has no entry in the map; its tile still appears, without
    // product or choice.
    if (found != m_loaded.languageProducts().constEnd()) {
        item.product = *found;
        item.choice = MediaResolver::resolve(*found, config, m_view.variantID());
    }
    item.caption = LanguageCaption::forTag(tag);
    return item;
}

QList<CanvasItem> AppModel::canvasItems() const
{
    QList<CanvasItem> items;
    switch (m_view.compare()) {
    case CompareMode::off:
        items.append(item(m_device.currentConfig()));
        break;
    case CompareMode::models:
        for (const DeviceConfiguration &config : DeviceCatalog::comparisonConfigurations(m_device.family()))
            items.append(item(config));
        break;
    case CompareMode::languages:
        // Without the storefront's record the supported languages are unknown, so the list stays
        // empty. With a record, each tag gets a tile in the record's order, loaded or not.
        if (const auto record = m_store.currentStorefrontRecord()) {
            const DeviceConfiguration config = m_device.currentConfig();
            for (const QString &tag : record->attributes.supportedLanguageTags)
                items.append(languageItem(tag, config));
        }
        break;
    }
    return items;
}
