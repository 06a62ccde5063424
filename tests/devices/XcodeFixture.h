#pragma once

#include "devices/DeviceModel.h"

#include <QByteArray>
#include <QSizeF>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <QVariantMap>

// A throw-away copy of the two Xcode folders the device library reads,
// written by the tests themselves: property lists (XML or binary), small PDFs
// and hull descriptions.
class XcodeFixture {
public:
    enum class Format { xml, binary };

    XcodeFixture();

    QString root() const { return m_dir.path(); }

    // ".../DeviceTypes/<name>.simdevicetype/Contents/Resources", created.
    QString deviceTypeFolder(const QString &name) const;
    // ".../Chrome/<hull>.devicechrome/Contents/Resources", created.
    QString hullFolder(const QString &hull) const;

    // Writes both property lists of a device type. `capabilities` becomes the
    // "capabilities" entry of capabilities.plist; an invalid QVariant for
    // either leaves that file out.
    void addDeviceType(const QString &name, const QVariant &capabilities, const QVariant &profile,
                       Format format = Format::xml) const;

    // A one-page PDF of the given size in points, painted black inside a
    // rounded rectangle inset by a quarter of the smaller side, transparent
    // outside it.
    static void writePdf(const QString &path, const QSizeF &points);
    static void writePlist(const QString &path, const QVariant &value, Format format);
    static void writeFile(const QString &path, const QByteArray &bytes);

    // A model of the device type `simulatorName` whose built-in geometry is
    // that of a current iPhone (1206 × 2622 pixels at 3x, corner radius 62).
    static DeviceModel builtInModel(const QString &simulatorName);

    // A screen dimensions dictionary: width, height, scale, and the pitch when
    // it is valid.
    static QVariantMap screen(const QVariant &width, const QVariant &height, const QVariant &scale,
                              const QVariant &pitch = QVariant());

private:
    QTemporaryDir m_dir;
};

// A negative whole number as the property list writer stores it.
struct NegativeInteger {
    qint64 value;
};
Q_DECLARE_METATYPE(NegativeInteger)
