/*
 * Assembles a hull body of a given size from separate edge and corner images. layout() measures
 * the corners, derives the stretched edges from what they leave free, and uses piece() to drop
 * whatever cannot be drawn. body() then turns the remaining pieces into stacked views in the same
 * order.
 */
#include "frames/NineSlice.h"

#include "frames/DeviceImageView.h"

namespace {

// The size of a piece as its image reports it; 0 x 0 when it is missing.
QSizeF ownSize(const QMap<QString, DeviceImage> &pieces, const QString &name)
{
    // A missing corner counts as zero, so the adjoining edges run on into its place instead of
    // leaving a gap.
    const auto it = pieces.constFind(name);
    return it == pieces.constEnd() ? QSizeF(0, 0) : it->size;
}

} // namespace

std::optional<NineSlice::Piece> NineSlice::piece(const QString &name, double x, double y, std::optional<double> w,
                                                 std::optional<double> h) const
{
    const auto it = pieces.constFind(name);
    if (it == pieces.constEnd())
        return std::nullopt;
    const double width = w.value_or(it->size.width());
    const double height = h.value_or(it->size.height());
    // Written as a negated comparison so that NaN is dropped as well as zero and negative extents.
    // Two corners 60 wide in a body 100 wide leave -20 for the top edge, which is then omitted.
    if (!(width > 0) || !(height > 0))
        return std::nullopt;
    return Piece{name, QRectF(x, y, width, height)};
}

QList<NineSlice::Piece> NineSlice::layout() const
{
    const double W = size.width();
    const double H = size.height();
    const QSizeF tl = ownSize(pieces, QStringLiteral("topLeft"));
    const QSizeF tr = ownSize(pieces, QStringLiteral("topRight"));
    const QSizeF bl = ownSize(pieces, QStringLiteral("bottomLeft"));
    const QSizeF br = ownSize(pieces, QStringLiteral("bottomRight"));
    const QSizeF bottom = ownSize(pieces, QStringLiteral("bottom"));
    const QSizeF right = ownSize(pieces, QStringLiteral("right"));

    // Array order is drawing order, so the corners must stay last to cover the edges' ends. In a
    // body 400 wide with top corners of 60, the top edge starts at x 60 and is 280 wide; without
    // the left corner it starts at 0 and is 340 wide.
    const std::optional<Piece> drawn[] = {
        piece(QStringLiteral("top"), tl.width(), 0, W - tl.width() - tr.width()),
        piece(QStringLiteral("bottom"), bl.width(), H - bottom.height(), W - bl.width() - br.width()),
        piece(QStringLiteral("left"), 0, tl.height(), std::nullopt, H - tl.height() - bl.height()),
        piece(QStringLiteral("right"), W - right.width(), tr.height(), std::nullopt, H - tr.height() - br.height()),
        piece(QStringLiteral("topLeft"), 0, 0),
        piece(QStringLiteral("topRight"), W - tr.width(), 0),
        piece(QStringLiteral("bottomLeft"), 0, H - bl.height()),
        piece(QStringLiteral("bottomRight"), W - br.width(), H - br.height()),
    };
    QList<Piece> out;
    for (const auto &p : drawn) {
        if (p)
            out.append(*p);
    }
    return out;
}

kit::View NineSlice::body() const
{
    std::vector<kit::View> layers;
    for (const Piece &p : layout()) {
        // The lookup by name finds its image because piece() returns only names present in the
        // map.
        layers.push_back(deviceImage(pieces.value(p.name))
                             .frame(p.frame.width(), p.frame.height())
                             .offset(p.frame.x(), p.frame.y())
                             .tag(QStringLiteral("piece.") + p.name));
    }
    return kit::zstack(kit::Alignment::topLeading(), std::move(layers))
        .frame(size.width(), size.height(), kit::Alignment::topLeading());
}
