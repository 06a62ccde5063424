/*
 * Pins the rank compatibilityPosition gives a platform key: the seven listed keys take 0 to 6 in
 * that order, while a differently cased, unlisted or empty key takes 99.
 */
#include "page/InformationRows.h"

#include <gtest/gtest.h>

TEST(InformationRowsTest, CompatibilityOrder)
{
    const struct {
        const char *key;
        int position;
    } cases[] = {
        {"iphone", 0},
        {"ipad", 1},
        {"mac", 2},
        {"ipod", 3},
        {"realityDevice", 4},
        {"watch", 5},
        {"tvos", 6},
        // Exact spelling only; anything else after every listed key.
        {"iPhone", 99},
        {"car", 99},
        {"", 99},
    };
    for (const auto &c : cases)
        EXPECT_EQ(InformationRows::compatibilityPosition(QString::fromLatin1(c.key)), c.position) << c.key;
}
