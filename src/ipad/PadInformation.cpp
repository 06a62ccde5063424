/*
 * Gathers the facts and links that the information section draws, as plain values without any
 * view. items() goes through the facts in a fixed order and appends those whose source is present
 * in the page data; requirementLines(), purchaseLines() and providerLines() build the longer
 * detail texts for three of them. links() narrows the rows of InformationRows to those with an
 * address. Nothing is kept between calls, so the result depends on the given data alone.
 */
#include "ipad/PadInformation.h"

#include "ipad/PadLayout.h"
#include "page/InformationRows.h"

#include <algorithm>

namespace PadInformation {

namespace {

// Keeps the rule of Item::detail: an empty list becomes no detail at all, so a row never offers to
// open onto nothing.
std::optional<QStringList> nonEmpty(const QStringList &lines)
{
    return lines.isEmpty() ? std::nullopt : std::optional<QStringList>(lines);
}

} // namespace

QStringList requirementLines(const AppAttributes &attributes)
{
    QStringList lines;
    if (attributes.requirementsByDeviceFamily) {
        for (const DeviceRequirement &requirement : *attributes.requirementsByDeviceFamily) {
            // A family without a requirement text would leave a bare "family: ", so it gets no
            // line.
            if (!requirement.requirementString)
                continue;
            lines.append(requirement.deviceFamily
                             ? *requirement.deviceFamily + QStringLiteral(": ") + *requirement.requirementString
                             : *requirement.requirementString);
        }
    }
    // Plain string order puts capitals before small letters: "Mac: ..." comes before "iPad: ...",
    // and that before "iPhone: ...".
    std::sort(lines.begin(), lines.end());
    return lines;
}

QStringList purchaseLines(const QList<InAppPurchase> &purchases)
{
    QStringList lines;
    for (const InAppPurchase &purchase : purchases) {
        QStringList parts;
        if (purchase.attributes) {
            if (purchase.attributes->name)
                parts.append(*purchase.attributes->name);
            // Only the first offer gives the price. The empty check must come before first(),
            // which may not be called on an empty list.
            const auto &offers = purchase.attributes->offers;
            if (offers && !offers->isEmpty() && offers->first().priceFormatted)
                parts.append(*offers->first().priceFormatted);
        }
        // The dash appears only between two parts. A purchase with neither name nor price still
        // adds an empty line, so lines and purchases match one to one.
        lines.append(parts.join(QStringLiteral(" \u2013 ")));
    }
    return lines;
}

QStringList providerLines(const PageData &data)
{
    const std::optional<SellerInfo> &info = data.product().attributes.sellerInfo;
    QStringList lines;
    if (!info)
        return lines;
    // An unset trader flag counts as no trader. The notice goes in first so that it stands above
    // the contact lines.
    if (info->isTrader.value_or(false))
        lines.append(InformationRows::traderNotice(data.strings()));
    for (const std::optional<QString> &field : {info->address, info->phoneNumber, info->email})
        if (field)
            lines.append(*field);
    return lines;
}

QList<Item> items(const PageData &data)
{
    const AppAttributes &attributes = data.product().attributes;
    const StoreStrings &s = data.strings();
    QList<Item> out;
    if (const std::optional<QString> size = data.sizeText())
        out.append({s.text(QStringLiteral("Größe"), QStringLiteral("Size")), *size, std::nullopt});
    if (attributes.genreDisplayName)
        out.append({s.text(QStringLiteral("Kategorie"), QStringLiteral("Category")), *attributes.genreDisplayName, std::nullopt});
    // Appended without a condition. The value names the family of the device chosen on the page,
    // while the detail lists what the product itself requires.
    out.append(
        {s.text(QStringLiteral("Kompatibilität"), QStringLiteral("Compatibility")),
         s.text(QStringLiteral("Mit "), QStringLiteral("Works on ")) + PadLayout::familyName(data.choice().config.model.family),
         nonEmpty(requirementLines(attributes))});
    const QStringList languages = data.languages();
    if (!languages.isEmpty())
        out.append({s.text(QStringLiteral("Sprachen"), QStringLiteral("Languages")), s.languagesSummary(languages),
                    QStringList{languages.join(QStringLiteral(", "))}});
    if (attributes.ageRating && attributes.ageRating->name)
        out.append({s.text(QStringLiteral("Altersfreigabe"), QStringLiteral("Age Rating")), *attributes.ageRating->name,
                    QStringList{s.ageDetail(*attributes.ageRating->name)}});
    // The row hangs on hasInAppPurchases(), not on the list: with an empty list it still says yes,
    // but has no detail to open.
    if (data.hasInAppPurchases())
        out.append({s.text(QStringLiteral("In-App-Käufe"), QStringLiteral("In-App Purchases")),
                    s.text(QStringLiteral("Ja"), QStringLiteral("Yes")), nonEmpty(purchaseLines(data.product().inAppPurchases))});
    const QString seller = data.seller();
    if (!seller.isEmpty())
        out.append({s.text(QStringLiteral("Anbieter"), QStringLiteral("Provider")), seller, nonEmpty(providerLines(data))});
    if (const PlatformAttributes *platform = data.platform(); platform && platform->copyright)
        out.append({QStringLiteral("Copyright"), *platform->copyright, std::nullopt});
    return out;
}

QList<Link> links(const PageData &data)
{
    QList<Link> out;
    for (const InformationRows::LinkRow &row : InformationRows{data}.linkRows())
        if (row.url)
            out.append({row.title, row.symbol, *row.url});
    return out;
}

} // namespace PadInformation
