/*
 * Draws a picture from a name and a pixel size, and separately turns a picture into file bytes.
 * render picks a style from the words of the name, lays a gradient down, runs one drawing routine
 * and puts the label on top; the category glyph goes without gradient and label. The drawing
 * helpers share one QPainter, and each sets the pen, brush or font it depends on instead of
 * counting on what the one before left behind. Colours and line lengths come from a hash of the
 * name, so nothing has to be stored to draw the same image again.
 */
#include "ArtworkImage.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace ArtworkImage {
namespace {

// FNV-1a: a stable hash, so the same name gives the same colours in every run.
quint32 stableHash(const QString &text)
{
    // The product wraps modulo 2^32, which the hash relies on and unsigned arithmetic guarantees.
    // An empty text returns this start value.
    quint32 hash = 2166136261u;
    for (const char byte : text.toUtf8()) {
        // Plain char may be signed; without the cast a non-ASCII UTF-8 byte would be sign-extended
        // and flip the upper bits too, so colours would differ between platforms.
        hash ^= quint8(byte);
        hash *= 16777619u;
    }
    return hash;
}

struct Palette {
    QColor light;
    QColor dark;
};

// The hue follows the first word (the app), the second colour the whole name, so one app's
// images belong together while its screens still differ.
Palette paletteFor(const QString &name)
{
    // Splitting keeps empty parts, so even an empty name yields one (empty) word for first() to
    // return.
    const QStringList words = name.split(QLatin1Char('-'));
    const int hue = int(stableHash(words.first()) % 360);
    // The shift lies between 15 and 59 degrees, so the two hues differ for each name. The sum is
    // wrapped below because fromHsv takes hues up to 359: hue 340 with shift 30 gives 10.
    const int shift = 15 + int(stableHash(name) % 45);
    return {QColor::fromHsv(hue, 130, 235), QColor::fromHsv((hue + shift) % 360, 210, 105)};
}

QString capitalized(const QString &word)
{
    return word.isEmpty() ? word : word.left(1).toUpper() + word.mid(1);
}

QFont fontOf(double pixels, QFont::Weight weight)
{
    QFont font(QStringLiteral("Inter"));
    // setPixelSize takes whole pixels above zero, so fractions are cut (3.36 becomes 3) and tiny
    // images end at 1.
    font.setPixelSize(std::max(1, int(pixels)));
    font.setWeight(weight);
    return font;
}

void fillGradient(QPainter &painter, QSize size, const Palette &palette)
{
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, palette.light);
    gradient.setColorAt(1, palette.dark);
    painter.fillRect(QRect(QPoint(0, 0), size), gradient);
}

// "name · W×H" in a dark pill near the bottom edge; left out where it could not be read.
void drawLabel(QPainter &painter, QSize size, const QString &name)
{
    // The shorter side decides: under 48 there is no label, from 48 to 159 just the size, from 160
    // the name as well. A 120×300 image reads "120×300".
    const int side = std::min(size.width(), size.height());
    if (side < 48)
        return;
    const QString sizeText = QString::number(size.width()) + QChar(0x00D7) + QString::number(size.height());
    const QString text = side < 160 ? sizeText : name + QStringLiteral(" · ") + sizeText;
    // The 9 pixel floor holds up to a side of 234; a side of 1000 gives 38.
    painter.setFont(fontOf(std::max(9.0, side / 26.0), QFont::DemiBold));
    const QFontMetricsF metrics(painter.font());
    const double padding = metrics.height() * 0.4;
    const double width = std::min(metrics.horizontalAdvance(text) + 2 * padding, double(size.width()));
    // The pill starts 1.9 line heights above the bottom edge and is 1.4 high, which leaves half a
    // line free below it. With a line height of 20 it starts 38 above the edge, is 28 high and
    // leaves 10.
    const QRectF pill((size.width() - width) / 2, size.height() - metrics.height() * 1.9, width, metrics.height() + padding);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 120));
    painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    painter.setPen(Qt::white);
    painter.drawText(pill, Qt::AlignCenter, text);
}

void drawIcon(QPainter &painter, QSize size, const QString &name)
{
    const int side = std::min(size.width(), size.height());
    painter.setPen(Qt::white);
    painter.setFont(fontOf(side * 0.55, QFont::Bold));
    painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, name.left(1).toUpper());
}

