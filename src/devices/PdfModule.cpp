#include "devices/PdfModule.h"

#include "devices/EmbeddedModule.h"

#include <QtGlobal>
#include <dlfcn.h>

// The built module's bytes, placed in the program's read-only data by the
// assembler (the build compiles this file again whenever the module changes).
asm(".section .rodata.vitrolan_pdf_module, \"a\"\n"
    ".balign 64\n"
    ".global vitrolan_pdf_module_begin\n"
    ".hidden vitrolan_pdf_module_begin\n"
    "vitrolan_pdf_module_begin:\n"
    ".incbin \"" VITROLAN_PDF_MODULE "\"\n"
    ".global vitrolan_pdf_module_end\n"
    ".hidden vitrolan_pdf_module_end\n"
    "vitrolan_pdf_module_end:\n"
    ".previous\n");

extern "C" const char vitrolan_pdf_module_begin[];
extern "C" const char vitrolan_pdf_module_end[];

namespace PdfModule {

PdfRasterFunction rasteriser()
{
    static const PdfRasterFunction function = []() -> PdfRasterFunction {
        QString error;
        const QByteArrayView bytes(vitrolan_pdf_module_begin, vitrolan_pdf_module_end - vitrolan_pdf_module_begin);
        void *module = EmbeddedModule::open("vitrolan-pdf", bytes, &error);
        if (!module) {
            qWarning("Device PDFs cannot be read: the PDF module did not load (%s)", qUtf8Printable(error));
            return nullptr;
        }
        const auto found = reinterpret_cast<PdfRasterFunction>(dlsym(module, pdfRasterSymbol));
        if (!found)
            qWarning("Device PDFs cannot be read: the PDF module has no %s", pdfRasterSymbol);
        return found;
    }();
    return function;
}

} // namespace PdfModule
