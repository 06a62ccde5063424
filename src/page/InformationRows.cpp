/*
 * Turns the product's catalog data into the plain row values of the information section. infoRows
 * is the main entry: it appends rows in page order and asks compatibilityDetail, inAppDetail and
 * sellerDetail for the lines that open under three of them. linkRows builds the foot of the
 * section from the two address functions. Nothing is stored between calls, so the same data gives
 * the same rows again. An absent catalog value usually drops its row or line, while the
 * compatibility row and the problem report are there in every case.
 */
#include "page/InformationRows.h"

#include "catalog/WebAddress.h"

#include <algorithm>

namespace {

// Must stay larger than any index in compatibilityPosition's list. Keys outside that list all get
// this same value, so they compare as equal and sort last.
constexpr int unknownFamilyPosition = 99;

} // namespace

// The order of the appends is the order on the page. Passing std::nullopt as the detail makes a
// row that cannot open; passing a list, even an empty one, makes one that can.
QList<InformationRows::InfoRow> InformationRows::infoRows() const
{
    const AppAttributes &attributes = data.product().attributes;
    const PlatformAttributes *platform = data.platform();
    const StoreStrings &strings = data.strings();
    QList<InfoRow> rows;

    if (const std::optional<QString> size = data.sizeText())
        rows.append({text(QStringLiteral("Größe"), QStringLiteral("Size")), *size, std::nullopt});
    if (attributes.genreDisplayName)
        rows.append({text(QStringLiteral("Kategorie"), QStringLiteral("Category")), *attributes.genreDisplayName, std::nullopt});
    // Both families of this page are phones as far as the store is concerned.
    rows.append({text(QStringLiteral("Kompatibilität"), QStringLiteral("Compatibility")),
                 text(QStringLiteral("Mit "), QStringLiteral("Works on ")) + QStringLiteral("iPhone"), compatibilityDetail()});
    // The row's value is the summary and its single detail line holds the full list joined by
    // commas. With no languages there is no row, so the summary is never asked for an empty list.
    const QStringList languages = data.languages();
    if (!languages.isEmpty())
        rows.append({text(QStringLiteral("Sprachen"), QStringLiteral("Languages")), strings.languagesSummary(languages),
                     QList<DetailLine>{{std::nullopt, languages.join(QStringLiteral(", ")), std::nullopt}}});
    // Both levels are optional and must be tested before the name is read. The name serves twice,
    // as the row's value and as the heading of its detail line.
    if (attributes.ageRating && attributes.ageRating->name) {
        const QString name = *attributes.ageRating->name;
        rows.append({text(QStringLiteral("Altersfreigabe"), QStringLiteral("Age Rating")), name,
                     QList<DetailLine>{{name, strings.ageDetail(name), std::nullopt}}});
    }
    // The row depends on the flag, not on the purchase list. If the flag is set and the list is
    // empty, the detail is an empty list, which still counts as a row that opens.
    if (data.hasInAppPurchases())
        rows.append({text(QStringLiteral("In-App-Käufe"), QStringLiteral("In-App Purchases")),
                     text(QStringLiteral("Ja"), QStringLiteral("Yes")), inAppDetail()});
    const QString seller = data.seller();
    if (!seller.isEmpty())
        rows.append({text(QStringLiteral("Anbieter"), QStringLiteral("Provider")), seller, sellerDetail()});
    if (platform && platform->copyright)
        rows.append({QStringLiteral("Copyright"), *platform->copyright, std::nullopt});
    return rows;
}

QList<InformationRows::LinkRow> InformationRows::linkRows() const
{
    QList<LinkRow> rows;
    if (const std::optional<QUrl> policy = privacyPolicyAddress(data))
        rows.append({text(QStringLiteral("Datenschutzrichtlinien"), QStringLiteral("Privacy Policy")),
                     QStringLiteral("hand.raised.fill"), policy, false});
    // This row is added whatever the catalog holds, so the result has one or two rows. It carries
    // the last flag, which has to move if another row is ever appended after it.
    rows.append({text(QStringLiteral("Problem melden"), QStringLiteral("Report a Problem")),
                 QStringLiteral("exclamationmark.triangle"), problemReportAddress(), true});
    return rows;
}

std::optional<QUrl> InformationRows::privacyPolicyAddress(const PageData &data)
{
    // There are two ways to end with no address: the catalog has no text for it, or webAddress
    // does not accept the text. Both make linkRows leave the row out.
    const PlatformAttributes *platform = data.platform();
    if (!platform || !platform->privacyPolicyUrl)
        return std::nullopt;
    return webAddress(*platform->privacyPolicyUrl);
}

