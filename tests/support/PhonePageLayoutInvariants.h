#pragma once

// Rules of the iPhone (and Duo) page that large text sizes and narrow phones
// used to break: the information rows, the hero's buy button, the info strip
// and the status row over the top buttons. Each returns the faults it finds,
// one a line; none when the rule holds.

#include "devices/DeviceConfiguration.h"
#include "kit/Node.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace PhonePageLayoutInvariants {

// Every phone model of the catalog in portrait, and the Duo folded and open
// (both show the phone page), with the name a failure message gives each.
QList<DeviceConfiguration> phoneConfigurations();
QString nameOf(const DeviceConfiguration &config);

// Above the default text size an information row cuts neither its title nor
// its value: a value that does not fit beside its title goes under it. The
// iPad page's information items are held to it too.
QStringList informationRowsCutAboveLarge(const kit::Placed &root);

// The hero's buy button ends level with the icon's bottom while name,
// subtitle and button fit beside the icon, else 8 pt below the texts.
QStringList heroButtonAwayFromItsFoot(const kit::Placed &root);

// Neighbouring info-strip cells keep 8 pt between their texts, and above
// the default text size (where the bottom lines widen the cells) the
// separator between them reaches from the top of their texts to the bottom.
// The iPad page's info row is held to it too.
QStringList infoStripCellsCrowded(const kit::Placed &root);

// Nothing of the status row reaches down into the floating top buttons.
QStringList statusRowUnderTheTopButtons(const kit::Placed &root);

} // namespace PhonePageLayoutInvariants

// The rules above as tests of a parameterised fixture whose `everywhere()`
// gives the page layouts to check (page content: the first three rules).
#define PHONE_PAGE_CONTENT_LAYOUT_TESTS(Fixture)                                                                                 \
    TEST_P(Fixture, InformationRowsAboveLargeCutNeitherTitleNorValue)                                                            \
    {                                                                                                                            \
        PageInvariants::expectHolds(PhonePageLayoutInvariants::informationRowsCutAboveLarge, everywhere());                      \
    }                                                                                                                            \
    TEST_P(Fixture, HeroButtonEndsWithTheIconOrBelowTallerTexts)                                                                 \
    {                                                                                                                            \
        PageInvariants::expectHolds(PhonePageLayoutInvariants::heroButtonAwayFromItsFoot, everywhere());                         \
    }                                                                                                                            \
    TEST_P(Fixture, InfoStripCellsKeepTheirTextsApartWithSeparatorsAcross)                                                       \
    {                                                                                                                            \
        PageInvariants::expectHolds(PhonePageLayoutInvariants::infoStripCellsCrowded, everywhere());                             \
    }
