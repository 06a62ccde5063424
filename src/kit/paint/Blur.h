#pragma once

#include <QImage>

namespace kit {

// Gaussian blur of an ARGB32-premultiplied image in place, approximated by three
// box passes. Sigma in pixels; the image should have room for the spread.
void gaussianBlur(QImage &image, double sigma);

} // namespace kit
