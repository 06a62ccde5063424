#pragma once

#include "kit/Node.h"
#include "kit/View.h"

#include <vector>

namespace kit {

// The first of its views that, at the offered width, is at most `maxHeight`
// high; the last one when none is. Only the chosen view is placed, drawn and
// hit; the others are measured only.
class FirstFittingNode : public Node {
public:
    explicit FirstFittingNode(double maxHeight) : m_maxHeight(maxHeight) {}
    QString kindName() const override { return QStringLiteral("FirstFitting"); }
    NodePtr clone() const override { return copyNode(*this); }
    void place(Placed &self) const override;
    std::optional<double> baseline(const Proposal &proposal, bool last) const override;

protected:
    QSizeF sizeThatFits(const Proposal &proposal) const override;

private:
    const Node *chosen(const Proposal &proposal) const;
    double m_maxHeight;
};

View firstFitting(double maxHeight, std::vector<View> candidates);

} // namespace kit
