#pragma once

#include "kit/Host.h"
#include "kit/View.h"
#include "kit/text/TextEngine.h"

#include <QMap>
#include <QRectF>

// Lays out a view with the deterministic text engine (every character 0.5 em,
// ascent 0.8 em, descent 0.2 em) and answers tag frames relative to the root
// (the host centres a smaller root on the proposed canvas).
struct KitFixture {
    explicit KitFixture(kit::View view, const kit::TextEngine *engine = &fixedEngine()) : host([view] { return view; })
    {
        kit::Environment env;
        env.textEngine = engine;
        host.setEnvironment(env);
    }
    QMap<QString, QRectF> frames(kit::Proposal proposal)
    {
        host.layout(proposal);
        QMap<QString, QRectF> frames = host.frames();
        const QPointF origin = host.placed().frame.topLeft();
        for (QRectF &r : frames)
            r.translate(-origin);
        return frames;
    }
    QMap<QString, QRectF> frames(double width, double height) { return frames(kit::Proposal::of(width, height)); }

    static const kit::TextEngine &fixedEngine()
    {
        static kit::FixedAdvanceTextEngine engine(0.5);
        return engine;
    }
    kit::Host host;
};

inline bool nearlyEqual(const QRectF &a, const QRectF &b, double eps = 1e-6)
{
    return std::abs(a.x() - b.x()) < eps && std::abs(a.y() - b.y()) < eps && std::abs(a.width() - b.width()) < eps
           && std::abs(a.height() - b.height()) < eps;
}
