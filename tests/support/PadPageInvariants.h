#pragma once

// Rules of the iPad page's info row and privacy cards, named after the
// faults they catch. Each returns the faults it finds, one a line; none
// when it holds. They read the tags the iPad sections set.

#include "kit/Node.h"

#include <QStringList>

namespace PadPageInvariants {

// An info-row caption cut while it could still shrink: a caption too wide
// for its cell shrinks to four fifths of its size before it is cut.
QStringList infoCaptionsCutBeforeShrinking(const kit::Placed &root);

// An info-row value drawn from another size than the title style at the
// page's text size, or shrunk although it fits its cell at that size, or
// below half of it.
QStringList infoValuesOffTheirSize(const kit::Placed &root);

// A privacy card's category name cut, or a category drawn outside its card:
// a list too wide for its card wraps onto more rows.
QStringList privacyCategoriesCut(const kit::Placed &root);

// Privacy cards side by side in one row of the grid at different heights.
QStringList privacyCardsOfOneRowUneven(const kit::Placed &root);

} // namespace PadPageInvariants

// The rules above as tests of the parameterised fixture of the iPad page
// invariants, whose member `everywhere()` gives the layouts to check.
#define PAD_PAGE_INVARIANT_TESTS(Fixture)                                                                                        \
    TEST_P(Fixture, InfoRowCaptionsShrinkToFourFifthsBeforeTheyAreCut)                                                           \
    {                                                                                                                            \
        PageInvariants::expectHolds(PadPageInvariants::infoCaptionsCutBeforeShrinking, everywhere());                            \
    }                                                                                                                            \
    TEST_P(Fixture, InfoRowValuesTakeTheTitleSizeAndShrinkOnlyWhenTheyDoNotFit)                                                  \
    {                                                                                                                            \
        PageInvariants::expectHolds(PadPageInvariants::infoValuesOffTheirSize, everywhere());                                    \
    }                                                                                                                            \
    TEST_P(Fixture, PrivacyCategoriesAreNeverCutAndStayInTheirCard)                                                              \
    {                                                                                                                            \
        PageInvariants::expectHolds(PadPageInvariants::privacyCategoriesCut, everywhere());                                      \
    }                                                                                                                            \
    TEST_P(Fixture, PrivacyCardsOfOneRowShareTheTallestHeight)                                                                   \
    {                                                                                                                            \
        PageInvariants::expectHolds(PadPageInvariants::privacyCardsOfOneRowUneven, everywhere());                                \
    }
