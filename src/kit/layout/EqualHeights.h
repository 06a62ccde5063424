#pragma once

#include "kit/View.h"
#include "kit/layout/Containers.h"

namespace kit {

// Takes its content's ideal height, then offers the content exactly that
// height: in a row, items framed to grow (maxHeight infinity) all take the
// height of the tallest one, which the row was sized by.
class EqualHeightsNode : public SingleChildNode {
public:
    QString kindName() const override { return QStringLiteral("EqualHeights"); }
    NodePtr clone() const override { return copyNode(*this); }
    void place(Placed &self) const override;

protected:
    QSizeF sizeThatFits(const Proposal &proposal) const override;

private:
    Proposal offer(const Proposal &proposal) const;
};

// A row (or any content) whose growing items share the tallest one's height.
View equalHeights(const View &content);

} // namespace kit
