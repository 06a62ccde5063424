#pragma once

#include "app/AppDefaults.h"
#include "app/CompareMode.h"
#include "app/DeviceAppearance.h"
#include "app/ZoomMode.h"
#include "page/IOSTextSize.h"

#include <QObject>
#include <QString>

// How the stage shows the device: the comparison mode, zoom, the chosen
// media variant, the bezel, the in-device appearance and text size, and
// whether the inspector column is shown.
//
// Appearance and text size are written to the settings file on every
// assignment, equal or not. `assignCompare` only stores; the model's
// `setCompare` is the user's action that also starts the language loads.
class ViewOptions : public QObject {
    Q_OBJECT
public:
    enum class Field { compare, variantID, showBezel, deviceAppearance, textSize, zoom, showInspector };
    Q_ENUM(Field)

    // Appearance and text size as saved; nothing is written.
    explicit ViewOptions(const AppDefaults &defaults);

    CompareMode compare() const { return m_compare; }
    void assignCompare(CompareMode mode);
    const QString &variantID() const { return m_variantID; }
    void setVariantID(const QString &id);
    bool showBezel() const { return m_showBezel; }
    void setShowBezel(bool show);
    DeviceAppearance deviceAppearance() const { return m_deviceAppearance; }
    void setDeviceAppearance(DeviceAppearance appearance);
    IOSTextSize textSize() const { return m_textSize; }
    void setTextSize(IOSTextSize size);
    ZoomMode zoom() const { return m_zoom; }
    void setZoom(ZoomMode zoom);
    bool showInspector() const { return m_showInspector; }
    void setShowInspector(bool show);
    // Written by the canvas at every fit layout; announced to nobody.
    double lastFitScale() const { return m_lastFitScale; }
    void setLastFitScale(double scale) { m_lastFitScale = scale; }
    void zoomIn();
    void zoomOut();

Q_SIGNALS:
    // Once for each field whose value changed.
    void changed(ViewOptions::Field field);

private:
    AppDefaults m_defaults;
    CompareMode m_compare = CompareMode::off;
    QString m_variantID = QStringLiteral("default/default");
    bool m_showBezel = true;
    DeviceAppearance m_deviceAppearance = DeviceAppearance::system;
    IOSTextSize m_textSize;
    ZoomMode m_zoom = ZoomMode::fit();
    bool m_showInspector = true;
    double m_lastFitScale = 1.0;
};
