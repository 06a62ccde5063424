#pragma once

#include <cstddef>
#include <cstdint>

// The Adler-32 sum a zlib stream ends with, continued from `adler` (1 for a
// fresh sum) over `bytes`: the same value as zlib's adler32_z, computed 32
// bytes at a time with SSSE3 where the processor has it (zlib's own loop
// takes a byte at a time; the sum of a phone page's 40 MB of rows was a few
// percent of the encoder's time).
namespace Adler32 {

uint32_t update(uint32_t adler, const unsigned char *bytes, size_t count);

} // namespace Adler32
