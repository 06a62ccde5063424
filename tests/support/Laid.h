#pragma once

// A view laid out in a host of its own, kept for the tests to read frames
// and texts from and to tap and hover: the one laid-out view of the widget,
// page, iPad, sub-page and Mac page fixtures. The fixtures only choose the
// proposal and the environment.

#include "FixedEngine.h"
#include "TaggedTexts.h"

#include "kit/Dump.h"
#include "kit/Environment.h"
#include "kit/Host.h"
#include "kit/View.h"
#include "kit/layout/FlexFrame.h"

#include <QEventLoop>
#include <QList>
#include <QMap>
#include <QObject>
#include <QRectF>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>

namespace TestSupport {

struct Laid {
    std::unique_ptr<kit::Host> host;
    kit::Proposal proposal;

    // Whether the view is laid out again after a change of its own state.
    enum class Relayout {
        // Only when a test says so (`relayout()`, a tap).
        onRequest,
        // Like the widget: on the next turn of the event loop after every
        // change, so loads run on as they would on screen while a test spins
        // the loop (`waitUntil`).
        afterChanges,
    };

    Laid(std::function<kit::View()> build, kit::Proposal proposal, const kit::Environment &env,
         Relayout relayout = Relayout::onRequest)
        : host(std::make_unique<kit::Host>(std::move(build))), proposal(proposal)
    {
        host->setEnvironment(env);
        if (relayout == Relayout::afterChanges)
            followChanges();
        this->relayout();
    }

    // A width and the natural height.
    static kit::Proposal width(double w)
    {
        return kit::Proposal{kit::ProposedLength::definite(w), kit::ProposedLength::unspecified()};
    }
    // `build` at the top leading corner of whatever it is proposed: the host
    // centres a root smaller than its proposal.
    static std::function<kit::View()> pinned(std::function<kit::View()> build)
    {
        return [build = std::move(build)] {
            return build().frame(
                kit::FlexFrame{.maxWidth = kit::infinity, .maxHeight = kit::infinity, .alignment = kit::Alignment::topLeading()});
        };
    }

    void relayout() { host->layout(proposal); }

    QMap<QString, QRectF> frames() const { return host->frames(); }
    // The first frame carrying `tag`, in drawing order; empty when none does.
    QRectF frame(const QString &tag) const { return host->frames().value(tag); }
    bool has(const QString &tag) const { return host->frames().contains(tag); }
    // Every frame carrying `tag` (lists tag every row alike), in drawing order.
    QList<QRectF> all(const QString &tag) const { return kit::framesTagged(host->placed(), tag); }

    // Taps the centre of a tagged frame and lays out again; whether anything took the tap.
    bool tap(const QString &tag)
    {
        const bool taken = host->tap(frame(tag).center());
        relayout();
        return taken;
    }
    Qt::CursorShape cursorOver(const QString &tag)
    {
        host->hover(frame(tag).center());
        return host->cursor();
    }
    // The texts drawn inside the first node carrying `tag`, in drawing order.
    QStringList texts(const QString &tag) const { return textsTagged(host->placed(), tag); }

    // Spins the event loop until `done` holds, checking after every change
    // of the view's state (`Relayout::afterChanges`); false when it did not come
    // within `limit` (a bound for a broken test, not a guess at how long a
    // load takes).
    bool waitUntil(const std::function<bool()> &done, std::chrono::milliseconds limit = std::chrono::seconds(20))
    {
        relayout();
        if (done())
            return true;
        QEventLoop loop;
        QTimer::singleShot(limit, &loop, &QEventLoop::quit);
        *afterChange = [&] {
            if (done())
                loop.quit();
        };
        loop.exec();
        *afterChange = nullptr;
        relayout();
        return done();
    }

private:
    void followChanges()
    {
        queue = std::make_unique<QObject>();
        kit::Host *h = host.get();
        QObject *context = queue.get();
        const std::shared_ptr<std::function<void()>> after = afterChange;
        const kit::Proposal followed = proposal;
        host->onInvalidate = [h, context, after, followed] {
            QTimer::singleShot(0, context, [h, after, followed] {
                h->layout(followed);
                if (*after)
                    (*after)();
            });
        };
    }

    // Owns the queued relayouts: they go before the host does.
    std::unique_ptr<QObject> queue;
    std::shared_ptr<std::function<void()>> afterChange = std::make_shared<std::function<void()>>();
};

} // namespace TestSupport
