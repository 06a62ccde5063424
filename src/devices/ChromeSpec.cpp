/*
 * Reads a device hull from a resource folder: a JSON description and the PDF pictures it names.
 * Two readers share the parsing and the range check, one for the full hull with pictures and
 * buttons, the other for bezel and outer radius alone. Both keep two failures apart: without a
 * usable description they return an empty result or a stock border, while a number out of range
 * makes the hull damaged. Smaller gaps inside a valid description are filled with defaults or left
 * out.
 */
#include "devices/ChromeSpec.h"

#include "devices/DeviceBounds.h"
#include "devices/DeviceFile.h"
#include "devices/XcodeValue.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <algorithm>
#include <array>

namespace {

// A hull description is a few kilobytes; refuse to slurp anything far larger.
constexpr qint64 kMaxDescriptionBytes = 4 * 1024 * 1024;

using SideKeys = std::array<const char *, 4>; // top, left, bottom, right
// Both key sets name the sides in the order in which EdgeInsetsF is filled, and the code goes by
// index, so a changed order here would swap sides without an error.
const SideKeys kSizingKeys{"topHeight", "leftWidth", "bottomHeight", "rightWidth"};
const SideKeys kPaddingKeys{"top", "left", "bottom", "right"};

// The two inner maps are also reachable through root; they are held apart because a description
// without them is refused, so later code can use them unchecked.
struct Description {
    QVariantMap root;
    QVariantMap images;
    QVariantMap sizing;
};

// "chrome.json" with its required "images" object and that object's "sizing".
std::optional<Description> readDescription(const QString &folder)
{
    const std::optional<QByteArray> bytes = DeviceFile::read(folder + QStringLiteral("/chrome.json"), kMaxDescriptionBytes);
    if (!bytes)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(*bytes, &error);
    // Valid JSON whose top level is an array is refused too, since all lookups start from an
    // object.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    Description description;
    description.root = document.object().toVariantMap();
    const auto images = XcodeValue::map(description.root.value(QStringLiteral("images")));
    if (!images)
        return std::nullopt;
    const auto sizing = XcodeValue::map(images->value(QStringLiteral("sizing")));
    if (!sizing)
        return std::nullopt;
    description.images = *images;
    description.sizing = *sizing;
    return description;
}

// The description gives names without an extension: "Top" leads to "Top.pdf" in the folder. No
// text, no path or no readable picture all end in an empty result, and the caller decides whether
// that matters.
std::optional<DeviceImage> imageNamed(const QString &folder, const QVariant &name)
{
    const auto text = XcodeValue::text(name);
    if (!text)
        return std::nullopt;
    const auto path = XcodeValue::fileIn(folder, *text + QStringLiteral(".pdf"));
    return path ? DeviceImage::fromPdf(*path) : std::nullopt;
}

// Four sides from four keys; a missing or unreadable side is 0.
EdgeInsetsF insets(const QVariant &value, const SideKeys &keys)
{
    const QVariantMap object = XcodeValue::map(value).value_or(QVariantMap());
    auto side = [&](const char *key) { return XcodeValue::number(object.value(QString::fromLatin1(key))).value_or(0); };
    return EdgeInsetsF{side(keys[0]), side(keys[1]), side(keys[2]), side(keys[3])};
}

// A button needs a picture and an "offsets.normal" object, and is dropped without either. The rest
// has defaults: anchor "left", align "leading", and 0 for a coordinate that is not given.
std::optional<ChromeSpec::Input> readInput(const QString &folder, const QVariantMap &object)
{
    const auto image = imageNamed(folder, object.value(QStringLiteral("image")));
    if (!image)
        return std::nullopt;
    const auto offsets = XcodeValue::map(object.value(QStringLiteral("offsets")));
    const auto normal = offsets ? XcodeValue::map(offsets->value(QStringLiteral("normal"))) : std::nullopt;
    if (!normal)
        return std::nullopt;
    ChromeSpec::Input input;
    input.anchor = XcodeValue::text(object.value(QStringLiteral("anchor"))).value_or(QStringLiteral("left"));
    input.align = XcodeValue::text(object.value(QStringLiteral("align"))).value_or(QStringLiteral("leading"));
    input.offset = QPointF(XcodeValue::number(normal->value(QStringLiteral("x"))).value_or(0),
                           XcodeValue::number(normal->value(QStringLiteral("y"))).value_or(0));
    input.image = *image;
    const QVariant onTop = object.value(QStringLiteral("onTop"));
    // The type is asked first because toBool() would also turn a number 1 or a text such as "yes"
    // into true.
    input.onTop = XcodeValue::isBool(onTop) && onTop.toBool();
    return input;
}

// paths.simpleOutsideBorder.cornerRadiusX, each step an object.
QVariant outsideCornerRadius(const QVariantMap &root)
{
    // A break anywhere in the chain gives an invalid QVariant, and each reader then puts in its
    // own default.
    const auto paths = XcodeValue::map(root.value(QStringLiteral("paths")));
    const auto border = paths ? XcodeValue::map(paths->value(QStringLiteral("simpleOutsideBorder"))) : std::nullopt;
    return border ? border->value(QStringLiteral("cornerRadiusX")) : QVariant();
}

// A value the readers take as a number (numeric texts included, as in the
// full reader) must lie in its range; any other value is simply not used.
bool inRange(const QVariant &value, bool (*sane)(double))
{
    // This test must recognise at least every value that the readers later turn into a number, or
    // one could get past the bounds.
    const auto number = XcodeValue::numeric(value);
    return !number || sane(*number);
}

bool sidesInRange(const QVariant &value, const SideKeys &keys)
{
    const QVariantMap object = XcodeValue::map(value).value_or(QVariantMap());
    return std::all_of(keys.begin(), keys.end(), [&](const char *key) {
        return inRange(object.value(QString::fromLatin1(key)), DeviceBounds::saneHullMeasure);
    });
}

// Whether every number that either reader takes from the description (the
// bezel, the padding, the outer radius, the button offsets) is one a real
// hull can have.
bool numbersInRange(const Description &description)
{
    // The padding and the button offsets are checked for the border reader as well, though it uses
    // neither, so both readers give the same verdict on the same description.
    if (!sidesInRange(description.sizing, kSizingKeys)
        || !sidesInRange(description.images.value(QStringLiteral("devicePadding")), kPaddingKeys)
        || !inRange(outsideCornerRadius(description.root), DeviceBounds::saneHullMeasure))
        return false;
    const QVariant inputs = description.root.value(QStringLiteral("inputs"));
    if (inputs.typeId() != QMetaType::QVariantList)
        return true;
    const QVariantList entries = inputs.toList();
    // An entry that is no object, or has no normal offset, passes here and is skipped by the full
    // reader. A bad offset condemns the hull even if the button would be dropped for want of a
    // picture.
    return std::all_of(entries.begin(), entries.end(), [](const QVariant &entry) {
        const auto offsets = XcodeValue::map(XcodeValue::map(entry).value_or(QVariantMap()).value(QStringLiteral("offsets")));
        const auto normal = offsets ? XcodeValue::map(offsets->value(QStringLiteral("normal"))) : std::nullopt;
        return !normal
               || (inRange(normal->value(QStringLiteral("x")), DeviceBounds::saneButtonOffset)
                   && inRange(normal->value(QStringLiteral("y")), DeviceBounds::saneButtonOffset));
    });
}

} // namespace

