/*
 * Builds a plain-text report line by line and hands each finished line to a print callback. The
 * helpers and line builders only turn their arguments into text; `write` decides the order and
 * does the waiting. It prints the device lines before the first store request, so they are out
 * even if the store fails. The product request comes second because it uses the default language
 * found in the storefront list. An error result from either request prints one line and ends the
 * report.
 */
#include "app/SelfTestReport.h"

#include "app/ReportFormat.h"
#include "catalog/StoreAPI.h"
#include "devices/AppleDeviceLibrary.h"
#include "devices/DeviceCatalog.h"
#include "devices/MediaResolver.h"

#include <QFileInfo>

namespace SelfTestReport {

namespace {

const QString kDash = QStringLiteral("–");

QString sensorText(SensorHousing sensor)
{
    // There is no `default` label, so a compiler that checks enum switches can report an
    // enumerator added later. A value without a case of its own would end at the dash below.
    switch (sensor) {
    case SensorHousing::dynamicIsland:
        return QStringLiteral("Insel");
    case SensorHousing::notch:
        return QStringLiteral("Notch");
    case SensorHousing::none:
        break;
    }
    return kDash;
}

QString hullText(const AppleDevice &device)
{
    // `chrome` may be empty, so it has to be tested before `composite` is read.
    if (!device.chrome)
        return kDash;
    return device.chrome->composite ? QStringLiteral("Komposit") : QStringLiteral("9 Teile");
}

QString stateText(const MediaChoice &choice)
{
    switch (choice.status()) {
    case MediaChoice::Status::native:
        return QStringLiteral("eigener Satz");
    case MediaChoice::Status::fallback:
        return QStringLiteral("Rückfall");
    case MediaChoice::Status::missing:
        break;
    }
    return QStringLiteral("keine Bilder");
}

} // namespace

Options Options::fromArguments(const QStringList &arguments)
{
    // Starts from the defaults and lets each argument overwrite its field by position. A language
    // can therefore only be given after an app and a country: "42" alone yields app 42, country
    // "de" and no language, while "42 fr en" sets all three. Each size check also keeps the index
    // below it in range.
    Options options{kDefaultAppID, QStringLiteral("de"), std::nullopt};
    if (arguments.size() > 0)
        options.appID = arguments[0];
    if (arguments.size() > 1)
        options.country = arguments[1];
    if (arguments.size() > 2)
        options.language = arguments[2];
    return options;
}

QString sourceLine(bool profilesExist, int fromXcode, int modelCount)
{
    return QStringLiteral("Gerätedaten: ") + (profilesExist ? QStringLiteral("Xcode") : QStringLiteral("eingebaut"))
           + QStringLiteral(", ") + QString::number(fromXcode) + QStringLiteral(" von ") + QString::number(modelCount)
           + QStringLiteral(" Modellen aus Xcode");
}

QString deviceLine(const DeviceModel &model, const AppleDevice &device)
{
    using namespace ReportFormat;
    // The library hands out positive finite scales only; guard the division
    // anyway so no non-finite number reaches the text.
    const double scale = std::isfinite(device.scale) && device.scale > 0 ? device.scale : 1;
    // Pixels divided by the scale give the size in points: 1179 × 2556 pixels at scale 3 print as
    // 393 × 852 pt. The column widths here set the layout of the whole device table, so changing
    // one shifts every model's line alike.
    return QStringLiteral("  ") + leftAligned(model.name, 58) + QLatin1Char(' ') + rightAligned(model.size, 5) + QLatin1Char(' ')
           + fixed(device.pixels.width() / scale, 0, 4) + QStringLiteral("×") + fixed(device.pixels.height() / scale, 0, 4, true)
           + QStringLiteral(" pt @") + fixed(device.scale, 0) + QStringLiteral("x r=") + fixed(device.cornerRadius, 1, 4)
           + QStringLiteral("  Maske ") + (device.mask ? QStringLiteral("ja") : kDash) + QStringLiteral("  ")
           + leftAligned(sensorText(device.sensor), 5) + QStringLiteral("  Hülle ") + hullText(device);
}

QString productLine(const Product &product, const QString &country)
{
    const auto &language = product.storefrontLanguage;
    // The test of `language` must come first, as it guards the dereference. Without a storefront
    // language the line reads "Sprache ?, lokalisiert: nein".
    const bool localized = language && product.hasLocalization(*language);
    return product.attributes.name + QStringLiteral(" (") + product.id + QStringLiteral(") · Land ") + country
           + QStringLiteral(" · Sprache ") + language.value_or(QStringLiteral("?")) + QStringLiteral(", lokalisiert: ")
           + (localized ? QStringLiteral("ja") : QStringLiteral("nein"));
}

QString mediaLine(const MediaChoice &choice)
{
    using namespace ReportFormat;
    // A configuration without a pick still gets its line, with a dash in the label column, so the
    // report shows the gap instead of skipping it.
    return QStringLiteral("  ") + leftAligned(choice.config.title(), 36) + QLatin1Char(' ')
           + leftAligned(choice.pick ? choice.pick->label() : kDash, 26) + QLatin1Char(' ') + leftAligned(stateText(choice), 12)
           + QLatin1Char(' ') + integer(choice.screenshots.size(), 2) + QStringLiteral(" Bilder");
}

QString errorLine(const QString &description)
{
    return QStringLiteral("Fehler: ") + description;
}

// Both parameters are taken by value so that they live in the coroutine's frame. References could
// dangle once the coroutine is suspended at a `co_await` and the caller's temporaries are gone.
QCoro::Task<> write(Options options, Print print)
{
    // 1. Where the device data come from; counting measures (and caches)
    // every model.
    AppleDeviceLibrary &library = AppleDeviceLibrary::shared();
    const QList<DeviceModel> &models = DeviceCatalog::models();
    print(sourceLine(QFileInfo::exists(library.profilesURL()), library.xcodeModelCount(models), int(models.size())));

    // 2. Every model with its geometry.
    for (const DeviceModel &model : models)
        print(deviceLine(model, library.device(model)));

    // 3.-5. The app, asked in the storefront's default language unless one
    // was given.
    const auto storefronts = co_await StoreAPI::fetchStorefronts();
    if (!storefronts) {
        print(errorLine(storefronts.error().localizedDescription()));
        co_return;
    }
    // Stays empty when no storefront has the requested id. That is not treated as an error: the
    // product request is still made, just without a default language.
    std::optional<QString> defaultLanguage;
    for (const Storefront &storefront : storefronts.value()) {
        if (storefront.id == options.country) {
            defaultLanguage = storefront.attributes.defaultLanguageTag;
            break;
        }
    }
    const auto product = co_await StoreAPI::fetchProduct(options.appID, options.country, options.language, defaultLanguage);
    if (!product) {
        print(errorLine(product.error().localizedDescription()));
        co_return;
    }

    // 6. The app, 7. its media choice for every comparison configuration.
    print(productLine(product.value(), options.country));
    // Works on the product already loaded; nothing is awaited from here on. Lines come grouped by
    // family, and each configuration is resolved with the same variant id.
    for (DeviceFamily family : DeviceFamilies::all()) {
        for (const DeviceConfiguration &config : DeviceCatalog::comparisonConfigurations(family))
            print(mediaLine(MediaResolver::resolve(product.value(), config, QStringLiteral("default/default"))));
    }
}

} // namespace SelfTestReport
