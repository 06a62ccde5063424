#include "devices/EmbeddedModule.h"
#include "devices/pdf/PdfRaster.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

QByteArray builtPdfModule()
{
    QFile file(QStringLiteral(VITROLAN_PDF_FILE));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// A module opens from bytes alone (no file of it on disk is read) and shows
// its exported function; bytes that are no module give the loader's reason,
// never a module opened before.
TEST(EmbeddedModuleTest, OpensAModuleFromItsBytesAndFindsItsFunction)
{
    const QByteArray bytes = builtPdfModule();
    ASSERT_FALSE(bytes.isEmpty()) << VITROLAN_PDF_FILE;
    QString error;
    void *module = EmbeddedModule::open("test-pdf", bytes, &error);
    ASSERT_NE(module, nullptr) << error.toStdString();
    EXPECT_NE(EmbeddedModule::find(module, pdfRasterSymbol), nullptr);
    EXPECT_EQ(EmbeddedModule::find(module, "vitrolan_no_such_function"), nullptr);
    EXPECT_EQ(EmbeddedModule::find(nullptr, pdfRasterSymbol), nullptr);

    // Each module opened is its own, also after others were opened: the
    // loader knows modules by the path they were opened from.
    QString secondError;
    void *second = EmbeddedModule::open("test-pdf-2", bytes, &secondError);
    ASSERT_NE(second, nullptr) << secondError.toStdString();
    EXPECT_NE(second, module);

    const struct {
        const char *name;
        QByteArray bytes;
    } broken[] = {
        {"nothing", QByteArray()},
        {"text", QByteArray("not a shared object")},
        {"another file's start", QByteArray("\x7f"
                                            "ELF but nothing more")},
    };
    for (const auto &b : broken) {
        QString reason;
        EXPECT_EQ(EmbeddedModule::open("test-broken", b.bytes, &reason), nullptr) << b.name;
        EXPECT_FALSE(reason.isEmpty()) << b.name;
    }
}
