#include "png/Adler32.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <zlib.h>

#include <vector>

// zlib's own sum is the reference: every length around the 32-byte blocks
// and the reduction rounds, from fresh and continued sums, on random bytes
// and on bytes of 255 (the largest sums, where an overflow would show).
TEST(Adler32, MatchesZlib)
{
    QRandomGenerator random(3);
    std::vector<unsigned char> noise(200000), full(200000, 255);
    for (unsigned char &v : noise)
        v = static_cast<unsigned char>(random.bounded(256));
    const size_t lengths[] = {0, 1, 15, 31, 32, 33, 63, 64, 100, 5551, 5552, 5553, 5568, 5600, 11104, 65536, 200000};
    for (const auto *bytes : {&noise, &full}) {
        for (const uint32_t start : {1u, 0xfff0fff0u, 0x12345678u}) {
            for (const size_t length : lengths) {
                SCOPED_TRACE(testing::Message() << "length " << length << ", start " << start);
                EXPECT_EQ(Adler32::update(start, bytes->data(), length), uint32_t(adler32_z(start, bytes->data(), length)));
            }
        }
    }
}
