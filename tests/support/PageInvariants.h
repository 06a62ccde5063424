#pragma once

// Rules that hold on every laid-out store page (iPhone, iPad, Mac) whatever
// its content, model or text size. Each rule returns the faults it finds,
// one a line with the tags around the node and its frame; none when it holds.

#include "DemoProducts.h"
#include "devices/DeviceConfiguration.h"
#include "kit/Host.h"
#include "kit/Node.h"
#include "kit/View.h"
#include "page/IOSTextSize.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace PageInvariants {

using Rule = std::function<QStringList(const kit::Placed &root)>;

// Walks the placed tree depth first, drawing order, handing each node the
// chain of its ancestors (root first).
using Path = std::vector<const kit::Placed *>;
using Visitor = std::function<void(const kit::Placed &, const Path &)>;
void visit(const kit::Placed &root, const Visitor &f);

// The band fault: a page proposed its own natural height must fill exactly
// that height below the room its shell leaves at the top (`top`), or the
// renderer draws a band of page colour above and below the content. The
// content is the first vertical stack of the tree.
Rule contentFillsThePage(double top = 0);

// Texts broken inside a word or number although the whole word would fit a
// line of the column the text stands in.
QStringList wordsBrokenThatFit(const kit::Placed &root);

// Every word broken inside under a node carrying one of `tags`, whatever its room.
QStringList wordsBrokenUnder(const kit::Placed &root, const QStringList &tags);

// Texts of one word (a label, a name part, a number) drawn on more than one
// line: such a text shrinks or is cut, it never breaks, whatever its room.
QStringList oneWordTextsBroken(const kit::Placed &root);

// Pairs of children of one stack whose frames overlap along the stack's axis.
QStringList overlappingSiblings(const kit::Placed &root);

// Laid-out texts outside their own frame, or outside a stack, padding or
// frame around them (a capsule is drawn as the background of its label's
// padding).
QStringList textsOutsideTheirFrames(const kit::Placed &root);

// The point size each text under a node tagged `tag` is drawn at (its
// font's size times the scale it shrank to), in drawing order.
QList<double> drawnTextSizes(const kit::Placed &root, const QString &tag);

// A page view laid out as the renderer lays out a full-length page: `width`
// wide, at its natural height, with the real fonts, still, at text size
// `size`.
std::unique_ptr<kit::Host> layOutStill(std::function<kit::View()> build, double width, IOSTextSize size);

// One page laid out one way (model, orientation, text size), named for
// failure messages.
struct Layout {
    QString name;
    std::function<std::unique_ptr<kit::Host>()> layOut;
};

// The demo case `c`'s page in each of `configs` at each of `sizes`, laid out
// by `layOut` and named "<app> <language> on <where(config)> at <size>";
// none (after a test failure) when `products` lack the case.
std::vector<Layout>
layoutsOf(const DemoProducts &products, const DemoPageCase &c, const QList<DeviceConfiguration> &configs,
          std::span<const IOSTextSize> sizes, const std::function<QString(const DeviceConfiguration &)> &where,
          const std::function<std::unique_ptr<kit::Host>(const Product &, const DeviceConfiguration &, IOSTextSize)> &layOut);

// Lays out every layout in turn and reports (as a test failure) each one
// `rule` finds faults in.
void expectHolds(const Rule &rule, const std::vector<Layout> &layouts);

} // namespace PageInvariants

// The rules above as the tests of a parameterised fixture whose member
// `everywhere()` gives the layouts to check; `contentTop` is the room the
// page's shell leaves above its content.
#define PAGE_INVARIANT_TESTS(Fixture, contentTop)                                                                                \
    TEST_P(Fixture, ContentStartsAtTheTopAndIsExactlyAsTallAsThePage)                                                            \
    {                                                                                                                            \
        PageInvariants::expectHolds(PageInvariants::contentFillsThePage(contentTop), everywhere());                              \
    }                                                                                                                            \
    TEST_P(Fixture, NoWordIsBrokenThatFitsALineOfItsColumn)                                                                      \
    {                                                                                                                            \
        PageInvariants::expectHolds(PageInvariants::wordsBrokenThatFit, everywhere());                                           \
    }                                                                                                                            \
    TEST_P(Fixture, NoOneWordTextIsBroken)                                                                                       \
    {                                                                                                                            \
        PageInvariants::expectHolds(PageInvariants::oneWordTextsBroken, everywhere());                                           \
    }                                                                                                                            \
    TEST_P(Fixture, NoTwoSiblingsOfAStackOverlap)                                                                                \
    {                                                                                                                            \
        PageInvariants::expectHolds(PageInvariants::overlappingSiblings, everywhere());                                          \
    }                                                                                                                            \
    TEST_P(Fixture, EveryTextSitsInsideItsFrameAndCapsule)                                                                       \
    {                                                                                                                            \
        PageInvariants::expectHolds(PageInvariants::textsOutsideTheirFrames, everywhere());                                      \
    }
