#pragma once

// Rules for the rows of a store page that crowd first when the text grows or
// the screen narrows: the developer's other apps, the two rating buttons, the
// device row and the section titles. Like the rules of PageInvariants each
// returns the faults it finds, one a line; none when it holds.

#include "PageInvariants.h"

#include <QStringList>

namespace PhoneRowInvariants {

// An other app's name keeps its first word whole (it wraps to a second line
// only above the default text size), and neither the name nor the subtitle is
// cut while the price capsule could still shrink.
QStringList otherAppNamesGiveWayToThePrice(const kit::Placed &root);

// A rating button's label is never cut and never drawn smaller than at the
// default text size; side by side the labels keep the page's text size (two
// that do not fit stack instead of shrinking).
QStringList ratingButtonsShrunkOrCut(const kit::Placed &root);

// Items of the device row that reach past the page's edge (a still render
// would cut them inside a word). The rating buttons and the device row are
// found by the phone page's tags or the iPad (or Mac) page's.
QStringList deviceRowItemsPastThePageEdge(const kit::Placed &root);

// Section titles whose chevron does not follow the last word of the last
// line, and two-line titles whose lines could be evened by moving one word
// across the break. The iPad page's titles are checked alike.
QStringList sectionTitlesUnbalancedOrChevronAstray(const kit::Placed &root);

} // namespace PhoneRowInvariants

// The rules of the rows the iPhone and iPad pages share (other apps, rating
// buttons, device row) as tests of a parameterised fixture whose member
// `everywhere()` gives the layouts to check.
#define SHARED_ROW_INVARIANT_TESTS(Fixture)                                                                                      \
    TEST_P(Fixture, OtherAppRowsKeepTheNamesFirstWordAndShrinkThePriceFirst)                                                     \
    {                                                                                                                            \
        PageInvariants::expectHolds(PhoneRowInvariants::otherAppNamesGiveWayToThePrice, everywhere());                           \
    }                                                                                                                            \
    TEST_P(Fixture, RatingButtonsNeverShrinkBelowTheDefaultSizeAndStackWhenTheyDoNotFit)                                         \
    {                                                                                                                            \
        PageInvariants::expectHolds(PhoneRowInvariants::ratingButtonsShrunkOrCut, everywhere());                                 \
    }                                                                                                                            \
    TEST_P(Fixture, DeviceRowEndsAtAnItemNotInsideOne)                                                                           \
    {                                                                                                                            \
        PageInvariants::expectHolds(PhoneRowInvariants::deviceRowItemsPastThePageEdge, everywhere());                            \
    }

// All the rules above as tests (the iPad page checks its titles on its own).
#define PHONE_ROW_INVARIANT_TESTS(Fixture)                                                                                       \
    SHARED_ROW_INVARIANT_TESTS(Fixture)                                                                                          \
    TEST_P(Fixture, SectionTitlesEndWithTheChevronAndBalanceTwoLines)                                                            \
    {                                                                                                                            \
        PageInvariants::expectHolds(PhoneRowInvariants::sectionTitlesUnbalancedOrChevronAstray, everywhere());                   \
    }
