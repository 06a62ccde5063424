/*
 * Gathers labelled facts about the app and draws them as a grid of items that can unfold.
 * infoItems() settles label, short value and optional detail for each fact; infoItem() shows the
 * value while closed and the detail in its place while open. Which items are open is kept by the
 * scope under the item's label, so labels must differ from one another. The label also serves as
 * the item's id in the grid.
 */
#include "mac/MacInformationSection.h"

#include "kit/Transition.h"
#include "mac/MacMeasures.h"
#include "page/InformationRows.h"

QList<MacInformationSection::InfoItem> MacInformationSection::infoItems(const PageData &data)
{
    const StoreStrings &s = data.strings();
    const AppAttributes &a = data.product().attributes;
    const PlatformAttributes *platform = data.platform();
    // Turns an empty list into no detail at all, because infoItem() gives a chevron and a tap to
    // every detail that is present.
    const auto lines = [](QStringList list) { return list.isEmpty() ? std::nullopt : std::optional<QStringList>(list); };

    QList<InfoItem> out;
    if (const std::optional<QString> size = data.sizeText())
        out.append({s.text(QStringLiteral("Größe"), QStringLiteral("Size")), *size, std::nullopt});
    if (a.genreDisplayName)
        out.append({s.text(QStringLiteral("Kategorie"), QStringLiteral("Category")), *a.genreDisplayName, std::nullopt});

    QStringList requirements;
    // The loop visits the map's values in the order of their keys and skips families without a
    // text. The item itself is added in any case, without detail when nothing was collected.
    for (const DeviceRequirement &requirement : a.requirementsByDeviceFamily.value_or(QMap<QString, DeviceRequirement>{}))
        if (requirement.requirementString)
            requirements.append(*requirement.requirementString);
    out.append({s.text(QStringLiteral("Kompatibilität"), QStringLiteral("Compatibility")),
                s.text(QStringLiteral("Mit "), QStringLiteral("Works on ")) + QStringLiteral("Mac"), lines(requirements)});

    // The summary is the closed text; the names joined by commas make one single detail line.
    if (const QStringList languages = data.languages(); !languages.isEmpty())
        out.append({s.text(QStringLiteral("Sprachen"), QStringLiteral("Languages")), s.languagesSummary(languages),
                    QStringList{languages.join(QStringLiteral(", "))}});
    if (a.ageRating && a.ageRating->name)
        out.append({s.text(QStringLiteral("Altersfreigabe"), QStringLiteral("Age Rating")), *a.ageRating->name,
                    QStringList{s.ageDetail(*a.ageRating->name)}});
    // Without a seller's name the contact details are left out too. With a name but neither trader
    // notice nor contact lines, the item has no detail and cannot be opened.
    if (const QString seller = data.seller(); !seller.isEmpty()) {
        QStringList provider;
        if (const auto &info = a.sellerInfo) {
            if (info->isTrader.value_or(false))
                provider.append(InformationRows::traderNotice(s));
            for (const std::optional<QString> &line : {info->address, info->phoneNumber, info->email})
                if (line)
                    provider.append(*line);
        }
        out.append({s.text(QStringLiteral("Anbieter"), QStringLiteral("Provider")), seller, lines(provider)});
    }
    if (platform && platform->copyright)
        out.append({QStringLiteral("Copyright"), *platform->copyright, std::nullopt});
    return out;
}

kit::View MacInformationSection::view(const MacScope &s) const
{
    const double half = MacMeasures::halfWidth(s.pageWidth());
    std::vector<kit::View> cells;
    for (const InfoItem &entry : infoItems(s.data))
        cells.push_back(infoItem(s, entry).id(entry.label));
    std::vector<kit::View> parts{
        s.title(s.text(QStringLiteral("Informationen"), QStringLiteral("Information")), std::nullopt, std::nullopt),
        MacScope::grid(std::move(cells), half, 30).padding(kit::Edge::Top, 20).tag(QStringLiteral("mac.information.grid")),
    };
    // The separator depends on the address as well, so it never stands without the link below it.
    // At half width it spans one column only.
    if (const std::optional<QUrl> policy = InformationRows::privacyPolicyAddress(s.data)) {
        parts.push_back(s.separator().frame(half, std::nullopt).padding(kit::Edge::Top, 30));
        const kit::View label =
            kit::hstack(kit::VAlign::Center, 10,
                        {kit::symbol(QStringLiteral("hand.raised.fill")),
                         kit::text(s.text(QStringLiteral("Datenschutzrichtlinien"), QStringLiteral("Privacy Policy")))})
                .font(kit::Font::system(13))
                .foreground(s.p.tint());
        parts.push_back(MacScope::openingLink(label, s.openUrl, *policy)
                            .tag(QStringLiteral("mac.information.policy"))
                            .padding(kit::Edge::Top, 12));
    }
    return kit::vstack(kit::HAlign::Leading, 0, std::move(parts));
}

kit::View MacInformationSection::infoItem(const MacScope &s, const InfoItem &entry)
{
    const bool open = s.isOpen(entry.label);
    const bool hasDetail = entry.detail.has_value();
    const QString tag = QStringLiteral("mac.info.") + entry.label;
    std::vector<kit::View> top{kit::text(entry.label).foreground(s.p.secondary()), kit::spacer()};
    if (hasDetail)
        top.push_back(kit::symbol(QStringLiteral("chevron.down"))
                          .foreground(s.p.secondary())
                          .rotation(open ? 180 : 0)
                          .tag(tag + QStringLiteral(".chevron")));
    std::vector<kit::View> column{kit::hstack(kit::VAlign::Top, std::nullopt, std::move(top))};
    // An open item replaces its value by the detail lines, and these wrap in full while the closed
    // value is held to one line.
    if (hasDetail && open) {
        std::vector<kit::View> lines;
        // Two equal lines (an address that is also the e-mail text) stay apart by place.
        for (qsizetype i = 0; i < entry.detail->size(); ++i)
            lines.push_back(
                kit::text(entry.detail->at(i)).foreground(s.p.text()).fixedSize(kit::Axis::Vertical).id(QString::number(i)));
        column.push_back(kit::vstack(kit::HAlign::Leading, 3, std::move(lines))
                             .transition(kit::Transition::opacity())
                             .tag(tag + QStringLiteral(".detail")));
    } else {
        column.push_back(kit::text(entry.value).foreground(s.p.text()).lineLimit(1).tag(tag + QStringLiteral(".value")));
    }
    // The item is as wide as its column even when its texts are short, and the rectangle makes
    // that whole area count for a tap.
    kit::View item = kit::vstack(kit::HAlign::Leading, 3, std::move(column))
                         .font(kit::Font::system(13))
                         .frame(MacMeasures::halfWidth(s.pageWidth()), std::nullopt, kit::Alignment::leading())
                         .contentShape(kit::Shape::rectangle());
    if (hasDetail) {
        // The tap comes after this call has returned, when the scope behind the reference may be
        // gone, so the handler owns copies of the scope and the label.
        const MacScope scope = s;
        const QString label = entry.label;
        item = item.onTap([scope, label] { scope.toggle(label); });
    }
    return item.pointingHand(hasDetail).tag(tag);
}
