#pragma once

#include "kit/Node.h"
#include "kit/text/TextLayout.h"
#include "kit/text/TextSelection.h"

#include <memory>
#include <vector>

namespace kit {

// Text of one or more runs in the environment's text style; hit by its frame.
class TextNode : public Node {
public:
    explicit TextNode(std::vector<TextRun> runs) : m_runs(std::make_shared<const std::vector<TextRun>>(std::move(runs))) {}
    QString kindName() const override { return QStringLiteral("Text"); }
    NodePtr clone() const override { return copyNode(*this); }
    std::optional<double> baseline(const Proposal &proposal, bool last) const override;
    // Keeps the lines laid out for the placement's proposal in `self.text`.
    void place(Placed &self) const override;
    void paint(PaintContext &context, const Placed &self) const override;
    bool hitsSelf(const Placed &self, QPointF point) const override { return self.frame.contains(point); }
    QString plainText() const;
    // Where its characters sit in `self`'s frame, as drawn.
    SelectableText selectable(const Placed &self) const;
    bool isSelectable() const { return env && env->textSelection; }
    void resetCache() const override
    {
        Node::resetCache();
        m_layouts.clear();
        m_preparation = {};
    }

protected:
    QSizeF sizeThatFits(const Proposal &proposal) const override { return layoutFor(proposal)->size; }

private:
    using Layout = std::shared_ptr<const TextLayoutResult>;
    const Layout &layoutFor(const Proposal &proposal) const;
    TextParams params() const;
    // The runs are inputs, shared by the copies an evaluation makes.
    std::shared_ptr<const std::vector<TextRun>> m_runs;
    // Layouts by proposal, for this evaluation; the placed result keeps its own.
    mutable std::vector<std::pair<Proposal, Layout>> m_layouts;
    mutable TextPreparation m_preparation;
};

} // namespace kit
