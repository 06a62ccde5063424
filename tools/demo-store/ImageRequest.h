#pragma once

// One artwork request as the artwork address template produces it:
// /image/<name>/<W>x<H><crop>.<format>, for example /image/lumenote-icon/128x128bb.png.

#include <QString>

#include <optional>

struct ImageRequest {
    // Larger images are refused: nothing in the demo data is wider or taller, and an unbounded
    // size would let one request allocate gigabytes.
    static constexpr int maxSide = 4096;

    QString name;
    int width = 0;
    int height = 0;
    QString format; // "jpg", "png" or "webp"

    // Reads the two path segments after "/image/"; on failure names the fault in `error`.
    static std::optional<ImageRequest> parse(const QString &name, const QString &file, QString *error);
};
