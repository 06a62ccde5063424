/*
 * Checks the two path segments of an image address step by step (name, file pattern, side lengths,
 * format) and stops at the first fault, so a returned request has sides from 1 to maxSide and one
 * of three format spellings.
 */
#include "ImageRequest.h"

#include <QRegularExpression>

std::optional<ImageRequest> ImageRequest::parse(const QString &name, const QString &file, QString *error)
{
    static const QRegularExpression namePattern(QStringLiteral("^[A-Za-z0-9_-]{1,100}$"));
    // Width, "x", height, an optional crop code of letters ("bb"), a dot and the format.
    static const QRegularExpression filePattern(QStringLiteral("^([0-9]{1,6})x([0-9]{1,6})([A-Za-z]{0,8})\\.([A-Za-z]{1,5})$"));

    if (!namePattern.match(name).hasMatch()) {
        *error = QStringLiteral("image name must be 1 to 100 letters, digits, '-' or '_'");
        return std::nullopt;
    }
    const QRegularExpressionMatch match = filePattern.match(file);
    if (!match.hasMatch()) {
        *error = QStringLiteral("image file must look like 600x1299bb.jpg");
        return std::nullopt;
    }
    ImageRequest request;
    request.name = name;
    // The pattern allows at most six digits, so toInt() cannot overflow; 999999 converts and then
    // fails the range check. The crop code in group 3 is accepted but not kept.
    request.width = match.captured(1).toInt();
    request.height = match.captured(2).toInt();
    request.format = match.captured(4).toLower();
    // "JPEG", "jpeg" and "jpg" all end up as "jpg", so later code has one spelling to compare.
    if (request.format == QStringLiteral("jpeg"))
        request.format = QStringLiteral("jpg");
    if (request.width < 1 || request.height < 1 || request.width > maxSide || request.height > maxSide) {
        *error = QStringLiteral("image width and height must lie between 1 and ") + QString::number(maxSide);
        return std::nullopt;
    }
    if (request.format != QStringLiteral("jpg") && request.format != QStringLiteral("png")
        && request.format != QStringLiteral("webp")) {
        *error = QStringLiteral("image format must be jpg, png or webp");
        return std::nullopt;
    }
    return request;
}