// The category icon is a single-colour template: black on a transparent ground.
void drawGlyph(QPainter &painter, QSize size, const QString &name)
{
    const double side = std::min(size.width(), size.height());
    // The pen straddles the outline, so the ring has to stay clear of the edge by more than half
    // the stroke. At side 100 the outline runs from 10 to 90 and the stroke of 8 reaches from 6 to
    // 94.
    const QRectF ring(size.width() / 2.0 - side * 0.4, size.height() / 2.0 - side * 0.4, side * 0.8, side * 0.8);
    painter.setPen(QPen(Qt::black, side * 0.08));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(ring);
    const QStringList words = name.split(QLatin1Char('-'));
    painter.setFont(fontOf(side * 0.42, QFont::Bold));
    // The last word supplies the letter, so "genre-games" shows G for "games".
    painter.drawText(ring, Qt::AlignCenter, words.last().left(1).toUpper());
}

void drawBanner(QPainter &painter, QSize size, const QString &name)
{
    const double h = size.height();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 28));
    for (int i = 0; i < 4; ++i) {
        // Radii are 0.25, 0.40, 0.55 and 0.70 of the height, so the outer two run past the top and
        // bottom edges. The translucent discs overlap and grow brighter towards the centre.
        const double radius = h * (0.25 + 0.15 * i);
        painter.drawEllipse(QPointF(size.width() * 0.78, h * 0.5), radius, radius);
    }
    painter.setPen(Qt::white);
    painter.setFont(fontOf(h * 0.2, QFont::Bold));
    // Bottom-aligned in a box ending at 0.55 h, while the next line is top-aligned from 0.58 h, so
    // the two keep their gap at any banner height.
    painter.drawText(QRectF(size.width() * 0.08, 0, size.width() * 0.6, h * 0.55), Qt::AlignLeft | Qt::AlignBottom,
                     capitalized(name.section(QLatin1Char('-'), 0, 0)));
    painter.setFont(fontOf(h * 0.07, QFont::Medium));
    painter.drawText(QRectF(size.width() * 0.08, h * 0.58, size.width() * 0.6, h * 0.2), Qt::AlignLeft | Qt::AlignTop,
                     QStringLiteral("Demo banner"));
}

// A device screen: a status bar (a window title bar for Mac images), a title and content cards.
void drawScreen(QPainter &painter, QSize size, const QString &name, bool poster)
{
    const double w = size.width();
    const double h = size.height();
    // One unit is a hundredth of the shorter side; measuring in it keeps bars, text and margins in
    // proportion in portrait and landscape alike.
    const double u = std::min(w, h) / 100.0;
    const QStringList words = name.split(QLatin1Char('-'));
    const bool mac = words.contains(QStringLiteral("mac"));

    painter.setPen(Qt::NoPen);
    if (mac) {
        painter.setBrush(QColor(255, 255, 255, 45));
        painter.drawRect(QRectF(0, 0, w, 5 * u));
        const QColor lights[] = {QColor(255, 95, 87), QColor(254, 188, 46), QColor(40, 200, 64)};
        for (int i = 0; i < 3; ++i) {
            painter.setBrush(lights[i]);
            painter.drawEllipse(QPointF(3 * u + i * 2.6 * u, 2.5 * u), 0.9 * u, 0.9 * u);
        }
    } else {
        painter.setPen(Qt::white);
        painter.setFont(fontOf(2.8 * u, QFont::DemiBold));
        painter.drawText(QRectF(5 * u, 0, 20 * u, 6 * u), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("9:41"));
        painter.setPen(QPen(Qt::white, 0.3 * u));
        painter.setBrush(Qt::NoBrush);
        const QRectF battery(w - 11 * u, 2 * u, 6 * u, 2.6 * u);
        painter.drawRoundedRect(battery, 0.7 * u, 0.7 * u);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        // The larger inset on the right makes the charge 3.7 u wide where 5 u would be full.
        painter.drawRoundedRect(battery.adjusted(0.5 * u, 0.5 * u, -1.8 * u, -0.5 * u), 0.4 * u, 0.4 * u);
    }

    const double top = 9 * u;
    painter.setPen(Qt::white);
    painter.setFont(fontOf(7 * u, QFont::Bold));
    painter.drawText(QRectF(6 * u, top, w - 12 * u, 9 * u), Qt::AlignLeft | Qt::AlignVCenter, capitalized(words.first()));
    bool numbered = false;
    // A numeric last word becomes the screen number and loses leading zeros: "notes-iphone-02"
    // gives "Screen 2", "notes-settings" gives "Settings".
    const int number = words.last().toInt(&numbered);
    painter.setPen(QColor(255, 255, 255, 200));
    painter.setFont(fontOf(3.5 * u, QFont::Medium));
    painter.drawText(QRectF(6 * u, top + 9 * u, w - 12 * u, 5 * u), Qt::AlignLeft | Qt::AlignVCenter,
                     poster     ? QStringLiteral("Preview")
                     : numbered ? QStringLiteral("Screen ") + QString::number(number)
                                : capitalized(words.last()));

    // Five cards with a line of "text" each; the line lengths vary with the name.
    const double cardsTop = top + 17 * u;
    const double gap = 3 * u;
    // The height left under cardsTop, less 12 u at the bottom where the label goes, is split in
    // five, and each share gives up one gap. For 1000×2000, u is 10 and cardsTop 260, so a card is
    // (2000 - 260 - 120) / 5 - 30 = 294 high.
    const double cardHeight = std::max(u, (h - cardsTop - 12 * u) / 5 - gap);
    const quint32 hash = stableHash(name);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        const QRectF card(6 * u, cardsTop + i * (cardHeight + gap), w - 12 * u, cardHeight);
        painter.setBrush(QColor(255, 255, 255, 40));
        painter.drawRoundedRect(card, 2.5 * u, 2.5 * u);
        // Each card reads its own three bits of the hash, a value from 0 to 7, so the share runs
        // from 0.35 to 0.84; a value of 3 gives 0.56.
        const double share = 0.35 + ((hash >> (i * 3)) % 8) * 0.07;
        painter.setBrush(QColor(255, 255, 255, 110));
        painter.drawRoundedRect(
            QRectF(card.left() + 3 * u, card.top() + 3 * u, (card.width() - 6 * u) * share, std::min(2.4 * u, cardHeight / 3)),
            1.2 * u, 1.2 * u);
    }

    // Drawn after the cards so that the button covers them; the pen is still off, so neither shape
    // gets an outline.
    if (poster) {
        const QPointF centre(w / 2, h / 2);
        painter.setBrush(QColor(255, 255, 255, 210));
        painter.drawEllipse(centre, 10 * u, 10 * u);
        QPainterPath triangle;
        // The points reach further right than left, which puts the triangle's centre of mass close
        // to the middle of the disc.
        triangle.moveTo(centre + QPointF(-3 * u, -5 * u));
        triangle.lineTo(centre + QPointF(5.5 * u, 0));
        triangle.lineTo(centre + QPointF(-3 * u, 5 * u));
        triangle.closeSubpath();
        painter.setBrush(QColor(0, 0, 0, 170));
        painter.drawPath(triangle);
    }
}

} // namespace