std::optional<QUrl> InformationRows::problemReportAddress()
{
    return webAddress(QStringLiteral("https://reportaproblem.apple.com"));
}

int InformationRows::compatibilityPosition(const QString &familyKey)
{
    // Built on the first call and kept, because the sort below asks for two positions in each
    // comparison. The match is case-sensitive: "ipad" gives 1, but "iPad" counts as unknown.
    static const QStringList order{QStringLiteral("iphone"), QStringLiteral("ipad"),          QStringLiteral("mac"),
                                   QStringLiteral("ipod"),   QStringLiteral("realityDevice"), QStringLiteral("watch"),
                                   QStringLiteral("tvos")};
    // indexOf gives -1 for a missing key. Returned as it is, that would put unknown families
    // before the iPhone instead of last.
    const qsizetype index = order.indexOf(familyKey);
    return index < 0 ? unknownFamilyPosition : int(index);
}

QList<DetailLine> InformationRows::compatibilityDetail() const
{
    const AppAttributes &attributes = data.product().attributes;
    using Entry = std::pair<QString, DeviceRequirement>;
    // The map's own order is fixed by its keys, so the entries are copied to a list that can be
    // sorted. Keys abc, ipad, iphone, xyz get positions 99, 1, 0, 99 and come out as iphone, ipad,
    // abc, xyz.
    QList<Entry> entries;
    if (attributes.requirementsByDeviceFamily) {
        for (auto it = attributes.requirementsByDeviceFamily->cbegin(); it != attributes.requirementsByDeviceFamily->cend(); ++it)
            entries.append({it.key(), it.value()});
    }
    // Stable: keys outside the fixed list keep the map's (ascending) order.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        return compatibilityPosition(a.first) < compatibilityPosition(b.first);
    });

    QList<DetailLine> lines;
    for (const Entry &entry : entries)
        lines.append({entry.second.deviceFamily, entry.second.requirementString.value_or(QString()), std::nullopt});
    // A missing map and an empty one both leave no lines and go on to the fallback, so the
    // compatibility row never opens onto nothing.
    if (!lines.isEmpty())
        return lines;

    const PlatformAttributes *platform = data.platform();
    // A minimum version of "17.0" reads "iOS 17.0"; without a version the line is a lone dash.
    const QString minimum =
        platform && platform->minimumOSVersion ? QStringLiteral("iOS ") + *platform->minimumOSVersion : QStringLiteral("\u2013");
    return {{std::nullopt, minimum, std::nullopt}};
}

QList<DetailLine> InformationRows::inAppDetail() const
{
    QList<DetailLine> lines;
    for (const InAppPurchase &purchase : data.product().inAppPurchases) {
        const auto &attributes = purchase.attributes;
        // Only the first offer is looked at. The price stays absent when attributes or offers are
        // missing, and the purchase still gets its line, with an empty name if need be, so there
        // is one line per purchase.
        std::optional<QString> price;
        if (attributes && attributes->offers && !attributes->offers->isEmpty())
            price = attributes->offers->first().priceFormatted;
        lines.append({std::nullopt, attributes ? attributes->name.value_or(QString()) : QString(), price});
    }
    return lines;
}

QString InformationRows::traderNotice(const StoreStrings &strings)
{
    return strings.text(QStringLiteral("Dieser Entwickler hat sich als Händler für diese App ausgewiesen und bestätigt, "
                                       "dass die angebotenen Produkte oder Dienstleistungen dem EU-Recht entsprechen."),
                        QStringLiteral("This developer has identified itself as a trader for this app and confirmed "
                                       "that its products or services comply with European Union law."));
}

QList<DetailLine> InformationRows::sellerDetail() const
{
    const std::optional<SellerInfo> &info = data.product().attributes.sellerInfo;
    const QString seller = data.seller();
    if (!info)
        return {{std::nullopt, seller, std::nullopt}};

    // A missing trader flag counts as false, which leaves the text under the name empty.
    const QString trader = info->isTrader.value_or(false) ? traderNotice(data.strings()) : QString();
    QList<DetailLine> lines{{info->name.value_or(seller), trader, std::nullopt}};
    // The order in the braces is the order on the page. Each field that is present gets a line of
    // its own without a heading, and absent ones leave no blank line.
    for (const std::optional<QString> &field : {info->address, info->phoneNumber, info->email})
        if (field)
            lines.append({std::nullopt, *field, std::nullopt});
    if (info->dunsNumber)
        lines.append({QStringLiteral("D-U-N-S®"), *info->dunsNumber, std::nullopt});
    return lines;
}
