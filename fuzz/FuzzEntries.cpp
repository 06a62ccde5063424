/*
 * Feeds raw bytes to the decoders and page logic of the program, one entry function per kind of
 * input. A caller takes an entry from targets(), or looks it up by name with find(), and passes it
 * a byte array. Each entry decodes the bytes and, where a follow-up exists, carries the result on
 * into the steps the program would take next, such as sorting, media choice or page texts. Results
 * are discarded, so a run tells something only by crashing, hanging or tripping a runtime check.
 * Between calls only function-local statics persist: the device sample, the folder used by hull()
 * and the target table.
 */
#include "FuzzEntries.h"

#include "catalog/AppRef.h"
#include "catalog/CatalogResponse.h"
#include "catalog/DisplayOrder.h"
#include "catalog/Product.h"
#include "catalog/ReviewFeed.h"
#include "catalog/SearchResponse.h"
#include "catalog/StoreAPI.h"
#include "catalog/StoreRequest.h"
#include "catalog/Storefront.h"
#include "devices/ChromeSpec.h"
#include "devices/DeviceCatalog.h"
#include "devices/DeviceImage.h"
#include "devices/MediaResolver.h"
#include "devices/PropertyList.h"
#include "page/ImageCache.h"
#include "page/PageData.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace FuzzEntries {

namespace {

// A few device configurations, so the media chains of phone, tablet and Mac
// all see the fuzzed media.
QList<DeviceConfiguration> configurations()
{
    QList<DeviceConfiguration> configs;
    const QList<DeviceModel> &models = DeviceCatalog::models();
    // The step spreads the sample over the whole catalog: 10 models give step 2 and indexes 0, 2,
    // 4, 6, 8. Below four models the division yields 0, and the lower bound of 1 keeps the loop
    // advancing.
    for (qsizetype i = 0; i < models.size(); i += std::max<qsizetype>(1, models.size() / 4))
        configs.append(DeviceConfiguration{models[i], DeviceOrientation::portrait, false});
    return configs;
}

// Everything a page asks of a product, as the store client builds it.
void examine(const CatalogResponse::Item &item)
{
    const Product product = StoreAPI::makeProduct(item, QStringLiteral("de"), std::nullopt, std::nullopt, QUrl());
    product.appRef();
    product.iconArtwork();
    product.supportedLocales();
    product.hasLocalization(QStringLiteral("de-DE"));
    // Built once and reused, as this function runs again for each input.
    static const QList<DeviceConfiguration> configs = configurations();
    const QList<Variant> variants = product.variants();
    // At most three variants, each crossed with every sampled device, bound the time per input. A
    // product without variants skips media choice and page data altogether.
    for (qsizetype v = 0; v < std::min<qsizetype>(variants.size(), 3); ++v) {
        for (const DeviceConfiguration &config : configs) {
            const MediaChoice choice = MediaResolver::resolve(product, config, variants[v].id());
            for (const Artwork &artwork : choice.screenshots)
                artwork.urlFor(1290, QStringLiteral("png"));
            const PageData page(product, choice);
            page.platform();
            page.latestVersion();
            page.banner();
            page.buttonTitle();
            page.genreIcon();
            page.languages();
            page.sizeText();
            page.families();
            page.description();
            page.seller();
            page.hasInAppPurchases();
            page.otherApps();
        }
    }
}

void catalogProduct(const QByteArray &input)
{
    const auto decoded = CatalogResponse::decode(input);
    // Only the first item gets the full examination; catalogBatch() walks all of them with lighter
    // checks.
    if (decoded && !decoded->data.isEmpty())
        examine(decoded->data.first());
}

void catalogBatch(const QByteArray &input)
{
    const auto decoded = CatalogResponse::decode(input);
    if (!decoded)
        return;
    for (const CatalogResponse::Item &item : decoded->data) {
        // Filled by hand with id and attributes alone, so these calls meet a product that has not
        // gone through makeProduct().
        Product product;
        product.id = item.id;
        product.attributes = item.attributes;
        product.appRef();
        if (const auto icon = product.iconArtwork())
            icon->urlFor(180, QStringLiteral("png"));
    }
}

void search(const QByteArray &input)
{
    const auto decoded = SearchResponse::decode(input);
    if (!decoded)
        return;
    QList<AppRef> refs = StoreAPI::appRefs(decoded->results);
    DisplayOrder::sortApps(refs);
}

void reviews(const QByteArray &input)
{
    const auto decoded = ReviewFeed::decode(input);
    if (!decoded || !decoded->next)
        return;
    // The offset comes from the link to the next page, so parsing is reached only when the feed
    // has such a link and it carries that query value.
    if (const auto offset = StoreRequest::firstQueryValue(*decoded->next, QStringLiteral("offset")))
        StoreRequest::parseWholeNumber(*offset);
}

void storefronts(const QByteArray &input)
{
    auto decoded = StorefrontResponse::decode(input);
    if (decoded)
        DisplayOrder::sortStorefronts(decoded->data);
}

void appList(const QByteArray &input)
{
    const QList<AppRef> refs = AppRef::decodeStoredList(input);
    // Round trip: whatever the first decode accepted is encoded and must be readable again without
    // a crash. The two lists are not compared.
    AppRef::decodeStoredList(AppRef::encodeList(refs));
}

void propertyList(const QByteArray &input)
{
    PropertyList::parse(input);
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Truncating matters because the same paths are reused: a shorter input must not keep the tail
    // of a longer one.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

void hull(const QByteArray &input)
{
    // One folder for the whole run; every input overwrites its two files.
    static QTemporaryDir folder;
    // One input carries both files, split at the first PDF marker, which stays with the PDF. With
    // the marker at 40 in 100 bytes, the description gets 40 and the PDF 60.
    const qsizetype pdfAt = input.indexOf(kPdfStart);
    const QByteArray description = pdfAt < 0 ? input : input.left(pdfAt);
    const QByteArray pdf = pdfAt < 0 ? QByteArray() : input.mid(pdfAt);
    writeFile(folder.filePath(QStringLiteral("chrome.json")), description);
    // Written even when empty, so an input without a marker does not meet the PDF of the one
    // before.
    writeFile(folder.filePath(QStringLiteral("piece.pdf")), pdf);
    ChromeSpec::read(folder.path());
    ChromeBorder::read(folder.path());
    // A screen mask is the same kind of one-page PDF.
    DeviceImage::fromPdf(folder.filePath(QStringLiteral("piece.pdf")));
}

void image(const QByteArray &input)
{
    ImageCache::decode(input);
}

} // namespace

const QList<Target> &targets()
{
    static const QList<Target> list{
        {QStringLiteral("catalog-product"), catalogProduct},
        {QStringLiteral("catalog-batch"), catalogBatch},
        {QStringLiteral("search"), search},
        {QStringLiteral("reviews"), reviews},
        {QStringLiteral("storefronts"), storefronts},
        {QStringLiteral("app-list"), appList},
        {QStringLiteral("property-list"), propertyList},
        {QStringLiteral("hull"), hull},
        {QStringLiteral("image"), image},
    };
    return list;
}

Entry find(const QString &name)
{
    // Names must match exactly, including case. An unknown name gives nullptr, which the caller
    // has to check before calling the entry.
    for (const Target &target : targets()) {
        if (target.name == name)
            return target.entry;
    }
    return nullptr;
}

} // namespace FuzzEntries
