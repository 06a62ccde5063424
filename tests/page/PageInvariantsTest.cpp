#include "catalog/StoreAPI.h"
#include "catalog/StoreConfig.h"
#include "devices/DeviceCatalog.h"
#include "devices/MediaResolver.h"
#include "kit/Host.h"
#include "kit/text/TextNode.h"
#include "kit/text/TextSelection.h"
#include "page/PageContent.h"
#include "page/PageEnvironment.h"

#include "AwaitTask.h"
#include "DemoStoreProcess.h"
#include "PageFixture.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <gtest/gtest.h>
#include <cmath>
#include <map>

// The iPhone page of the demo store's apps (the long-text app among them) on
// every phone model and the Duo, at every text size, with the real fonts:
// rules on the laid-out tree that hold for any content.
namespace {

constexpr double kEpsilon = 0.01;
// A line's box holds the font's leading as well as its glyphs: a box up to
// this much taller than a fixed frame (a 22-pt value in a 26-pt row) still
// draws every glyph inside it.
constexpr double kLineBoxSlack = 1;

struct PageCase {
    const char *app;
    const char *storefront;
    const char *language;
};

const PageCase kCases[] = {
    {"1663500008", "de", "de-DE"}, // the long-text app: long names, five-digit prices, four families
    {"1663500001", "de", "de-DE"},
    {"1663500001", "us", "en-US"},
};

// The products, fetched once from the demo store as the program fetches them.
class DemoProducts
{
public:
    static const DemoProducts &get()
    {
        static DemoProducts products;
        return products;
    }
    std::optional<Product> product(const PageCase &c) const
    {
        const auto it = m_products.find(key(c));
        return it == m_products.end() ? std::nullopt : std::optional<Product>(it->second);
    }

private:
    static QString key(const PageCase &c)
    {
        return QLatin1String(c.app) + QLatin1Char('/') + QLatin1String(c.language);
    }
    DemoProducts()
    {
        DemoStoreProcess store(QStringLiteral(VITROLAN_DEMO_STORE_BINARY));
        if (store.base().isEmpty())
            return;
        StoreConfig::setCatalogBase(QUrl(store.base()));
        for (const PageCase &c : kCases) {
            auto result = awaitTask(StoreAPI::fetchProduct(QLatin1String(c.app), QLatin1String(c.storefront),
                                                           QString::fromLatin1(c.language), QString::fromLatin1(c.language)));
            if (result && *result)
                m_products.emplace(key(c), result->value());
        }
        StoreConfig::setCatalogBase(QUrl());
    }
    std::map<QString, Product> m_products;
};

// Every phone model of the catalog, and the Duo folded and open (both show the phone page).
QList<DeviceConfiguration> phoneConfigurations()
{
    QList<DeviceConfiguration> configs;
    for (const DeviceModel &model : DeviceCatalog::models()) {
        if (model.family == DeviceFamily::iPhone)
            configs.append({model, DeviceOrientation::portrait, false});
        else if (model.family == DeviceFamily::duo) {
            configs.append({model, DeviceOrientation::portrait, false});
            configs.append({model, DeviceOrientation::portrait, true});
        }
    }
    return configs;
}

QString caseName(const PageCase &c, const DeviceConfiguration &config, IOSTextSize size)
{
    return QStringLiteral("%1 %2 on %3%4 at %5")
        .arg(QLatin1String(c.app), QLatin1String(c.language), config.model.name,
             config.duoOpen ? QStringLiteral(" (open)") : QString(), size.rawValue());
}

// The page content laid out as the renderer lays out a full-length page:
// screen width, unspecified height, real fonts.
std::unique_ptr<kit::Host> layOutPage(const Product &product, const DeviceConfiguration &config, IOSTextSize size)
{
    const MediaChoice choice = MediaResolver::resolve(product, config, QStringLiteral("default/default"));
    const PageData data(product, choice);
    const PageContent page{data, PageMetrics(config, data.banner().has_value(), PageFixture::library()), {}, {}};
    auto host = std::make_unique<kit::Host>([page] { return PageEnvironment::withStaticRendering(page.body(), true); });
    kit::Environment env;
    env.stillRendering = true;
    PageEnvironment::setIOSTextSize(env, size);
    host->setEnvironment(env);
    host->layout({kit::ProposedLength::definite(page.metrics.width()), kit::ProposedLength::unspecified()});
    return host;
}

void visit(const kit::Placed &p, const std::function<void(const kit::Placed &, const std::vector<const kit::Placed *> &)> &f,
           std::vector<const kit::Placed *> &path)
{
    f(p, path);
    path.push_back(&p);
    for (const kit::Placed &child : p.children)
        visit(child, f, path);
    path.pop_back();
}

void visit(const kit::Placed &root, const std::function<void(const kit::Placed &, const std::vector<const kit::Placed *> &)> &f)
{
    std::vector<const kit::Placed *> path;
    visit(root, f, path);
}

const kit::Placed *firstOfKind(const kit::Placed &p, const QString &kind)
{
    if (p.node->kindName() == kind)
        return &p;
    for (const kit::Placed &child : p.children)
        if (const kit::Placed *hit = firstOfKind(child, kind))
            return hit;
    return nullptr;
}

QString where(const kit::Placed &p, const std::vector<const kit::Placed *> &path)
{
    QString tags;
    for (const kit::Placed *a : path)
        if (!a->node->tag.isEmpty())
            tags += QLatin1Char('/') + a->node->tag;
    return tags + QStringLiteral(" %1 at (%2,%3) %4×%5")
                      .arg(p.node->kindName())
                      .arg(p.frame.x(), 0, 'f', 1)
                      .arg(p.frame.y(), 0, 'f', 1)
                      .arg(p.frame.width(), 0, 'f', 1)
                      .arg(p.frame.height(), 0, 'f', 1);
}

// The caret position of `index` on a laid-out line.
double xAt(const kit::SelectableLine &line, int index)
{
    for (const kit::CaretStop &stop : line.stops)
        if (stop.index >= index)
            return stop.x;
    return line.stops.empty() ? 0 : line.stops.back().x;
}

// The words a text was broken inside, as "before|after", with their drawn widths.
struct BrokenWord {
    QString shown;
    double width = 0;
};

std::vector<BrokenWord> brokenWords(const kit::TextNode &text, const kit::Placed &self)
{
    const kit::SelectableText laid = text.selectable(self);
    std::vector<BrokenWord> found;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, laid.text);
    for (size_t i = 1; i < laid.lines.size(); ++i) {
        const int p = laid.lines[i].start;
        if (p <= 0 || p >= laid.text.size() || laid.lines[i - 1].end != p)
            continue; // a break at a space or a line feed
        finder.setPosition(p);
        if (finder.isAtBoundary())
            continue;
        const qsizetype start = finder.toPreviousBoundary();
        finder.setPosition(p);
        qsizetype end = finder.toNextBoundary();
        if (end < 0)
            end = laid.text.size();
        while (end > start && laid.text[end - 1].isSpace())
            --end;
        double width = 0;
        for (const kit::SelectableLine &line : laid.lines) {
            const int from = std::max<int>(int(start), line.start), to = std::min<int>(int(end), line.end);
            if (from < to)
                width += xAt(line, to) - xAt(line, from);
        }
        found.push_back({laid.text.mid(start, p - start) + QLatin1Char('|') + laid.text.mid(p, end - p), width});
    }
    return found;
}

