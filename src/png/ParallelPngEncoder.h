#pragma once

#include "png/PngChunkWriter.h"
#include "png/PngRows.h"
#include "png/WorkerPool.h"

#include <QImage>
#include <memory>

// A PNG encoder that deflates groups of rows on several threads at once and
// still writes one ordinary zlib stream, the way pigz compresses a file:
// - rows come in band by band from the top and are converted to RGB(A)
//   samples on the caller's thread, into a bounded ring of group buffers (a
//   full caller waits for a free buffer, so memory stays a few megabytes
//   however tall the picture);
// - a worker filters a group's rows (its first row against the last row of
//   the group above, so the filtered bytes are those of a one-thread encoder),
//   then deflates them primed with the last 32 KiB of the group above as the
//   dictionary, ending with a sync flush (the last group with finish), so the
//   groups' outputs simply follow one another;
// - each group's output is written as one IDAT chunk as soon as the groups
//   before it are written; the Adler-32 of the whole stream is joined from
//   the groups' sums.
//
// One caller thread at a time.
class ParallelPngEncoder {
public:
    struct Options {
        PngRows::Channels channels = PngRows::Channels::rgb;
        int threads = 0;   // <= 0: the shared pool (WorkerPool::shared())
        int groupRows = 0; // <= 0: about kGroupBytes of samples per group
        int level = -1;    // zlib's level; -1 its default (6, with a shorter match search)
    };

    // Big enough that priming with the group above (32 KiB) is a small part of
    // each group's work, small enough that a phone page makes dozens of groups
    // for eight threads.
    static constexpr int kGroupBytes = 256 * 1024;

    // Writes the signature and header at once. `sink` is called from the
    // caller's thread and from workers, never two at a time, always in file
    // order.
    ParallelPngEncoder(int width, int height, PngChunkWriter::Sink sink, Options options);
    ~ParallelPngEncoder();
    ParallelPngEncoder(const ParallelPngEncoder &) = delete;
    ParallelPngEncoder &operator=(const ParallelPngEncoder &) = delete;

    // Appends the band's rows below those already in; the band is read before
    // this returns. False once anything failed (wrong width or format, more
    // rows than the picture has, zlib, the sink).
    bool addRows(const QImage &band);
    // Waits for the last group and ends the file; false when a row is missing
    // or anything failed.
    bool finish();

private:
    struct Private;
    // Shared with the queued groups: whichever ends last frees it.
    std::shared_ptr<Private> d;
    std::unique_ptr<WorkerPool> ownPool; // for a chosen number of threads
    WorkerPool *pool = nullptr;          // the own pool or the shared one
};
