// Compares two pictures by their decoded pixels, not their bytes: an encoder
// may pack the same pixels in other ways (filters, compression), and a
// render is the same when its pixels are.
//
//   vitrolan-pixel-compare <a.png> <b.png>
//
// Exit status 0 when every pixel is the same, 1 when they differ (a line
// says where first and how many), 2 when a file cannot be read.

#include <QImage>
#include <QString>

#include <cstdio>
#include <cstring>

namespace {

// Both pictures in one 8-bit-per-channel format unless they already share
// one (a 16-bit picture is then compared at 16 bits: nothing is rounded away).
void sameFormat(QImage &a, QImage &b)
{
    if (a.format() == b.format())
        return;
    const bool deep = a.depth() > 32 || b.depth() > 32;
    const QImage::Format common = deep ? QImage::Format_RGBA64 : QImage::Format_ARGB32;
    a = a.convertToFormat(common);
    b = b.convertToFormat(common);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: vitrolan-pixel-compare <a.png> <b.png>\n");
        return 2;
    }
    QImage a(QString::fromLocal8Bit(argv[1]));
    QImage b(QString::fromLocal8Bit(argv[2]));
    for (const auto &[image, path] : {std::pair{&a, argv[1]}, std::pair{&b, argv[2]}}) {
        if (image->isNull()) {
            std::fprintf(stderr, "%s: not a readable picture\n", path);
            return 2;
        }
    }
    if (a.size() != b.size()) {
        std::printf("sizes differ: %d×%d against %d×%d px\n", a.width(), a.height(), b.width(), b.height());
        return 1;
    }
    sameFormat(a, b);
    const int pixelBytes = a.depth() / 8;
    qint64 differing = 0;
    int firstX = -1;
    int firstY = -1;
    for (int y = 0; y < a.height(); ++y) {
        const uchar *rowA = a.constScanLine(y);
        const uchar *rowB = b.constScanLine(y);
        // Rows may carry padding past the last pixel; only pixels count.
        if (std::memcmp(rowA, rowB, size_t(a.width()) * size_t(pixelBytes)) == 0)
            continue;
        for (int x = 0; x < a.width(); ++x) {
            if (std::memcmp(rowA + x * pixelBytes, rowB + x * pixelBytes, size_t(pixelBytes)) == 0)
                continue;
            if (differing++ == 0) {
                firstX = x;
                firstY = y;
            }
        }
    }
    if (differing == 0)
        return 0;
    std::printf("%lld pixels differ, the first at (%d, %d)\n", static_cast<long long>(differing), firstX, firstY);
    return 1;
}
