/*
 * Holds the display options and emits `changed` for a field only when its value differs.
 * Appearance and text size are also handed to `m_defaults`; the other options last only as long as
 * this object.
 */
#include "app/ViewOptions.h"

#include "app/Replace.h"

ViewOptions::ViewOptions(const AppDefaults &defaults)
    : m_defaults(defaults), m_deviceAppearance(defaults.deviceAppearance()), m_textSize(defaults.textSize())
{
}

void ViewOptions::assignCompare(CompareMode mode)
{
    if (replace(m_compare, mode))
        Q_EMIT changed(Field::compare);
}

void ViewOptions::setVariantID(const QString &id)
{
    if (replace(m_variantID, id))
        Q_EMIT changed(Field::variantID);
}

void ViewOptions::setShowBezel(bool show)
{
    if (replace(m_showBezel, show))
        Q_EMIT changed(Field::showBezel);
}

void ViewOptions::setDeviceAppearance(DeviceAppearance appearance)
{
    if (replace(m_deviceAppearance, appearance))
        Q_EMIT changed(Field::deviceAppearance);
    m_defaults.setDeviceAppearance(appearance);
}

void ViewOptions::setTextSize(IOSTextSize size)
{
    if (replace(m_textSize, size))
        Q_EMIT changed(Field::textSize);
    m_defaults.setTextSize(size);
}

void ViewOptions::setZoom(ZoomMode zoom)
{
    if (replace(m_zoom, zoom))
        Q_EMIT changed(Field::zoom);
}

void ViewOptions::setShowInspector(bool show)
{
    if (replace(m_showInspector, show))
        Q_EMIT changed(Field::showInspector);
}

void ViewOptions::zoomIn()
{
    // From a fit at 0.8 one step gives a fixed 1.0 (0.8 × 1.25). A fixed 3.0 stays 3.0, so
    // `setZoom` finds no difference and emits nothing.
    setZoom(m_zoom.zoomedIn(m_lastFitScale));
}

void ViewOptions::zoomOut()
{
    // From a fixed 1.0 one step gives 0.8; the result never drops below 0.1.
    setZoom(m_zoom.zoomedOut(m_lastFitScale));
}
