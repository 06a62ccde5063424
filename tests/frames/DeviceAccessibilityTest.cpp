/*
 * Lays out a device view headlessly and checks the accessibility tree that comes out of it. The
 * tree must have one container at the root, labelled with the configuration's title and as large
 * as the drawn device, with the screen's text still reachable inside. The expected frames come
 * from the tags that the same host recorded during layout, so the tree and the drawing are
 * compared within a single pass.
 */
#include "DeviceDrawingFixture.h"

#include "catalog/AppLanguage.h"
#include "frames/DeviceView.h"
#include "kit/input/Accessibility.h"
#include "kit/text/TextEngine.h"

#include <gtest/gtest.h>

using namespace drawing;
using O = DeviceOrientation;

namespace {

// All texts of a subtree of elements, depth first.
void collectTexts(const std::vector<kit::AccessibleElement> &elements, std::vector<const kit::AccessibleElement *> &out)
{
    // Texts may sit at any depth, so the walk goes into the children of text elements too. The
    // pointers refer into the tree, which has to outlive the list.
    for (const kit::AccessibleElement &e : elements) {
        if (e.kind == kit::AccessibleElement::Kind::Text)
            out.push_back(&e);
        collectTexts(e.children, out);
    }
}

} // namespace

TEST(DeviceView, OneAccessibilityElementNamedByTheTitle)
{
    // The expected labels below are German, so the language is set before a title or label is
    // built.
    AppLanguage::setGermanForTesting(true);
    const DeviceModel phone = islandPhone();
    // Built from the model's fallback data alone, which keeps the result independent of installed
    // simulator files.
    const auto bare = [](const DeviceModel &m) { return AppleDevice::fromFallback(m); };
    struct Case {
        const char *name;
        DeviceConfiguration config;
        bool bezel;
        QString label;
    };
    const QList<Case> cases{
        {"fallback hull, portrait", {phone, O::portrait}, true, "phone-island"},
        {"fallback hull, landscapeLeft", {phone, O::landscapeLeft}, true, "phone-island · quer"},
        {"hull off, landscapeRight", {phone, O::landscapeRight}, false, "phone-island · quer"},
        {"duo open", {duo(), O::portrait, true}, true, "iPhone Duo · aufgeklappt, hoch"},
        {"duo folded, hull off, landscapeLeft", {duo(), O::landscapeLeft, false}, false, "iPhone Duo · zugeklappt, quer"},
        {"mac window", {mac(), O::portrait}, true, "mac"},
        {"mac, hull off", {mac(), O::portrait}, false, "mac"},
    };
    // A text of 5 characters: 25 x 10 points with the fixed engine at size 10.
    static const kit::FixedAdvanceTextEngine engine(0.5);
    const kit::View content =
        kit::zstack({kit::color(Qt::white), kit::text(QStringLiteral("Hallo"))}).font(kit::Font::system(10));
    for (const Case &c : cases) {
        const kit::View view = DeviceView{c.config, c.bezel, content}.body(bare(c.config.model));
        // The text's size comes from the engine in the environment, so the environment is set
        // before the layout runs.
        kit::Host host([view] { return view; });
        kit::Environment env;
        env.textEngine = &engine;
        host.setEnvironment(env);
        const auto tree = kit::accessibilityTree(host.layout(kit::Proposal::unspecified()));
        const auto tags = host.frames();

        // Stops the test here on an empty tree, because front() needs an element.
        ASSERT_EQ(tree.size(), 1u) << c.name;
        const kit::AccessibleElement &device = tree.front();
        EXPECT_EQ(device.kind, kit::AccessibleElement::Kind::Container) << c.name;
        EXPECT_EQ(device.label, c.label) << c.name;
        EXPECT_EQ(device.label, c.config.title()) << c.name;
        EXPECT_TRUE(near(device.frame, tags.value(QStringLiteral("device")))) << c.name << " " << text(device.frame);

        // The screen's text stays reachable inside the device, upright in the
        // middle of the screen (each hull here turns about the screen's centre).
        std::vector<const kit::AccessibleElement *> texts;
        collectTexts(device.children, texts);
        ASSERT_EQ(texts.size(), 1u) << c.name;
        EXPECT_EQ(texts.front()->label, "Hallo") << c.name;
        // The screen's tag keeps its upright frame even in landscape, but a turn about the centre
        // leaves the centre in place. For landscapeLeft with the hull it is (496, 238), so the
        // text starts at (483.5, 233).
        const QPointF centre = tags.value(QStringLiteral("screen")).center();
        EXPECT_TRUE(near(texts.front()->frame, QRectF(centre.x() - 12.5, centre.y() - 5, 25, 10)))
            << c.name << " " << text(texts.front()->frame);
    }
}
