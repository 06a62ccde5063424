#pragma once

#include <QByteArray>

// The part of a body that a request's Range header asks for. Players seek in
// a video (and loop it) by asking for the bytes from a position on, as a
// real store's content servers answer; the demo store does the same for its
// clips.
struct ByteRange {
    enum class Kind {
        whole,         // no header, or one this store does not take (several ranges, another unit, bad syntax)
        part,          // bytes first..last, both counted
        unsatisfiable, // the range starts beyond the body
    };
    Kind kind = Kind::whole;
    qsizetype first = 0;
    qsizetype last = 0;

    // "bytes=first-last", "bytes=first-" or "bytes=-suffix", against a body of `length` bytes.
    static ByteRange parse(const QByteArray &header, qsizetype length);
};
