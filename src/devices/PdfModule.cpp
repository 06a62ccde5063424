/*
 * Loads the embedded PDF module and looks up its raster function, keeping the outcome for the rest
 * of the run.
 */
#include "devices/PdfModule.h"

#include "devices/EmbeddedModule.h"

#include <QtGlobal>

VITROLAN_EMBED_FILE(pdfModuleBytes, VITROLAN_PDF_FILE)

namespace PdfModule {

PdfRasterFunction rasteriser()
{
    // Initialised once, while concurrent first callers wait; a null from a failed load or lookup
    // is kept too, so later calls neither retry nor warn.
    static const PdfRasterFunction function = []() -> PdfRasterFunction {
        QString error;
        void *module = EmbeddedModule::open("vitrolan-pdf", pdfModuleBytes(), &error);
        if (!module) {
            qWarning("Device PDFs cannot be read: the PDF module did not load (%s)", qUtf8Printable(error));
            return nullptr;
        }
        const auto found = reinterpret_cast<PdfRasterFunction>(EmbeddedModule::find(module, pdfRasterSymbol));
        if (!found)
            qWarning("Device PDFs cannot be read: the PDF module has no %s", pdfRasterSymbol);
        return found;
    }();
    return function;
}

} // namespace PdfModule
