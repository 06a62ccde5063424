/*
 * Keeps a pointer selection as a text identity, a copy of the characters and two indexes, not as a
 * pointer into the placed tree, so it can carry over to the next tree. A press goes to begin,
 * moves go to extend and the release to end, while selectWord sets both ends at once. Later calls
 * find the text again by identity in the tree they are given. After a new layout dropStale has to
 * run, because the indexes count characters of the copied text.
 */
#include "kit/input/TextSelector.h"

#include "kit/input/HitTest.h"
#include "kit/input/InputNodes.h"
#include "kit/text/TextNode.h"

namespace kit {
namespace {

const Placed *findPlaced(const Placed &p, quint64 identity)
{
    if (p.node->identity == identity)
        return &p;
    for (const Placed &c : p.children) {
        if (const Placed *found = findPlaced(c, identity))
            return found;
    }
    return nullptr;
}

const TextNode *selectableTextOf(const Placed *p)
{
    auto *t = p ? dynamic_cast<const TextNode *>(p->node) : nullptr;
    return t && t->isSelectable() ? t : nullptr;
}

// The point in the text's own coordinates, through every transform above it.
QPointF local(const Placed &root, const Placed &text, QPointF point)
{
    // Where pointIn has no answer the root point is used unchanged, so there is still a point to
    // look up.
    return pointIn(root, text, point).value_or(point) - text.frame.topLeft();
}

} // namespace

bool TextSelector::begin(const Placed &root, const std::vector<const Placed *> &hits, QPointF point)
{
    m_selecting = false;
    clear();
    for (const Placed *p : hits) {
        if (const TextNode *t = selectableTextOf(p)) {
            const SelectableText where = t->selectable(*p);
            const int at = textIndexAt(where, local(root, *p, point));
            // Anchor and focus start at the same index, so nothing is selected until extend moves
            // the focus, and no change notice is sent here.
            m_selection = TextSelection{t->identity, where.text, at, at};
            m_selecting = true;
            return true;
        }
        if (auto *i = dynamic_cast<const InteractionNode *>(p->node); i && i->drag)
            return false;
    }
    return false;
}

void TextSelector::extend(const Placed &root, QPointF point)
{
    if (!m_selection || !root.node)
        return;
    const Placed *p = findPlaced(root, m_selection->identity);
    const TextNode *t = selectableTextOf(p);
    if (!t) {
        clear();
        return;
    }
    const int focus = textIndexAt(t->selectable(*p), local(root, *p, point));
    // Moves that stay on the same index send no notice, which spares a redraw for each small
    // pointer step.
    if (focus != m_selection->focus) {
        m_selection->focus = focus;
        changed();
    }
}

void TextSelector::end()
{
    m_selecting = false;
    if (m_selection && m_selection->isEmpty())
        clear();
}

bool TextSelector::selectWord(const Placed &root, const std::vector<const Placed *> &hits, QPointF point)
{
    clear();
    const TextNode *t = hits.empty() ? nullptr : selectableTextOf(hits.front());
    if (!t)
        return false;
    const Placed &text = *hits.front();
    const SelectableText where = t->selectable(text);
    const auto [from, to] = wordAt(where, local(root, text, point));
    // An empty word range selects nothing but still answers true, since the answer is about the
    // hit.
    if (from < to) {
        m_selection = TextSelection{t->identity, where.text, from, to};
        changed();
    }
    return true;
}

void TextSelector::clear()
{
    m_selecting = false;
    if (!m_selection)
        return;
    m_selection.reset();
    changed();
}

void TextSelector::dropStale(const Placed &root)
{
    if (!m_selection)
        return;
    const Placed *p = findPlaced(root, m_selection->identity);
    // The first test also covers a null p, so it must stay ahead of the ones that read p.
    if (!selectableTextOf(p) || !p->text || p->text->text != m_selection->text) {
        m_selection.reset();
        m_selecting = false;
    }
}

void TextSelector::changed()
{
    if (onChange)
        onChange();
}

} // namespace kit
