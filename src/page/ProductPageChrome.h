#pragma once

#include "catalog/Artwork.h"
#include "devices/DeviceFamily.h"
#include "kit/Alignment.h"
#include "kit/Animation.h"
#include "kit/Environment.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>

// The rules of a product page's screen chrome, apart from the drawing: when
// the page counts as scrolled, when the fade under the status bar shows, which
// colour the status bar takes, where the tab bar sits and how the overlays
// move. Plain functions of numbers, so the canvas and the tests agree on them.
namespace ProductPageChrome {

// The fade appears once the content has moved more than this many points.
inline constexpr double fadeStart = 4;
// The fade reaches this far below the status bar.
inline constexpr double fadeExtra = 30;
// Opacity of the base colour at the fade's top edge.
inline constexpr double fadeTopOpacity = 0.85;
// The buy bar of a scrolled iPad page keeps this distance from the bottom.
inline constexpr double buyBarBottomSpace = 27;

// Scrolled past the hero: the compact bar (iPhone, Duo) or the buy bar (iPad).
bool isScrolled(double offset, double threshold);

// The fade shows after the first few points of scrolling; on iPhone and Duo
// only until the compact bar takes over, on the iPad (which keeps its top
// buttons) for any larger offset.
bool showsFade(DeviceFamily family, double offset, double threshold);
double fadeHeight(double topInset);

// White status-bar content over a dark page top: over an unscrolled banner
// whose colour is darker than 0.55 (a banner without a valid colour counts
// as black), else in the dark scheme.
bool lightContent(bool scrolled, kit::ColorScheme scheme, const std::optional<Artwork> &banner);
QColor statusBarColor(bool lightContent);
// Black in the dark scheme, else white.
QColor baseColor(kit::ColorScheme scheme);

// The tab bar floats at the top of wide screens (iPad, unfolded Duo) and at
// the bottom of phones and the folded Duo.
kit::VAlign tabBarAlignment(DeviceFamily family, bool duoOpen);
QStringList tabSymbols();

// The simulated device's fixed date in the store's language.
QString fixedDate(bool german);

// What a tap or close does to the page's overlays, and how fast it eases out.
enum class Action { openGallery, closeGallery, openSubpage, closeSubpage };
kit::Animation animation(Action action);
// Every switch between scrolled and unscrolled on the iPad chrome.
kit::Animation padChromeAnimation();

} // namespace ProductPageChrome
