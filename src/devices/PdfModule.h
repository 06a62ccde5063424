#pragma once

#include "devices/pdf/PdfRaster.h"

// The PDF rasteriser module carried inside the program (pdf/), loaded on
// first use.
namespace PdfModule {

// The module's raster function; null (after one warning) when the module
// cannot be loaded. Loads the module on the first call; safe on any thread.
PdfRasterFunction rasteriser();

} // namespace PdfModule
