/*
 * Turns a flat list of device specs into selectable models, one for each group key. models()
 * collects the specs by key, makeModel() sorts each group newest first and takes the numbers from
 * its first spec, and the finished models are sorted by screen diagonal. Captions take a second
 * path: names() normalizes every raw name, puts similar names into buckets and merges each bucket
 * into one text. Texts depend on the interface language at the time of the call, and chain() picks
 * the media sets from the pixel size alone.
 */
#include "devices/DeviceGrouping.h"

#include "catalog/AppLanguage.h"
#include "devices/AppleDeviceLibrary.h"
#include "devices/BuiltInDevices.h"
#include "devices/MediaChains.h"

#include <QCollator>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace DeviceGrouping {

namespace {

const QString kDot = QStringLiteral(" · ");
const QString kInch = QStringLiteral("″");

// Device names may carry any Unicode digit; match them like the names' own
// platform does, not just ASCII.
QRegularExpression pattern(const char *text)
{
    // The text is read as Latin-1, so a pattern cannot contain a character such as ″ directly.
    return QRegularExpression(QString::fromLatin1(text), QRegularExpression::UseUnicodePropertiesOption);
}

// Newest first: later oldest-runtime first; equal runtimes by the larger name.
bool newerThan(const DeviceSpec &a, const DeviceSpec &b)
{
    if (a.minRuntime != b.minRuntime)
        return a.minRuntime > b.minRuntime;
    // This is a plain text comparison, not a numeric one: "iPhone 9" counts as larger than "iPhone
    // 15".
    return a.name > b.name;
}

SensorHousing sensorOf(const DeviceSpec &spec)
{
    // The island takes precedence, whatever the sensor class says.
    if (spec.island)
        return SensorHousing::dynamicIsland;
    return spec.sensorClass > 0 ? SensorHousing::notch : SensorHousing::none;
}

double diagonalInches(const DeviceSpec &spec)
{
    // The readers give a positive density; guard the division all the same.
    if (spec.ppi <= 0)
        return 0;
    // The casts make the products floating point, so large sides cannot overflow an integer. For
    // example, 1179 × 2556 pixels at 460 per inch give about 2814.8 / 460 = 6.12 inches.
    return std::sqrt(double(spec.w) * spec.w + double(spec.h) * spec.h) / spec.ppi;
}

// Carries the two sort keys beside the model; models() drops them once the order is settled.
struct Grouped {
    DeviceModel model;
    double diagonal = 0;
    double newestRuntime = 0;
};

// The group must not be empty, since its first spec after sorting supplies the identifier, size,
// geometry and chain. The other specs contribute only their names. The list is taken by value, so
// sorting it leaves the caller's copy alone.
Grouped makeModel(QList<DeviceSpec> group)
{
    std::stable_sort(group.begin(), group.end(), newerThan);
    // Refers into the group, which must therefore not be changed or re-sorted below this point.
    const DeviceSpec &newest = group.first();
    QStringList rawNames;
    for (const DeviceSpec &spec : group)
        rawNames.append(spec.name);
    const QStringList merged = names(rawNames);

    Grouped result;
    result.diagonal = diagonalInches(newest);
    result.newestRuntime = newest.minRuntime;
    DeviceModel &model = result.model;
    model.id = newest.groupKey();
    model.family = newest.pad ? DeviceFamily::iPad : DeviceFamily::iPhone;
    model.name = merged.join(kDot);
    model.size = diagonalText(result.diagonal);
    model.simulatorName = newest.name;
    model.fallback = DeviceModel::Fallback{QSizeF(newest.w, newest.h), newest.scale,    newest.radius, newest.bezel,
                                           newest.outerRadius,         sensorOf(newest)};
    model.chain = chain(newest.pad, newest.w, newest.h);
    // Several captions are shortened to the first one plus " …"; as the raw names come newest
    // first, that caption belongs to the newest device.
    if (!merged.isEmpty())
        model.shortName = merged.size() > 1 ? merged.first() + QStringLiteral(" …") : merged.first();
    model.members = rawNames;
    return result;
}

enum class BucketKind { iPhoneNumber, bracket, plain };

// Names that agree in everything but parts share a bucket. "iPhone 15 Pro" and "iPhone 16 Pro"
// both have the rest " Pro", so their parts 15 and 16 become "iPhone 15/16 Pro".
struct Bucket {
    BucketKind kind = BucketKind::plain;
    QString base;   // bracket: text before the bracket; plain: the name
    QString letter; // iPhone number: letter after the number
    QString rest;   // iPhone number: text after number and letter
    QStringList parts;
};

QString bucketText(const Bucket &bucket)
{
    switch (bucket.kind) {
    case BucketKind::iPhoneNumber: {
        QStringList numbered;
        // The letter is repeated after each number, as in "iPhone 16e/17e".
        for (const QString &part : bucket.parts)
            numbered.append(part + bucket.letter);
        return QStringLiteral("iPhone ") + numbered.join(QLatin1Char('/')) + bucket.rest;
    }
    case BucketKind::bracket: {
        // Must match the ending that normalize() writes for the same language, otherwise
        // generations are no longer recognised and the suffix is repeated for each part.
        const QString suffix = AppLanguage::isGerman() ? QStringLiteral(" Gen.") : QStringLiteral(" gen.");
        const bool allGenerations =
            std::all_of(bucket.parts.begin(), bucket.parts.end(), [&](const QString &part) { return part.endsWith(suffix); });
        // The shared suffix is written once: "2nd gen." and "3rd gen." become "(2nd/3rd gen.)", in
        // German "(2./3. Gen.)". If even one part is something else, all parts are joined in full.
        if (allGenerations) {
            QStringList numbers;
            for (const QString &part : bucket.parts)
                numbers.append(part.chopped(suffix.size()));
            return bucket.base + QStringLiteral(" (") + numbers.join(QLatin1Char('/')) + suffix + QLatin1Char(')');
        }
        return bucket.base + QStringLiteral(" (") + bucket.parts.join(QLatin1Char('/')) + QLatin1Char(')');
    }
    case BucketKind::plain:
        return bucket.base;
    }
    return QString();
}

} // namespace

