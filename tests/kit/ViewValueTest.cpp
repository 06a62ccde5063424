#include "KitFixture.h"

#include "kit/Dump.h"
#include "kit/Render.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace kit;

namespace {

const QString kText = QStringLiteral("t");

QRectF frameOf(const QString &tag, const View &view, Proposal proposal = Proposal::unspecified())
{
    KitFixture f(view);
    return f.frames(proposal).value(tag);
}

// Every placed node's frame is its own answer to the proposal it was placed with.
void expectPlacedAsMeasured(const Placed &p)
{
    const QSizeF measured = p.node->measure(p.proposal);
    EXPECT_NEAR(measured.width(), p.frame.width(), 1e-9) << p.node->kindName().toStdString();
    EXPECT_NEAR(measured.height(), p.frame.height(), 1e-9) << p.node->kindName().toStdString();
    for (const Placed &c : p.children)
        expectPlacedAsMeasured(c);
}

} // namespace

// One input view may stand in several places: each place evaluates its own copy.
TEST(ViewValue, ReuseOfOneViewUnderTwoFontsKeepsEachSize)
{
    const View shared = text(QStringLiteral("AAAA"));
    KitFixture f(vstack(0, {shared.font(Font::system(10)).tag(QStringLiteral("small")),
                            shared.font(Font::system(20)).tag(QStringLiteral("large"))}));
    const auto frames = f.frames(Proposal::unspecified());
    EXPECT_EQ(frames.value(QStringLiteral("small")).size(), QSizeF(20, 10));
    EXPECT_EQ(frames.value(QStringLiteral("large")).size(), QSizeF(40, 20));
}

TEST(ViewValue, ReuseOfOneViewInTwoHostsKeepsEachEnvironment)
{
    const View shared = text(QStringLiteral("AAAA")).tag(kText);
    KitFixture small(shared), large(shared);
    Environment env = small.host.environment();
    env.font = Font::system(10);
    small.host.setEnvironment(env);
    env.font = Font::system(20);
    large.host.setEnvironment(env);
    small.host.layout(Proposal::unspecified());
    large.host.layout(Proposal::unspecified());
    // A new proposal measures the small host's tree again, after the large one evaluated.
    small.host.layout(Proposal::of(100, 100));
    EXPECT_EQ(small.host.frames().value(kText).size(), QSizeF(20, 10));
    EXPECT_EQ(large.host.frames().value(kText).size(), QSizeF(40, 20));
    // Painting reads the small host's own font: its text boxes end at 20 points.
    const QImage image = renderHost(small.host, 1, Qt::white);
    const int row = int(small.host.frames().value(kText).center().y());
    EXPECT_NE(image.pixelColor(int(small.host.frames().value(kText).left()) + 17, row), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(int(small.host.frames().value(kText).left()) + 25, row), QColor(Qt::white));
}

TEST(ViewValue, ModifiersLeaveTheirReceiverUnchanged)
{
    // Two texts competing for 60 points: the one with priority is offered first.
    const View a = text(QStringLiteral("aaaa aaaa aaaa")).tag(kText);
    const View b = a.layoutPriority(1);
    const auto row = [](View first) {
        return hstack(0, {std::move(first), text(QStringLiteral("bbbb bbbb bbbb"))}).font(Font::system(10));
    };
    const Proposal offer = Proposal::of(60, 100);
    const QRectF plain = frameOf(kText, row(a), offer);
    EXPECT_EQ(plain, frameOf(kText, row(text(QStringLiteral("aaaa aaaa aaaa")).tag(kText)), offer));
    EXPECT_NE(plain, frameOf(kText, row(b), offer)) << "the priority took effect on b";

    // z order, transition and identity are set on copies too.
    const View base = color(Qt::red);
    EXPECT_EQ(base.zIndex(3).node()->zIndex, 3);
    EXPECT_EQ(base.node()->zIndex, 0);
    EXPECT_EQ(base.transition(Transition::opacity()).node()->transition.kind, Transition::Kind::Opacity);
    EXPECT_EQ(base.node()->transition.kind, Transition::Kind::None);
    EXPECT_FALSE(base.id(QStringLiteral("x")).node() == base.node());
    EXPECT_FALSE(base.node()->explicitId.has_value());

    // Two help texts on one base view are two views.
    KitFixture f(hstack(0, {base.frame(20, 20).help(QStringLiteral("one")), base.frame(20, 20).help(QStringLiteral("two"))}));
    f.host.layout(Proposal::of(40, 20));
    f.host.hover(QPointF(5, 10));
    EXPECT_EQ(f.host.helpText(), QStringLiteral("one"));
    f.host.hover(QPointF(35, 10));
    EXPECT_EQ(f.host.helpText(), QStringLiteral("two"));
}

