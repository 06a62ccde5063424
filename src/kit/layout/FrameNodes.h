#pragma once

#include "kit/layout/Containers.h"
#include "kit/layout/FrameLayout.h"

namespace kit {

// Insets the proposal and grows the answer; negative insets shrink it.
class PaddingNode : public SingleChildNode {
public:
    explicit PaddingNode(Insets insets) : m_insets(insets) {}
    QString kindName() const override { return QStringLiteral("Padding"); }
    NodePtr clone() const override { return copyNode(*this); }
    void place(Placed &self) const override;
    std::optional<double> baseline(const Proposal &proposal, bool last) const override;

protected:
    QSizeF sizeThatFits(const Proposal &proposal) const override;

private:
    // The proposal less the insets (never below zero).
    Proposal innerProposal(const Proposal &proposal) const;
    Insets m_insets;
};

// Fixed and flexible frames. A fixed length is reported as is and proposed to
// the child; a child of another size is aligned inside, not clipped.
class FrameNode : public SingleChildNode {
public:
    FrameNode(FlexLimits width, FlexLimits height, Alignment alignment, bool fixed)
        : m_width(width), m_height(height), m_alignment(alignment), m_fixed(fixed)
    {
    }
    QString kindName() const override { return m_fixed ? QStringLiteral("Frame") : QStringLiteral("FlexFrame"); }
    NodePtr clone() const override { return copyNode(*this); }
    void place(Placed &self) const override;
    std::optional<double> baseline(const Proposal &proposal, bool last) const override;

protected:
    QSizeF sizeThatFits(const Proposal &proposal) const override;

private:
    Proposal childProposal(const Proposal &proposal) const;
    FlexLimits m_width, m_height;
    Alignment m_alignment;
    bool m_fixed;
};

// Proposes the ideal (unspecified) on one axis and reports the child's answer.
class FixedSizeNode : public SingleChildNode {
public:
    explicit FixedSizeNode(Axis axis) : m_axis(axis) {}
    QString kindName() const override { return QStringLiteral("FixedSize"); }
    NodePtr clone() const override { return copyNode(*this); }
    void place(Placed &self) const override;

protected:
    QSizeF sizeThatFits(const Proposal &proposal) const override;

private:
    Proposal adjust(Proposal p) const;
    Axis m_axis;
};

} // namespace kit
