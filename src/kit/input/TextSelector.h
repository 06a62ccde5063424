#pragma once

#include "kit/Node.h"
#include "kit/text/TextSelection.h"

#include <functional>
#include <optional>

namespace kit {

// The pointer's text selection on one host's placed tree: a drag that
// begins on a selectable text selects from there to the pointer, a double
// click selects a word, and the selection goes when its text changes or
// leaves. Points are in root coordinates.
class TextSelector {
public:
    // Called whenever what is selected changes (the picture must be redrawn).
    std::function<void()> onChange;

    const std::optional<TextSelection> &selection() const { return m_selection; }
    bool isSelecting() const { return m_selecting; }
    QString selectedText() const { return m_selection ? m_selection->selected() : QString(); }

    // Starts selecting when the topmost selectable text under the point is
    // hit before any drag handler; answers whether it was.
    bool begin(const Placed &root, const std::vector<const Placed *> &hits, QPointF point);
    // Moves the selection's focus to the point.
    void extend(const Placed &root, QPointF point);
    // Ends the drag; an empty selection goes.
    void end();
    // Selects the word under the point when the topmost hit is a selectable
    // text; answers whether it was.
    bool selectWord(const Placed &root, const std::vector<const Placed *> &hits, QPointF point);
    void clear();
    // After a new layout: a selection whose text is gone, no longer
    // selectable or has other characters goes, without a change notice (the
    // next paint already shows it gone).
    void dropStale(const Placed &root);

private:
    void changed();
    std::optional<TextSelection> m_selection;
    bool m_selecting = false;
};

} // namespace kit
