/*
 * Builds a folder tree of device types and hulls in a temporary directory, which goes away with
 * the fixture. addDeviceType creates the folder and hands each valid value to writePlist, which
 * turns it into a libplist tree with toPlist, serializes it and stores the bytes through
 * writeFile. Tests can then overwrite single files with damaged bytes before a library reads the
 * root.
 */
#include "XcodeFixture.h"

#include "devices/AppleDeviceLibrary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cstdlib>
#include <gtest/gtest.h>
#include <plist/plist.h>

namespace {

// Converts recursively. The caller owns the returned node until it is put into a dictionary or
// array, which then owns it, so freeing the root frees the whole tree.
plist_t toPlist(const QVariant &value)
{
    // Tested before the switch because the id of a registered type is no compile-time constant.
    // The cast keeps the 64 bits: -5 is stored as 2^64 - 5 = 18446744073709551611.
    if (value.userType() == qMetaTypeId<NegativeInteger>())
        return plist_new_uint(uint64_t(value.value<NegativeInteger>().value));
    switch (value.typeId()) {
    case QMetaType::QVariantMap: {
        plist_t dict = plist_new_dict();
        const QVariantMap map = value.toMap();
        for (auto it = map.begin(); it != map.end(); ++it)
            plist_dict_set_item(dict, it.key().toUtf8().constData(), toPlist(it.value()));
        return dict;
    }
    case QMetaType::QVariantList: {
        plist_t array = plist_new_array();
        for (const QVariant &item : value.toList())
            plist_array_append_item(array, toPlist(item));
        return array;
    }
    case QMetaType::QString:
        return plist_new_string(value.toString().toUtf8().constData());
    case QMetaType::Bool:
        return plist_new_bool(value.toBool());
    case QMetaType::Int:
    case QMetaType::LongLong:
        return plist_new_uint(uint64_t(value.toLongLong()));
    case QMetaType::Double:
        return plist_new_real(value.toDouble());
    default:
        // Marks the test as failed but still returns a node, so the tree stays complete.
        ADD_FAILURE() << "fixture value of unsupported type " << value.typeName();
        return plist_new_string("");
    }
}

} // namespace

XcodeFixture::XcodeFixture()
{
    // Not ASSERT, which returns from the function and cannot be used in a constructor.
    EXPECT_TRUE(m_dir.isValid());
}

QString XcodeFixture::deviceTypeFolder(const QString &name) const
{
    // No separator is added after the root, so the constant has to begin with one.
    const QString folder = root() + QString::fromLatin1(AppleDeviceLibrary::kProfilesFolder) + QLatin1Char('/') + name
                           + QStringLiteral(".simdevicetype/Contents/Resources");
    QDir().mkpath(folder);
    return folder;
}

QString XcodeFixture::hullFolder(const QString &hull) const
{
    const QString folder = root() + QString::fromLatin1(AppleDeviceLibrary::kChromeFolder) + QLatin1Char('/') + hull
                           + QStringLiteral(".devicechrome/Contents/Resources");
    QDir().mkpath(folder);
    return folder;
}

void XcodeFixture::addDeviceType(const QString &name, const QVariant &capabilities, const QVariant &profile, Format format) const
{
    const QString folder = deviceTypeFolder(name);
    if (capabilities.isValid())
        writePlist(folder + QStringLiteral("/capabilities.plist"), QVariantMap{{QStringLiteral("capabilities"), capabilities}},
                   format);
    if (profile.isValid())
        writePlist(folder + QStringLiteral("/profile.plist"), profile, format);
}

void XcodeFixture::writePdf(const QString &path, const QSizeF &points)
{
    QDir().mkpath(QFileInfo(path).path());
    QPdfWriter writer(path);
    writer.setResolution(72); // one painter unit per point
    writer.setPageSize(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    // Resolution, size and margins must be set before painting begins. Declared after the writer,
    // the painter is destroyed first and finishes the page.
    QPainter painter(&writer);
    const double inset = std::min(points.width(), points.height()) / 4;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRoundedRect(QRectF(QPointF(0, 0), points).adjusted(inset, inset, -inset, -inset), 2, 2);
}

void XcodeFixture::writePlist(const QString &path, const QVariant &value, Format format)
{
    plist_t root = toPlist(value);
    char *bytes = nullptr;
    uint32_t length = 0;
    if (format == Format::xml)
        plist_to_xml(root, &bytes, &length);
    else
        plist_to_bin(root, &bytes, &length);
    // QByteArray copies the bytes, so the buffer can be freed afterwards.
    writeFile(path, QByteArray(bytes, qsizetype(length)));
    std::free(bytes);
    plist_free(root);
}

void XcodeFixture::writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A failure returns from this function only; the calling test runs on, marked as failed.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

QVariantMap XcodeFixture::screen(const QVariant &width, const QVariant &height, const QVariant &scale, const QVariant &pitch)
{
    QVariantMap map{{QStringLiteral("main-screen-width"), width},
                    {QStringLiteral("main-screen-height"), height},
                    {QStringLiteral("main-screen-scale"), scale}};
    if (pitch.isValid())
        map.insert(QStringLiteral("main-screen-pitch"), pitch);
    return map;
}

DeviceModel XcodeFixture::builtInModel(const QString &simulatorName)
{
    DeviceModel model;
    model.id = simulatorName;
    model.simulatorName = simulatorName;
    // The pixel size differs from the 1320 × 2868 the nesting tests write to files, so a result
    // shows which source was used.
    model.fallback = DeviceModel::Fallback{QSizeF(1206, 2622), 3, 62, EdgeInsetsF::uniform(18), 80, SensorHousing::none};
    return model;
}
