/*
 * Turns catalog items into the rows of the developer page and sorts them into headed sections. One
 * platform is chosen per item, and subtitle, artwork and price come from it, so a row does not mix
 * platforms.
 */
#include "subpages/DeveloperApp.h"

namespace {

const PlatformAttributes *shownPlatform(const AppAttributes &attributes)
{
    const QMap<QString, PlatformAttributes> &platforms = attributes.platformAttributes;
    for (const QString &key : {QStringLiteral("ios"), QStringLiteral("osx")}) {
        const auto found = platforms.constFind(key);
        // Points into the caller's attributes, so it is valid only as long as they are.
        if (found != platforms.constEnd())
            return &found.value();
    }
    return platforms.isEmpty() ? nullptr : &platforms.constBegin().value();
}

} // namespace

DeveloperApp DeveloperApp::from(const CatalogResponse::Item &item)
{
    const AppAttributes &attributes = item.attributes;
    const PlatformAttributes *platform = shownPlatform(attributes);
    DeveloperApp app;
    app.id = item.id;
    app.name = attributes.name;
    // Falls back to the genre both without a platform and when the platform has no subtitle.
    app.subtitle = platform && platform->subtitle ? platform->subtitle : attributes.genreDisplayName;
    if (platform)
        app.artwork = platform->artwork;
    if (platform && platform->offers)
        app.price = Offer::paidPrice(*platform->offers);
    // Looks at the whole map, not at the platform shown: an item with "ios" and "osx" counts as an
    // iOS app.
    app.isMac = !attributes.platformAttributes.contains(QStringLiteral("ios"));
    return app;
}

QList<DeveloperSection> developerSections(const QList<DeveloperApp> &apps, DeviceFamily family, const StoreStrings &strings)
{
    const auto heading = [&](const QString &word) -> QString {
        return word + strings.text(QStringLiteral("-Apps"), QStringLiteral(" Apps"));
    };
    QList<DeveloperApp> mac;
    QList<DeveloperApp> ios;
    // Appending keeps the order of the input within both lists.
    for (const DeveloperApp &app : apps)
        (app.isMac ? mac : ios).append(app);

    QList<DeveloperSection> sections;
    switch (family) {
    case DeviceFamily::mac:
        sections = {{heading(QStringLiteral("Mac")), mac}, {heading(QStringLiteral("iPhone")), ios}};
        break;
    case DeviceFamily::iPad:
        sections = {{heading(QStringLiteral("iPad")), ios}};
        break;
    case DeviceFamily::iPhone:
    case DeviceFamily::duo:
        sections = {{heading(QStringLiteral("iPhone")), ios}};
        break;
    }
    // A Mac page without Mac apps thus starts with the iPhone section, and a phone page with only
    // Mac apps has no section.
    sections.removeIf([](const DeveloperSection &section) { return section.apps.isEmpty(); });
    return sections;
}
