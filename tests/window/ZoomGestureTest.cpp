#include "window/ZoomGesture.h"
#include "app/ZoomMode.h"

#include <gtest/gtest.h>

TEST(ZoomGesture, PinchScalesFromTheScaleShownAtItsStart)
{
    // A pinch while fitting at 0.5: magnification 2 gives 1.0, continuing to
    // 8 reaches the bound 3.0; a new pinch starts from what is shown then.
    PinchTracker pinch;
    EXPECT_EQ(pinch.change(2.0, 0.5), 1.0);
    EXPECT_EQ(pinch.base(), 0.5);
    EXPECT_EQ(pinch.change(8.0, 1.0), 3.0) << "the base stays the gesture's start";
    pinch.end();
    EXPECT_FALSE(pinch.base());
    EXPECT_EQ(pinch.change(0.5, 3.0), 1.5);
    // Shrinking far goes no lower than 0.1.
    EXPECT_EQ(pinch.change(0.01, 3.0), 0.1);
}

TEST(ZoomGesture, PinchReportsOnlyChangesOfAtLeastOneHundredth)
{
    PinchTracker pinch;
    EXPECT_FALSE(pinch.change(1.005, 0.5)) << "too small to report";
    EXPECT_TRUE(pinch.change(1.02, 0.5));
    EXPECT_FALSE(pinch.change(1.025, 0.5));
    EXPECT_DOUBLE_EQ(*pinch.change(1.04, 0.5), 0.52);
}

TEST(ZoomGesture, WheelStepsLikeTheMenuAndStaysInBounds)
{
    const struct {
        double shown;
        double delta;
        double expected;
    } cases[] = {
        {0.4, 120, 0.5},              // one notch in: × 1.25
        {0.5, -120, 0.4},             // one notch out: ÷ 1.25
        {0.4, 240, 0.625},            // two notches at once
        {2.8, 120, 3.0},              // the upper bound
        {0.11, -120, 0.1},            // the lower bound
        {1.0, 60, 1.118033988749895}, // half a notch from a fine wheel
    };
    for (const auto &c : cases)
        EXPECT_NEAR(ZoomGesture::wheeled(c.shown, c.delta), c.expected, 1e-12) << c.shown << " " << c.delta;
}

TEST(ZoomGesture, MenuStepsStartFromTheLastFitWhileFitting)
{
    // The zoom commands' own sequence, which the stage feeds with lastFitScale.
    ZoomMode zoom = ZoomMode::fit();
    zoom = zoom.zoomedIn(0.42);
    EXPECT_DOUBLE_EQ(zoom.factor(), 0.525);
    zoom = zoom.zoomedIn(0.42);
    EXPECT_DOUBLE_EQ(zoom.factor(), 0.65625);
    EXPECT_DOUBLE_EQ(ZoomMode::fit().zoomedIn(2.8).factor(), 3.0);
    EXPECT_DOUBLE_EQ(ZoomMode::scale(0.11).zoomedOut(1).factor(), 0.1);
}
