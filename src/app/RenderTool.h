#pragma once

#include "app/BandedRender.h"
#include "catalog/Result.h"
#include "devices/DeviceModel.h"
#include "kit/Environment.h"
#include "page/IOSTextSize.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

struct ProductPageView;
class ImageRequests;
namespace kit {
class Host;
}

// "--render": draws one app's product page on one device model at full
// length, three times its point size, and writes it as a PNG file; no window.
//
// Exit status: 0 after the picture's line, 1 after "Fehler: …" and after
// "Rendern fehlgeschlagen", 2 after the usage text. The PNG goes out through
// OutputFile: a regular file is replaced atomically, a device or FIFO is
// written into. The output is opened before anything is fetched (for a
// regular file, its temporary is made), so a path that can never take the
// picture is refused first.
namespace RenderTool {

using Print = std::function<void(const QString &line)>;

// What the arguments after "--render" ask for. Comparisons are exact.
struct Options {
    QString appID;
    QString output;
    QString country = QStringLiteral("de");
    std::optional<QString> language;                  // absent, or "-": none
    DeviceModel model;                                // unknown or missing: the catalog's first
    kit::ColorScheme scheme = kit::ColorScheme::Dark; // only "hell" is light
    IOSTextSize textSize;                             // a case name, else large

    // The app and the output file.
    static constexpr qsizetype requiredArguments = 2;
    // Nothing with fewer than requiredArguments; arguments past the seventh are ignored.
    static std::optional<Options> fromArguments(const QStringList &arguments);
};

enum class Outcome { written, usage, renderFailed };
int exitStatus(Outcome outcome);

inline constexpr double outputScale = 3;
// The tallest page drawn: a real product page is a few thousand points long,
// so anything taller comes from absurd store data and fails instead of
// ending as a picture that is mostly empty (or, past the pixel range of the
// image size, one pixel tall).
inline constexpr double maxPageHeight = 100'000;
// Whether a laid-out page becomes a picture: a finite size, at most
// maxPageHeight points tall.
bool fitsOnePicture(const QSizeF &points);

// What becomes of the page's pictures once the page is drawn.
enum class AfterDrawing {
    // Kept in the image cache, for whatever the process draws next.
    keepPictures,
    // The laid-out page, the stored pictures and the memory kept for them are
    // released while the file is written and synced on a thread of its own.
    // For a process that ends after the run: memory still mapped at its end
    // is torn down before the process counts as ended, which a user waits
    // for; given back earlier, it overlaps the wait for the disk instead.
    releasePictures,
};

// The whole run up to the printed line. The error is the description that
// follows "Fehler: " (store failures and the file write).
QCoro::Task<Result<Outcome, QString>> render(QStringList arguments, Print print, AfterDrawing after = AfterDrawing::keepPictures);

// Starts the run from the event loop and ends the application with its exit
// status once it is done; the caller runs the event loop.
void run(const QStringList &arguments);

// The page laid out full length for a still picture (layOutPage) at `scale`
// pixels per point as PNG bytes, painted and encoded band by band; none when
// it cannot be made or encoded, or when it does not fit one picture.
std::optional<BandedRender::Picture> drawPng(kit::Host &host, kit::ColorScheme scheme, double scale);
// Evaluates and lays the page out full length for a still picture, pictures
// from the image cache as it stands: every image of the page adds its
// address to `requests`. The host is drawn as it is once nothing is missing.
std::unique_ptr<kit::Host> layOutPage(const ProductPageView &page, kit::ColorScheme scheme, IOSTextSize textSize,
                                      const ImageRequests &requests);

} // namespace RenderTool
