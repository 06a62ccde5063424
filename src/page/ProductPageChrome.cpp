/*
 * Decides how the bars around a product page look and move, from the scroll offset, device family
 * and colour scheme passed in. Nothing is stored between calls, so a caller asks again when one of
 * these changes. The answer of isScrolled fits the first argument of lightContent, whose answer in
 * turn fits statusBarColor.
 */
#include "page/ProductPageChrome.h"

#include "page/HexColor.h"

namespace ProductPageChrome {

bool isScrolled(double offset, double threshold)
{
    return offset > threshold;
}

bool showsFade(DeviceFamily family, double offset, double threshold)
{
    // At fadeStart itself there is still no fade. Beyond it the iPad keeps the fade, while other
    // families lose it once the offset passes the threshold: with a threshold of 100, it shows at
    // 100 but not at 101.
    if (offset <= fadeStart)
        return false;
    return family == DeviceFamily::iPad || offset <= threshold;
}

double fadeHeight(double topInset)
{
    return topInset + fadeExtra;
}

bool lightContent(bool scrolled, kit::ColorScheme scheme, const std::optional<Artwork> &banner)
{
    // Until the page is scrolled, a banner's background colour decides and the scheme is ignored:
    // a luminance of 0.54 gives light content, 0.55 dark. Once scrolled, or without a banner, the
    // scheme decides.
    if (!scrolled && banner)
        return HexColor::luminance(banner->bgColor) < 0.55;
    return scheme == kit::ColorScheme::Dark;
}

QColor statusBarColor(bool lightContent)
{
    return lightContent ? QColor(Qt::white) : QColor(Qt::black);
}

QColor baseColor(kit::ColorScheme scheme)
{
    return scheme == kit::ColorScheme::Dark ? QColor(Qt::black) : QColor(Qt::white);
}

kit::VAlign tabBarAlignment(DeviceFamily family, bool duoOpen)
{
    // An open fold counts only for the duo family; other phones keep the bar at the bottom.
    const bool top = family == DeviceFamily::iPad || (family == DeviceFamily::duo && duoOpen);
    return top ? kit::VAlign::Top : kit::VAlign::Bottom;
}

QStringList tabSymbols()
{
    return {QStringLiteral("doc.text.image.fill"), QStringLiteral("gamecontroller.fill"),
            QStringLiteral("square.stack.3d.up.fill"), QStringLiteral("arcade.stick.console.fill"),
            QStringLiteral("magnifyingglass")};
}

QString fixedDate(bool german)
{
    return german ? QStringLiteral("Di. 9. Jan.") : QStringLiteral("Tue Jan 9");
}

kit::Animation animation(Action action)
{
    switch (action) {
    case Action::openGallery:
        return kit::Animation::easeOut(0.25);
    case Action::closeGallery:
        return kit::Animation::easeOut(0.2);
    case Action::openSubpage:
        return kit::Animation::easeOut(0.3);
    // Closing a subpage leaves the switch and takes the common 0.25 below, which also gives a
    // value outside the listed cases a result.
    case Action::closeSubpage:
        break;
    }
    return kit::Animation::easeOut(0.25);
}

kit::Animation padChromeAnimation()
{
    return kit::Animation::easeOut(0.2);
}

} // namespace ProductPageChrome