// Modifiers on a component or a list apply to what it stands for.
TEST(ViewValue, ZOrderAndTagSetOnAComponentReachWhatItDraws)
{
    const View red = component(QStringLiteral("Red"), [](Context &) { return color(Qt::red).frame(20, 20); });
    const View blue = color(Qt::blue).frame(20, 20).zIndex(1);
    KitFixture f(zstack({red.zIndex(2).tag(QStringLiteral("red")), blue}));
    f.host.layout(Proposal::of(20, 20));
    EXPECT_EQ(renderHost(f.host, 1, Qt::white).pixelColor(10, 10), QColor(Qt::red));
    EXPECT_EQ(f.host.frames().value(QStringLiteral("red")), QRectF(0, 0, 20, 20));

    // A tag over a tag names the same frame; a list tags each of its items.
    KitFixture g(vstack(0, {color(Qt::red).frame(10, 10).tag(QStringLiteral("inner")).tag(QStringLiteral("outer")),
                            group({color(Qt::blue).frame(10, 10), color(Qt::blue).frame(10, 10)}).tag(QStringLiteral("row"))}));
    const auto frames = g.frames(Proposal::unspecified());
    EXPECT_EQ(frames.value(QStringLiteral("inner")), QRectF(0, 0, 10, 10));
    EXPECT_EQ(frames.value(QStringLiteral("outer")), QRectF(0, 0, 10, 10));
    const QList<QRectF> rows = framesTagged(g.host.placed(), QStringLiteral("row"));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1], QRectF(0, 20, 10, 10)) << "the list's items stay items of the stack";
}

TEST(ViewValue, TransitionSetOnAComponentAnimatesIt)
{
    auto shown = std::make_shared<bool>(false);
    const View box = component(QStringLiteral("Box"), [](Context &) { return color(Qt::black).frame(20, 20); });
    ManualClock clock;
    Host host([shown, box] {
        return zstack({color(Qt::white).frame(40, 20),
                       when(*shown, box.transition(Transition::opacity()).zIndex(1).tag(QStringLiteral("box")))});
    });
    host.setClock(&clock);
    host.layout(QSizeF(40, 20));
    host.withAnimation(Animation::linear(1), [shown] { *shown = true; });
    host.layout(QSizeF(40, 20));
    ASSERT_TRUE(host.frames().contains(QStringLiteral("box")));
    for (const double t : {0.0, 0.5, 1.0}) {
        clock.set(t);
        const int grey = qGray(renderHost(host, 1, Qt::white).pixel(20, 10));
        EXPECT_NEAR(grey, 255 * (1 - t), 2) << t;
    }
}

// A wrapping text in a row of a column with a flexible sibling: the column is
// measured without a height, then placed at the height it answered.
TEST(ViewValue, TextInAStackBesideFlexibleSiblingsIsPlacedAsMeasured)
{
    const View column = vstack(0, {hstack(0, {text(QStringLiteral("aaaa bbbb cccc")).tag(kText)}),
                                   color(Qt::red).frame(FlexFrame{.maxHeight = infinity}).tag(QStringLiteral("flex"))})
                            .font(Font::system(10));
    KitFixture f(column);
    const auto frames = f.frames(Proposal{ProposedLength::definite(50), ProposedLength::unspecified()});
    // "aaaa bbbb" and "cccc" at 10 points: two lines, 20 points; the colour's ideal is 10.
    EXPECT_EQ(frames.value(kText).height(), 20);
    EXPECT_EQ(frames.value(QStringLiteral("flex")), QRectF(0, 20, 50, 10));
    EXPECT_EQ(f.host.placed().frame, QRectF(0, 0, 50, 30)) << "the root is exactly as tall as its content";
    expectPlacedAsMeasured(f.host.placed());

    // The placed text keeps the lines it was laid out with; painting reads them.
    std::function<const Placed *(const Placed &)> find = [&](const Placed &p) -> const Placed * {
        if (p.node->hasTag(kText))
            return &p;
        for (const Placed &c : p.children)
            if (const Placed *hit = find(c))
                return hit;
        return nullptr;
    };
    const Placed *placedText = find(f.host.placed());
    ASSERT_TRUE(placedText && placedText->text);
    EXPECT_EQ(placedText->text->lines.size(), 2u);
    EXPECT_FALSE(placedText->text->truncated);
}

// Asked again and in another order, a node gives the same answers.
TEST(ViewValue, OneSizePerProposalInAnyOrder)
{
    const View view = vstack(0, {hstack({text(QStringLiteral("aaaa bbbb cccc")), spacer()}),
                                 color(Qt::red).frame(FlexFrame{.maxHeight = infinity}), text(QStringLiteral("dd ee"))})
                          .font(Font::system(10));
    const std::vector<Proposal> proposals{Proposal::of(50, 30), Proposal::unspecified(), Proposal::of(0, 0),
                                          Proposal{ProposedLength::definite(50), ProposedLength::unspecified()},
                                          Proposal{ProposedLength::infinite(), ProposedLength::definite(12)}};
    KitFixture forward(view), backward(view);
    const Node &a = *forward.host.layout(Proposal::unspecified()).node;
    const Node &b = *backward.host.layout(Proposal::unspecified()).node;
    std::vector<QSizeF> first;
    for (const Proposal &p : proposals)
        first.push_back(a.measure(p));
    for (size_t i = proposals.size(); i-- > 0;)
        EXPECT_EQ(b.measure(proposals[i]), first[i]) << i;
    for (size_t i = 0; i < proposals.size(); ++i)
        EXPECT_EQ(a.measure(proposals[i]), first[i]) << i;
}