// The width a text was laid out in: its proposal, else its frame.
double laidOutWidth(const kit::Placed &self)
{
    return self.proposal.width.isDefinite() ? self.proposal.width.valueOr(0) : self.frame.width();
}

// Words the text was broken inside although the whole word would fit a line
// `room` wide, or although the text may shrink and at its minimum scale the
// word fits the width it was laid out in. A text squeezed by its neighbours
// in a row has a frame too narrow for its words; the room to judge it by is
// the column it stands in (see columnWidth).
QStringList wordsBrokenThatFit(const kit::TextNode &text, const kit::Placed &self, double room)
{
    QStringList found;
    const double minimumScale = text.env ? text.env->minimumScaleFactor : 1;
    const double scale = self.text ? self.text->scale : 1;
    for (const BrokenWord &word : brokenWords(text, self)) {
        const bool fitsItsColumn = word.width <= room + kEpsilon;
        const bool shrinkingKeepsIt = minimumScale < 1 && word.width * minimumScale / scale <= laidOutWidth(self) + kEpsilon;
        if (fitsItsColumn)
            found.append(word.shown);
        else if (shrinkingKeepsIt)
            found.append(word.shown + QStringLiteral(" (whole at scale %1)").arg(minimumScale));
    }
    return found;
}

// The width of the nearest vertical stack around a text: how wide a line of
// it may be when its neighbours in a row leave it the room.
double columnWidth(const std::vector<const kit::Placed *> &path)
{
    for (auto it = path.rbegin(); it != path.rend(); ++it)
        if ((*it)->node->kindName() == QLatin1String("VStack"))
            return (*it)->frame.width();
    return path.empty() ? 0 : path.front()->frame.width();
}