Style styleFor(const QString &name)
{
    const QStringList words = name.split(QLatin1Char('-'));
    // The first match wins, so the order matters: "genre-icon" is an icon. "genre" counts just as
    // the first word, the others anywhere, and whole words are compared.
    if (words.contains(QStringLiteral("icon")))
        return Style::icon;
    if (words.first() == QStringLiteral("genre"))
        return Style::glyph;
    if (words.contains(QStringLiteral("banner")))
        return Style::banner;
    if (words.contains(QStringLiteral("preview")))
        return Style::poster;
    return Style::screen;
}

QImage render(const QString &name, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, and the glyph leaves most of its ground unpainted, so the
    // clearing cannot be dropped.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const Style style = styleFor(name);
    if (style != Style::glyph)
        fillGradient(painter, size, paletteFor(name));
    switch (style) {
    case Style::icon:
        drawIcon(painter, size, name);
        break;
    case Style::glyph:
        drawGlyph(painter, size, name);
        break;
    case Style::banner:
        drawBanner(painter, size, name);
        break;
    case Style::poster:
        drawScreen(painter, size, name, true);
        break;
    case Style::screen:
        drawScreen(painter, size, name, false);
        break;
    }
    // The label goes on last to lie over the drawing. On a glyph it would become part of the
    // template's shape.
    if (style != Style::glyph)
        drawLabel(painter, size, name);
    return image;
}

// contentType names the format chosen here, which may not be the one asked for: "webp" without a
// writer, "gif" or "JPG" in capitals all end as PNG. Callers should send this type rather than
// derive one from the request.
Encoded encode(const QImage &image, const QString &format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (format == QStringLiteral("jpg")) {
        // JPEG has no transparency: a transparent glyph is laid on white first.
        QImage flat(image.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        // The temporary painter ends with this statement, so the drawing is finished before flat
        // is saved.
        QPainter(&flat).drawImage(0, 0, image);
        flat.save(&buffer, "JPEG", 88);
        return {bytes, "image/jpeg"};
    }
    if (format == QStringLiteral("webp") && QImageWriter::supportedImageFormats().contains("webp")) {
        image.save(&buffer, "WEBP", 90);
        return {bytes, "image/webp"};
    }
    image.save(&buffer, "PNG");
    return {bytes, "image/png"};
}

} // namespace ArtworkImage