QList<DeviceModel> models()
{
    const std::optional<QList<DeviceSpec>> fromXcode = AppleDeviceLibrary::shared().supportedSpecs();
    // The built-in specs replace the library's only when it returns nothing at all; a returned but
    // empty list is used as it is and gives no groups.
    return models(fromXcode ? *fromXcode : BuiltInDevices::current());
}

QList<DeviceModel> models(const QList<DeviceSpec> &specs)
{
    // Groups keep the order in which their first spec came, and each group the
    // order of its specs, so equal sort values stay in input order.
    QStringList order;
    // A QHash has no dependable iteration order, which is why the keys are also kept in the
    // separate list.
    QHash<QString, QList<DeviceSpec>> groups;
    for (const DeviceSpec &spec : specs) {
        // The foldable is the fixed Duo model of the catalog, never a group.
        if (spec.name == QLatin1String("iPhone Duo"))
            continue;
        const QString key = spec.groupKey();
        auto found = groups.find(key);
        if (found == groups.end()) {
            order.append(key);
            groups.insert(key, {spec});
        } else {
            found->append(spec);
        }
    }

    QList<Grouped> grouped;
    for (const QString &key : order)
        grouped.append(makeModel(groups.value(key)));
    // Compares the unrounded diagonals, so two models that both read 6.1″ can still be ordered by
    // size; the runtime decides only between exactly equal diagonals.
    std::stable_sort(grouped.begin(), grouped.end(), [](const Grouped &a, const Grouped &b) {
        if (a.diagonal != b.diagonal)
            return a.diagonal > b.diagonal;
        return a.newestRuntime > b.newestRuntime;
    });

    QList<DeviceModel> result;
    for (const Grouped &entry : grouped)
        result.append(entry.model);
    return result;
}

QString normalize(const QString &name)
{
    // Read at each call, while the patterns below are static and hold nothing that depends on the
    // language.
    const bool german = AppLanguage::isGerman();
    static const QRegularExpression decimalInch = pattern("\\((\\d+)\\.(\\d+)-inch\\)");
    static const QRegularExpression bracketInch = pattern("\\((\\d+)-inch\\)");
    static const QRegularExpression inch = pattern("(\\d+)-inch");
    static const QRegularExpression generation = pattern("\\((\\d+)(st|nd|rd|th) generation\\)");

    QString text = name;
    text.remove(QStringLiteral(" (16GB)"));
    // The bracketed forms must come before the bare one, which would otherwise turn "(12.9-inch)"
    // into "(12.9″)" with its brackets and point kept. In full, "iPad Pro (12.9-inch) (6th
    // generation)" becomes "iPad Pro 12.9″ (6th gen.)", or "iPad Pro 12,9″ (6. Gen.)" in German.
    text.replace(decimalInch, german ? QStringLiteral("\\1,\\2″") : QStringLiteral("\\1.\\2″"));
    text.replace(bracketInch, QStringLiteral("\\1″"));
    text.replace(inch, QStringLiteral("\\1″"));
    text.replace(generation, german ? QStringLiteral("(\\1. Gen.)") : QStringLiteral("(\\1\\2 gen.)"));
    text.replace(QStringLiteral("  "), QStringLiteral(" "));
    return text;
}