bool isStack(const kit::Placed &p)
{
    const QString kind = p.node->kindName();
    return kind == QLatin1String("HStack") || kind == QLatin1String("VStack");
}

// Laid-out texts outside their own frame, or outside a stack, padding or
// frame around them (a capsule is drawn as the background of its label's
// padding). A row that scrolls (in a still render: a row cut at the page
// edge) holds content wider than itself and ends the search.
QStringList textsOutsideTheirFrames(const kit::Placed &root)
{
    QStringList found;
    visit(root, [&found](const kit::Placed &p, const std::vector<const kit::Placed *> &path) {
        const auto *text = dynamic_cast<const kit::TextNode *>(p.node);
        if (!text || p.frame.isEmpty())
            return;
        const kit::SelectableText laid = text->selectable(p);
        double right = 0, bottom = 0;
        for (const kit::SelectableLine &line : laid.lines) {
            if (!line.stops.empty())
                right = std::max(right, line.stops.back().x);
            bottom = std::max(bottom, line.bottom);
        }
        if (right > p.frame.width() + 0.5 || bottom > p.frame.height() + 0.5)
            found.append(QStringLiteral("\"%1\" drawn %2×%3 in ").arg(text->plainText()).arg(right).arg(bottom) + where(p, path));
        for (size_t i = path.size(); i-- > 1;) {
            const kit::Placed &around = *path[i];
            const QString parent = path[i - 1]->node->kindName();
            const QString kind = around.node->kindName();
            if (kind == QLatin1String("Offset") || kind == QLatin1String("Rotation") || parent == QLatin1String("ScrollView")
                || parent == QLatin1String("Clip"))
                break;
            if (around.frame.isEmpty())
                continue;
            if (!around.frame.adjusted(-kEpsilon, -kLineBoxSlack, kEpsilon, kLineBoxSlack).contains(p.frame)) {
                found.append(QStringLiteral("\"%1\" leaves ").arg(text->plainText()) + where(around, {}) + QStringLiteral(": ")
                             + where(p, path));
                break;
            }
        }
    });
    return found;
}

// Pairs of children of one stack whose frames overlap along the stack's axis.
QStringList overlappingSiblings(const kit::Placed &root)
{
    QStringList found;
    visit(root, [&found](const kit::Placed &p, const std::vector<const kit::Placed *> &path) {
        if (!isStack(p))
            return;
        const bool horizontal = p.node->kindName() == QLatin1String("HStack");
        for (size_t i = 1; i < p.children.size(); ++i) {
            const QRectF a = p.children[i - 1].frame, b = p.children[i].frame;
            const double overlap = horizontal ? a.right() - b.left() : a.bottom() - b.top();
            if (overlap > kEpsilon && !a.isEmpty() && !b.isEmpty())
                found.append(where(p.children[i - 1], path) + QStringLiteral(" overlaps ") + where(p.children[i], {}));
        }
    });
    return found;
}

