#include "page/SectionColumn.h"

#include "Laid.h"

#include <gtest/gtest.h>

using TestSupport::Laid;

namespace {

enum class Part { first, second, third };

QString tagOf(Part part)
{
    switch (part) {
    case Part::first:
        return QStringLiteral("first");
    case Part::second:
        return QStringLiteral("second");
    case Part::third:
        return QStringLiteral("third");
    }
    return {};
}

// Blocks 10, 20 and 30 points high; 5 points above the second, and a
// negative space above the third, which must add none.
SectionColumn<Part> column(QList<Part> parts)
{
    return SectionColumn<Part>{
        .sections = std::move(parts),
        .spaceAbove = [](Part part) { return part == Part::second  ? 5.0
                                             : part == Part::third ? -3.0
                                                                   : 0.0; },
        .tagOf = tagOf,
        .build = [](Part part) { return kit::color(QColor(Qt::gray)).frame(50, 10.0 * (int(part) + 1)); },
    };
}

Laid layOut(const SectionColumn<Part> &c)
{
    kit::Environment env;
    return Laid(Laid::pinned([c] { return c.stack(); }), Laid::width(200), env);
}

} // namespace

// Each entry carries the space above it, so an entry left out of the list
// takes its space with it and the others close up.
TEST(SectionColumnTest, EntriesStackWithTheSpaceAboveEach)
{
    const struct {
        const char *name;
        QList<Part> parts;
        QMap<QString, QRectF> frames;
    } cases[] = {
        {"all three",
         {Part::first, Part::second, Part::third},
         {{"first", {0, 0, 50, 10}}, {"second", {0, 15, 50, 20}}, {"third", {0, 35, 50, 30}}}},
        {"without the second", {Part::first, Part::third}, {{"first", {0, 0, 50, 10}}, {"third", {0, 10, 50, 30}}}},
        {"second first", {Part::second, Part::first}, {{"second", {0, 5, 50, 20}}, {"first", {0, 25, 50, 10}}}},
    };
    for (const auto &c : cases) {
        const Laid laid = layOut(column(c.parts));
        for (auto it = c.frames.cbegin(); it != c.frames.cend(); ++it)
            EXPECT_EQ(laid.frame(it.key()), it.value()) << c.name << ' ' << it.key().toStdString();
        EXPECT_EQ(laid.has(QStringLiteral("second")), c.parts.contains(Part::second)) << c.name;
    }
}

// What a family adds around an entry wraps the entry with its tag and its
// space, and only the entries it chooses.
TEST(SectionColumnTest, AroundWrapsTheTaggedAndSpacedEntry)
{
    SectionColumn<Part> c = column({Part::first, Part::second, Part::third});
    c.around = [](Part part, kit::View entry) {
        return part == Part::second ? entry.padding(kit::Edge::Top, 7).tag(QStringLiteral("around")) : entry;
    };
    const Laid laid = layOut(c);
    EXPECT_EQ(laid.frame(QStringLiteral("around")), QRectF(0, 10, 50, 32));
    EXPECT_EQ(laid.frame(QStringLiteral("second")), QRectF(0, 22, 50, 20));
    EXPECT_EQ(laid.frame(QStringLiteral("third")), QRectF(0, 42, 50, 30));
    EXPECT_EQ(laid.all(QStringLiteral("around")).size(), 1);
}
