#pragma once

#include "kit/View.h"
#include "page/PageScope.h"

#include <QString>
#include <QStringView>
#include <functional>
#include <optional>

// The bold title over a section, inside the margins, with an optional
// chevron after it. A title too long for one line breaks between words into
// two lines of even length, the chevron after the last word of the second;
// a line still too long is cut. When `open` is given (only on an interactive
// page) the whole row opens a sub-page on a tap; the chevron shows either way.
struct SectionTitle {
    QString title;
    bool chevron = false;
    std::function<void()> open;

    kit::View view(const PageScope &s) const;

    // What every page's section title draws, without margins or taps: the
    // title bold in the title style and, when `chevronTag` is given, a
    // chevron so tagged right after its last word; a title too long for
    // `room` (0: not known, it wraps as it will) breaks to balance two lines.
    static kit::View lines(kit::Context &context, const QString &title, const IOSTextSize &size, const IOSPalette &colors,
                           const std::optional<QString> &chevronTag, double room);

    static constexpr double chevronGap = 6;
    static constexpr double chevronRelativeSize = 0.82;

    // Where a title that does not fit one line `room` wide breaks: the index
    // of the blank between its two lines, chosen so that the longer line is
    // as short as it can be, the second counted with `trailing` (the gap and
    // chevron after it). None when the title with `trailing` fits one line or
    // has no blank between words.
    static std::optional<qsizetype> balancedBreak(const QString &title, const std::function<double(QStringView)> &width,
                                                  double room, double trailing);
};
