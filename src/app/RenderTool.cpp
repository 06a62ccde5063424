#include "app/RenderTool.h"

#include "app/OutputFile.h"
#include "app/RenderWarmUp.h"
#include "catalog/StoreAPI.h"
#include "catalog/StoreConfig.h"
#include "devices/DeviceCatalog.h"
#include "devices/MediaResolver.h"
#include "kit/Host.h"
#include "kit/Render.h"
#include "page/ImageBuffers.h"
#include "page/ImageCache.h"
#include "page/ImageRequests.h"
#include "page/PageEnvironment.h"
#include "page/ProductPageChrome.h"
#include "productpage/ProductPageView.h"

#include <QCoreApplication>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <memory>
#include <thread>

namespace RenderTool {

namespace {

QString usageText()
{
    return QStringLiteral("Aufruf: --render <App-ID> <ausgabe.png> [Land] [Sprache] [Modell-ID] [hell|dunkel]");
}

void printToStandardOutput(const QString &line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

kit::Environment environmentFor(kit::ColorScheme scheme, IOSTextSize textSize, const kit::ImageProvider *images)
{
    kit::Environment env;
    env.colorScheme = scheme;
    env.imageProvider = images;
    PageEnvironment::setIOSTextSize(env, textSize);
    return env;
}

// Full length: the screen width, the content's natural height.
kit::Proposal fullLengthProposal(const ProductPageView &page)
{
    return {kit::ProposedLength::definite(page.choice.config.screen().width()), kit::ProposedLength::unspecified()};
}

ProductPageView pageFor(const Product &product, const MediaChoice &choice)
{
    return ProductPageView(product, choice, true);
}

} // namespace

std::optional<Options> Options::fromArguments(const QStringList &arguments)
{
    if (arguments.size() < requiredArguments)
        return std::nullopt;
    const auto argument = [&arguments](qsizetype i) -> std::optional<QString> {
        return i < arguments.size() ? std::optional<QString>(arguments.at(i)) : std::nullopt;
    };
    Options o;
    o.appID = arguments.at(0);
    o.output = arguments.at(1);
    if (const auto country = argument(2))
        o.country = *country;
    if (const auto language = argument(3); language && *language != QLatin1String("-"))
        o.language = language;
    o.model = DeviceCatalog::model(argument(4).value_or(QString()));
    o.scheme = argument(5) == QStringLiteral("hell") ? kit::ColorScheme::Light : kit::ColorScheme::Dark;
    if (const auto size = argument(6))
        o.textSize = IOSTextSize::fromRawValue(*size).value_or(IOSTextSize());
    return o;
}

int exitStatus(Outcome outcome)
{
    switch (outcome) {
    case Outcome::written:
        return 0;
    case Outcome::usage:
        return 2;
    case Outcome::renderFailed:
        break;
    }
    return 1;
}

namespace {

// The page laid out full length for a still picture, in a host of its own.
std::unique_ptr<kit::Host> laidOut(const ProductPageView &page, kit::ColorScheme scheme, IOSTextSize textSize,
                                   const kit::ImageProvider *images)
{
    const kit::View view = page.body();
    auto host = std::make_unique<kit::Host>([view] { return view; });
    kit::layoutStill(*host, fullLengthProposal(page), environmentFor(scheme, textSize, images));
    return host;
}

} // namespace

bool fitsOnePicture(const QSizeF &points)
{
    return std::isfinite(points.width()) && std::isfinite(points.height()) && points.height() <= maxPageHeight;
}

std::unique_ptr<kit::Host> layOutPage(const ProductPageView &page, kit::ColorScheme scheme, IOSTextSize textSize,
                                      const ImageRequests &requests)
{
    return laidOut(page, scheme, textSize, &requests);
}

std::optional<BandedRender::Picture> drawPng(kit::Host &host, kit::ColorScheme scheme, double scale)
{
    if (!fitsOnePicture(host.rootSize()))
        return std::nullopt;
    return BandedRender::renderPng(host, scale, ProductPageChrome::baseColor(scheme));
}

namespace {

// The laid-out page first: its image nodes hold the pictures too.
void releasePictures(std::unique_ptr<kit::Host> host)
{
    host.reset();
    ImageCache::shared().clear();
    ImageBuffers::releaseKept();
}

} // namespace

QCoro::Task<Result<Outcome, QString>> render(QStringList arguments, Print print, AfterDrawing after)
{
    if (arguments.size() < Options::requiredArguments) {
        print(usageText());
        co_return Outcome::usage;
    }
    // The picture's file is made ready before anything is fetched: a path
    // that can never take it fails here, not after a whole render.
    Result<OutputFile, QString> output = OutputFile::open(arguments.at(1));
    if (!output)
        co_return output.error();
    // The request goes out first (the task runs up to its first wait); the
    // warm-up and the options (whose device model loads the device catalog,
    // a few milliseconds) while it is answered.
    QCoro::Task<StoreResult<QList<Storefront>>> storefrontsRequest = StoreAPI::fetchStorefronts();
    RenderWarmUp::start();
    const Options o = *Options::fromArguments(arguments);
    const auto storefronts = co_await std::move(storefrontsRequest);
    if (!storefronts)
        co_return storefronts.error().localizedDescription();
    std::optional<QString> defaultLanguage;
    for (const Storefront &storefront : storefronts.value()) {
        if (storefront.id == o.country) {
            defaultLanguage = storefront.attributes.defaultLanguageTag;
            break;
        }
    }

    const auto product = co_await StoreAPI::fetchProduct(o.appID, o.country, o.language, defaultLanguage);
    if (!product)
        co_return product.error().localizedDescription();

    const DeviceConfiguration config{o.model, DeviceOrientation::portrait, false};
    const MediaChoice choice = MediaResolver::resolve(product.value(), config, QStringLiteral("default/default"));

    // Up to two passes find the images (the second sees what the first
    // pass's images made appear); each batch loads in parallel before the
    // next pass. The requests are this render's own and grow from pass to
    // pass. A pass that found every picture it asked for already stored is
    // laid out exactly as a pass after it would be, so it is the one drawn;
    // otherwise the page is laid out once more with what the second pass
    // loaded.
    const ImageRequests requests(ImageCache::shared());
    std::unique_ptr<kit::Host> host;
    for (int pass = 0; pass < 2 && !host; ++pass) {
        std::unique_ptr<kit::Host> laid = layOutPage(pageFor(product.value(), choice), o.scheme, o.textSize, requests);
        if (requests.allStored())
            host = std::move(laid);
        else
            co_await ImageCache::shared().loadAll(requests.addresses());
    }
    if (!host)
        host = laidOut(pageFor(product.value(), choice), o.scheme, o.textSize, nullptr);
    const std::optional<BandedRender::Picture> picture = drawPng(*host, o.scheme, outputScale);

    if (!picture) {
        print(QStringLiteral("Rendern fehlgeschlagen"));
        co_return Outcome::renderFailed;
    }
    // A FIFO's reader gets as long as the store's answers do.
    const std::chrono::milliseconds deadline(StoreConfig::requestDeadlineMs());
    std::optional<QString> error;
    if (after == AfterDrawing::releasePictures) {
        // Writing mostly waits for the disk; the memory goes back meanwhile.
        std::thread writer([&error, &output, &picture, deadline] { error = output->write(picture->png, deadline); });
        releasePictures(std::move(host));
        writer.join();
    } else {
        error = output->write(picture->png, deadline);
    }
    if (error)
        co_return *error;
    print(o.output + QStringLiteral(": ") + QString::number(picture->size.width()) + QStringLiteral("×")
          + QString::number(picture->size.height()) + QStringLiteral(" px"));
    co_return Outcome::written;
}

namespace {

QCoro::Task<> runAndExit(QStringList arguments)
{
    const Result<Outcome, QString> result =
        co_await render(std::move(arguments), printToStandardOutput, AfterDrawing::releasePictures);
    if (!result.ok()) {
        printToStandardOutput(QStringLiteral("Fehler: ") + result.error());
        QCoreApplication::exit(1);
        co_return;
    }
    QCoreApplication::exit(exitStatus(result.value()));
}

} // namespace

void run(const QStringList &arguments)
{
    // From the event loop, so the run (which may end before its first
    // request) always finds a running loop to end. The task is kept until
    // the process ends.
    QTimer::singleShot(0, [arguments] {
        static std::optional<QCoro::Task<>> running;
        running.emplace(runAndExit(arguments));
    });
}

} // namespace RenderTool