QStringList names(const QStringList &rawNames)
{
    // Needs digits right after "iPhone ", so "iPhone SE (3rd generation)" falls through to the
    // bracket pattern, with the base "iPhone SE" and the part "3rd gen.".
    static const QRegularExpression iPhoneNumber = pattern("^iPhone (\\d+)([a-z]?)(.*)$");
    static const QRegularExpression bracketed = pattern("^(.*) \\(([^()]+)\\)$");

    QList<Bucket> buckets;
    // The returned reference points into buckets and is valid only until the next append, so it
    // must not be kept across loop rounds. New buckets go to the end, which keeps the captions in
    // order of first appearance.
    auto bucketFor = [&](const Bucket &probe) -> Bucket & {
        for (Bucket &bucket : buckets) {
            if (bucket.kind == probe.kind && bucket.base == probe.base && bucket.letter == probe.letter
                && bucket.rest == probe.rest)
                return bucket;
        }
        buckets.append(probe);
        return buckets.last();
    };

    for (const QString &raw : rawNames) {
        const QString name = normalize(raw);
        Bucket probe;
        QString part;
        if (const auto match = iPhoneNumber.match(name); match.hasMatch()) {
            probe.kind = BucketKind::iPhoneNumber;
            probe.letter = match.captured(2);
            probe.rest = match.captured(3);
            part = match.captured(1);
        } else if (const auto match = bracketed.match(name); match.hasMatch()) {
            probe.kind = BucketKind::bracket;
            probe.base = match.captured(1);
            part = match.captured(2);
        } else {
            probe.kind = BucketKind::plain;
            probe.base = name;
            part = name;
        }
        Bucket &bucket = bucketFor(probe);
        // Names that become equal through normalizing, such as variants with and without "
        // (16GB)", are listed once.
        if (!bucket.parts.contains(part))
            bucket.parts.append(part);
    }

    // Digit runs compare by value, so "2" sorts before "10".
    QCollator collator{QLocale(AppLanguage::locale())};
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    QStringList result;
    for (Bucket &bucket : buckets) {
        // Only the parts within a bucket are sorted; the buckets keep their order. Parts that the
        // collator finds equal stay in input order.
        std::stable_sort(bucket.parts.begin(), bucket.parts.end(),
                         [&](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
        result.append(bucketText(bucket));
    }
    return result;
}

QString diagonalText(double inches)
{
    if (!std::isfinite(inches))
        inches = 0;
    // Rounding comes before the test for a whole number, so 12.96 becomes 13 and is shown as
    // "13″", while 6.12 gives "6.1″" with the locale's decimal sign. Infinite or NaN input has
    // become 0 by now.
    const double rounded = std::round(inches * 10) / 10;
    QLocale locale(AppLanguage::locale());
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const bool whole = rounded == std::floor(rounded);
    return locale.toString(rounded, 'f', whole ? 0 : 1) + kInch;
}

QList<MediaPick> chain(bool pad, int w, int h)
{
    using namespace MediaChains;
    // Both sides must match exactly, with the width first, so an iPhone size given in landscape
    // finds none of the cases below.
    auto is = [&](int width, int height) { return w == width && h == height; };
    if (pad) {
        // Height is tested before width, and each iPad chain ends with the large iPhone sets as a
        // last resort.
        if (h >= 2732)
            return iPadLarge() + iPhoneLarge();
        if (w == 1620)
            return picks({QStringLiteral("ipad_10_5"), QStringLiteral("ipad"), QStringLiteral("ipad_11"),
                          QStringLiteral("ipadPro_2018"), QStringLiteral("ipadPro")})
                   + iPhoneLarge();
        return iPadMedium() + iPhoneLarge();
    }
    if (is(750, 1334))
        return iPhoneSmall();
    if (is(1080, 2340) || is(1125, 2436))
        return picks({QStringLiteral("iphone_5_8"), QStringLiteral("iphone_d73"), QStringLiteral("iphone_6_5"),
                      QStringLiteral("iphone_d74"), QStringLiteral("iphone6+"), QStringLiteral("iphone6"),
                      QStringLiteral("iphone5"), QStringLiteral("iphone")});
    // The same eight sets as in the case above, but starting with iphone_6_5 and iphone_d74.
    if (is(1242, 2688) || is(1284, 2778))
        return picks({QStringLiteral("iphone_6_5"), QStringLiteral("iphone_d74"), QStringLiteral("iphone_d73"),
                      QStringLiteral("iphone_5_8"), QStringLiteral("iphone6+"), QStringLiteral("iphone6"),
                      QStringLiteral("iphone5"), QStringLiteral("iphone")});
    if (is(1260, 2736) || is(1290, 2796) || is(1320, 2868))
        return iPhoneLarge();
    // Takes each iPhone size not listed above, for example 1179 × 2556, so an unknown new size
    // still gets a chain.
    return iPhoneMedium();
}

} // namespace DeviceGrouping
