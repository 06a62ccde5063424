#pragma once

#include "kit/ImageProvider.h"
#include "kit/Node.h"
#include "kit/Shape.h"
#include "kit/TextLayout.h"
#include "kit/TextSelection.h"

#include <QImage>
#include <deque>
#include <optional>

namespace kit {

// Filled or stroked shape; takes the whole proposal (ideal 10 x 10) and is hit by its area.
class ShapeNode : public Node
{
public:
    ShapeNode(Shape shape, Fill fill, std::optional<double> strokeWidth) : shape_(shape), fill_(std::move(fill)), stroke_(strokeWidth) {}
    QString kindName() const override;
    NodePtr clone() const override { return copyNode(*this); }
    void paint(PaintContext &context, const Placed &self) const override;
    bool hitsSelf(const Placed &self, QPointF point) const override;

protected:
    QSizeF sizeThatFits(const Proposal &proposal) const override;

private:
    Shape shape_;
    Fill fill_;
    std::optional<double> stroke_;
};

// Text of one or more runs in the environment's text style; hit by its frame.
class TextNode : public Node
{
public:
    explicit TextNode(std::vector<TextRun> runs) : runs_(std::make_shared<const std::vector<TextRun>>(std::move(runs))) {}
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
        layouts_.clear();
        preparation_ = {};
    }

protected:
    QSizeF sizeThatFits(const Proposal &proposal) const override { return layoutFor(proposal)->size; }

private:
    using Layout = std::shared_ptr<const TextLayoutResult>;
    const Layout &layoutFor(const Proposal &proposal) const;
    TextParams params() const;
    // The runs are inputs, shared by the copies an evaluation makes.
    std::shared_ptr<const std::vector<TextRun>> runs_;
    // Layouts by proposal, for this evaluation; the placed result keeps its own.
    mutable std::vector<std::pair<Proposal, Layout>> layouts_;
    mutable TextPreparation preparation_;
};

// A named symbol drawn from the icon font at the environment's font size.
class SymbolNode : public Node
{
public:
    explicit SymbolNode(QString name) : name_(std::move(name)) {}
    QString kindName() const override { return QStringLiteral("Symbol"); }
    NodePtr clone() const override { return copyNode(*this); }
    std::optional<double> baseline(const Proposal &proposal, bool last) const override;
    void paint(PaintContext &context, const Placed &self) const override;
    bool hitsSelf(const Placed &self, QPointF point) const override { return self.frame.contains(point); }

protected:
    QSizeF sizeThatFits(const Proposal &proposal) const override;

private:
    double baselineIn(double height) const;
    QString name_;
};

// An image from the environment's provider (or given directly), filling or
// fitting the proposed size; a placeholder colour while there is none.
class ImageNode : public Node
{
public:
    ImageNode(QString source, QImage image, ContentMode mode, QColor placeholder)
        : source_(std::move(source)), image_(std::move(image)), mode_(mode), placeholder_(placeholder) {}
    QString kindName() const override { return QStringLiteral("Image"); }
    NodePtr clone() const override { return copyNode(*this); }
    void paint(PaintContext &context, const Placed &self) const override;
    bool hitsSelf(const Placed &self, QPointF point) const override { return self.frame.contains(point); }

protected:
    QSizeF sizeThatFits(const Proposal &proposal) const override;

private:
    QString source_;
    QImage image_;
    ContentMode mode_;
    QColor placeholder_;
};

} // namespace kit