const QStringList &ChromeSpec::pieceNames()
{
    // Clockwise from the top left corner. Each name is both the key looked up in "images" and the
    // key under which the picture is stored in the pieces.
    static const QStringList names{QStringLiteral("topLeft"),    QStringLiteral("top"),         QStringLiteral("topRight"),
                                   QStringLiteral("right"),      QStringLiteral("bottomRight"), QStringLiteral("bottom"),
                                   QStringLiteral("bottomLeft"), QStringLiteral("left")};
    return names;
}

Result<std::optional<ChromeSpec>, DamagedHull> ChromeSpec::read(const QString &resourceFolder)
{
    const std::optional<Description> description = readDescription(resourceFolder);
    // An empty optional is a successful result: there is no hull to use, which is not the same as
    // a damaged one.
    if (!description)
        return std::optional<ChromeSpec>();
    // Checked before the first picture is loaded, so a damaged hull costs no PDF work.
    if (!numbersInRange(*description))
        return DamagedHull{};

    ChromeSpec spec;
    for (const QString &piece : pieceNames()) {
        // A piece without a picture is left out, so the map can hold fewer than eight entries and
        // users must allow for gaps.
        if (auto image = imageNamed(resourceFolder, description->images.value(piece)))
            spec.pieces.insert(piece, *image);
    }
    const QVariant inputs = description->root.value(QStringLiteral("inputs"));
    if (inputs.typeId() == QMetaType::QVariantList) {
        for (const QVariant &entry : inputs.toList()) {
            const auto object = XcodeValue::map(entry);
            if (!object)
                continue;
            if (auto input = readInput(resourceFolder, *object))
                spec.inputs.append(*input);
        }
    }
    // Without a radius the full reader takes 0, where the border reader takes 70.
    spec.outerRadius = XcodeValue::number(outsideCornerRadius(description->root)).value_or(0);
    spec.bezel = insets(description->sizing, kSizingKeys);
    spec.devicePadding = insets(description->images.value(QStringLiteral("devicePadding")), kPaddingKeys);
    spec.composite = imageNamed(resourceFolder, description->images.value(QStringLiteral("composite")));
    return std::optional<ChromeSpec>(std::move(spec));
}

Result<ChromeBorder, DamagedHull> ChromeBorder::read(const QString &resourceFolder)
{
    const std::optional<Description> description = readDescription(resourceFolder);
    // The stock border applies only when there is no usable description; once there is one,
    // missing sides count as 0, not 18.
    if (!description)
        return ChromeBorder{EdgeInsetsF::uniform(18), 70};
    if (!numbersInRange(*description))
        return DamagedHull{};

    // Only real numbers count here, unlike the full reader.
    auto strictNumber = [](const QVariant &value) -> std::optional<double> {
        // A width given as the text "20" therefore counts as absent here and its side becomes 0,
        // although the range check has looked at it as a number.
        if (!XcodeValue::isNumber(value))
            return std::nullopt;
        return XcodeValue::number(value);
    };
    auto side = [&](int index) {
        return strictNumber(description->sizing.value(QString::fromLatin1(kSizingKeys[size_t(index)]))).value_or(0);
    };
    ChromeBorder border;
    border.bezel = EdgeInsetsF{side(0), side(1), side(2), side(3)};
    // The radius keeps its default of 70 even when the sides were read from the description.
    border.radius = strictNumber(outsideCornerRadius(description->root)).value_or(70);
    return border;
}
