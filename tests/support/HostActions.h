#pragma once

// What the page, sub-page and Mac page fixtures do with a laid-out host:
// tap or hover the centre of a tagged frame, read the texts under a tag.
// `Laid` provides `host`, `frame(tag)` and `relayout()`.

#include "TaggedTexts.h"

#include "kit/Host.h"
#include "kit/text/TextEngine.h"

#include <QRectF>
#include <QString>

template <class Laid>
struct HostActions
{
    // Taps the centre of a tagged frame and lays out again; whether anything took the tap.
    bool tap(const QString &tag)
    {
        Laid &self = static_cast<Laid &>(*this);
        const bool taken = self.host->tap(self.frame(tag).center());
        self.relayout();
        return taken;
    }
    Qt::CursorShape cursorOver(const QString &tag)
    {
        Laid &self = static_cast<Laid &>(*this);
        self.host->hover(self.frame(tag).center());
        return self.host->cursor();
    }
    // The texts drawn inside the first node carrying `tag`, in drawing order.
    QStringList texts(const QString &tag) const
    {
        return textsTagged(static_cast<const Laid &>(*this).host->placed(), tag);
    }
};

// Fixed advances: layouts that do not depend on the machine's fonts.
inline const kit::TextEngine &fixedEngine()
{
    static kit::FixedAdvanceTextEngine engine;
    return engine;
}