void PrintTo(const PageCase &c, std::ostream *os)
{
    *os << c.app << ' ' << c.language;
}

// Faults one rule finds in a laid-out page, one a line; none when it holds.
using Rule = std::function<QStringList(const kit::Placed &root)>;

class PageInvariantsTest : public ::testing::TestWithParam<PageCase>
{
protected:
    // Lays the page out on every phone configuration at every text size and
    // reports each layout the rule finds faults in.
    void expectEverywhere(const Rule &rule) const
    {
        const std::optional<Product> product = DemoProducts::get().product(GetParam());
        ASSERT_TRUE(product) << "the demo store did not answer";
        for (const DeviceConfiguration &config : phoneConfigurations()) {
            for (IOSTextSize size : IOSTextSize::allCases()) {
                const auto host = layOutPage(*product, config, size);
                const QStringList found = rule(host->placed());
                EXPECT_TRUE(found.isEmpty()) << qPrintable(caseName(GetParam(), config, size)) << "\n"
                                             << qPrintable(found.join(QLatin1Char('\n')));
            }
        }
    }
};

// The band fault: a page proposed its own natural height must fill exactly
// that height from its top, or the renderer draws a band of page colour
// above and below the content.
TEST_P(PageInvariantsTest, ContentStartsAtTheTopAndIsExactlyAsTallAsThePage)
{
    expectEverywhere([](const kit::Placed &root) {
        const kit::Placed *content = firstOfKind(root, QStringLiteral("VStack"));
        if (!content)
            return QStringList{QStringLiteral("no content stack")};
        if (std::abs(content->frame.top()) <= kEpsilon && std::abs(content->frame.height() - root.frame.height()) <= kEpsilon)
            return QStringList{};
        return QStringList{QStringLiteral("content at %1, %2 high in a page %3 high")
                               .arg(content->frame.top())
                               .arg(content->frame.height())
                               .arg(root.frame.height())};
    });
}

TEST_P(PageInvariantsTest, NoWordIsBrokenThatFitsALineOfItsColumn)
{
    expectEverywhere([](const kit::Placed &root) {
        QStringList broken;
        visit(root, [&broken](const kit::Placed &placed, const std::vector<const kit::Placed *> &path) {
            if (const auto *text = dynamic_cast<const kit::TextNode *>(placed.node))
                for (const QString &word : wordsBrokenThatFit(*text, placed, columnWidth(path)))
                    broken.append(word + QStringLiteral(" in ") + where(placed, path));
        });
        return broken;
    });
}

// The hero's name and subtitle shrink rather than break a word, however
// narrow the phone and large the text ("Gezeitenka|lender" on the SE).
TEST_P(PageInvariantsTest, HeroTextsKeepEveryWordWhole)
{
    expectEverywhere([](const kit::Placed &root) {
        QStringList broken;
        visit(root, [&broken](const kit::Placed &placed, const std::vector<const kit::Placed *> &path) {
            const auto *text = dynamic_cast<const kit::TextNode *>(placed.node);
            const auto isHeroText = [](const kit::Placed *p) {
                return p->node->hasTag(QStringLiteral("heroName")) || p->node->hasTag(QStringLiteral("heroSubtitle"));
            };
            if (!text || !(isHeroText(&placed) || std::any_of(path.begin(), path.end(), isHeroText)))
                return;
            for (const BrokenWord &word : brokenWords(*text, placed))
                broken.append(word.shown + QStringLiteral(" in ") + where(placed, path));
        });
        return broken;
    });
}

TEST_P(PageInvariantsTest, NoTwoSiblingsOfAStackOverlap)
{
    expectEverywhere(overlappingSiblings);
}

TEST_P(PageInvariantsTest, EveryTextSitsInsideItsFrameAndCapsule)
{
    expectEverywhere(textsOutsideTheirFrames);
}

INSTANTIATE_TEST_SUITE_P(DemoApps, PageInvariantsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PageCase> &info) {
                             return std::string("app") + info.param.app + "_" + info.param.storefront;
                         });

} // namespace
