#pragma once

#include "kit/Node.h"

namespace kit {

// A named symbol drawn from the icon font at the environment's font size.
class SymbolNode : public Node {
public:
    explicit SymbolNode(QString name) : m_name(std::move(name)) {}
    QString kindName() const override { return QStringLiteral("Symbol"); }
    NodePtr clone() const override { return copyNode(*this); }
    std::optional<double> baseline(const Proposal &proposal, bool last) const override;
    void paint(PaintContext &context, const Placed &self) const override;
    bool hitsSelf(const Placed &self, QPointF point) const override { return self.frame.contains(point); }

protected:
    QSizeF sizeThatFits(const Proposal &proposal) const override;

private:
    double baselineIn(double height) const;
    QString m_name;
};

} // namespace kit
