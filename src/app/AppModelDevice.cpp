// AppModel: device choice, zoom and the canvas items.

#include "app/AppModel.h"

#include "app/LanguageCaption.h"
#include "devices/DeviceCatalog.h"
#include "devices/MediaResolver.h"

DeviceModel AppModel::currentModel() const
{
    QString id = m_modelIDs.value(m_family);
    if (!m_modelIDs.contains(m_family)) {
        const QList<DeviceModel> models = DeviceCatalog::models(m_family);
        if (!models.isEmpty())
            id = models.first().id;
    }
    return DeviceCatalog::model(id);
}

DeviceConfiguration AppModel::currentConfig() const
{
    // The stored orientation and fold state stay as they are: switching back
    // to the family brings them back.
    DeviceConfiguration config;
    config.model = currentModel();
    config.orientation = m_family == DeviceFamily::mac ? DeviceOrientation::portrait : m_orientation;
    config.duoOpen = m_family == DeviceFamily::duo && m_duoOpen;
    return config;
}

void AppModel::setFamily(DeviceFamily family)
{
    assignFamily(family);
    // The unfolded Duo lies on its side; everything else starts upright.
    const bool openDuo = family == DeviceFamily::duo && m_duoOpen;
    setOrientation(openDuo ? DeviceOrientation::landscapeLeft : DeviceOrientation::portrait);
}

void AppModel::setModel(const QString &modelID)
{
    m_modelIDs.insert(m_family, modelID);
    Q_EMIT modelIDsChanged();
}

void AppModel::setDuoOpen(bool open)
{
    assignDuoOpen(open);
    setOrientation(open ? DeviceOrientation::landscapeLeft : DeviceOrientation::portrait);
}

void AppModel::rotateLeft()
{
    if (m_family == DeviceFamily::mac)
        return;
    setOrientation(m_orientation == DeviceOrientation::portrait ? DeviceOrientation::landscapeLeft
                                                                : DeviceOrientation::portrait);
}

void AppModel::rotateRight()
{
    if (m_family == DeviceFamily::mac)
        return;
    setOrientation(m_orientation == DeviceOrientation::portrait ? DeviceOrientation::landscapeRight
                                                                : DeviceOrientation::portrait);
}

void AppModel::zoomIn()
{
    setZoom(m_zoom.zoomedIn(m_lastFitScale));
}

void AppModel::zoomOut()
{
    setZoom(m_zoom.zoomedOut(m_lastFitScale));
}

namespace {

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
    item.product = m_product;
    if (item.product)
        item.choice = MediaResolver::resolve(*item.product, config, m_variantID);
    item.caption = config.model.family == DeviceFamily::duo ? capitalized(config.stateTitle()) : config.model.name;
    return item;
}

CanvasItem AppModel::languageItem(const QString &tag, const DeviceConfiguration &config) const
{
    CanvasItem item;
    item.id = tag;
    item.config = config;
    // Each tile shows its own language's product, also for the language the
    // main product was loaded in.
    const auto found = m_languageProducts.constFind(tag);
    if (found != m_languageProducts.constEnd()) {
        item.product = *found;
        item.choice = MediaResolver::resolve(*found, config, m_variantID);
    }
    item.caption = LanguageCaption::forTag(tag);
    return item;
}

QList<CanvasItem> AppModel::canvasItems() const
{
    QList<CanvasItem> items;
    switch (m_compare) {
    case CompareMode::off:
        items.append(item(currentConfig()));
        break;
    case CompareMode::models:
        for (const DeviceConfiguration &config : DeviceCatalog::comparisonConfigurations(m_family))
            items.append(item(config));
        break;
    case CompareMode::languages:
        if (const auto record = currentStorefrontRecord()) {
            const DeviceConfiguration config = currentConfig();
            for (const QString &tag : record->attributes.supportedLanguageTags)
                items.append(languageItem(tag, config));
        }
        break;
    }
    return items;
}
