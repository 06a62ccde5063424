/*
 * Checks a scope that sections use to open and close rows by name and to open addresses. It is
 * tried once on its own and once attached to the context of a component, where taps drive it and
 * the laid-out views show the result. Attaching has to come first: before it, toggling has no
 * effect and there is no function to open an address with.
 */
#include "page/SectionScope.h"

#include "Laid.h"

#include <gtest/gtest.h>

using TestSupport::Laid;

// A scope attached to an evaluation keeps the opened rows in the column's
// state and hands on the environment's way to open an address; one that is
// not opens nothing.
TEST(SectionScopeTest, OpensRowsAndAddressesOnlyWhenAttached)
{
    const SectionScope loose;
    loose.toggle(QStringLiteral("row"));
    EXPECT_FALSE(loose.isOpen(QStringLiteral("row")));
    EXPECT_FALSE(loose.openUrl);

    QList<QUrl> opened;
    kit::Environment env;
    env.openUrl = [&opened](const QUrl &url) { opened.append(url); };
    const auto build = [] {
        return kit::component(QStringLiteral("Column"), [](kit::Context &context) {
            // The scope is made anew at each evaluation, so an opened row can only survive because
            // its state is kept with the context. The tap handler holds a copy of the scope and
            // still reaches that state.
            SectionScope s;
            s.attach(context);
            const auto open = s.openUrl;
            return kit::vstack(kit::HAlign::Leading, 0,
                               {kit::color(QColor(Qt::gray))
                                    .frame(50, 20)
                                    .onTap([s] { s.toggle(QStringLiteral("row")); })
                                    .tag(QStringLiteral("toggle")),
                                kit::color(QColor(Qt::gray))
                                    .frame(50, 20)
                                    .onTap([open] { open(QUrl(QStringLiteral("https://example.org/"))); })
                                    .tag(QStringLiteral("link")),
                                kit::when(s.isOpen(QStringLiteral("row")),
                                          kit::color(QColor(Qt::gray)).frame(50, 20).tag(QStringLiteral("open")))});
        });
    };
    Laid laid(Laid::pinned(build), Laid::width(200), env);
    EXPECT_FALSE(laid.has(QStringLiteral("open")));
    ASSERT_TRUE(laid.tap(QStringLiteral("toggle")));
    // Lays out again on each try until the row appears, so the test does not depend on how soon
    // the state change takes effect.
    laid.waitUntil([&laid] {
        laid.relayout();
        return laid.has(QStringLiteral("open"));
    });
    // States the result once more, because what the wait returns is not looked at.
    EXPECT_TRUE(laid.has(QStringLiteral("open")));
    ASSERT_TRUE(laid.tap(QStringLiteral("toggle")));
    laid.waitUntil([&laid] {
        laid.relayout();
        return !laid.has(QStringLiteral("open"));
    });
    EXPECT_FALSE(laid.has(QStringLiteral("open")));
    ASSERT_TRUE(laid.tap(QStringLiteral("link")));
    // Comparing the whole list also shows that the two taps on the row opened no address.
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/"))});
}
