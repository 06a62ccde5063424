#pragma once

#include "kit/View.h"

#include <QList>
#include <QString>
#include <functional>
#include <vector>

// The column of a product page, whichever family draws it: each section of
// the family's list, top to bottom, built, tagged for the shell and the
// tests, and given the space above it as its own top padding, so an absent
// section leaves no gap and the spaces simply add up. The family brings its
// section list, its spacing rule, its tags and its section views.
template <typename Section> struct SectionColumn {
    QList<Section> sections;
    // Space above a section in points; 0 or less adds none.
    std::function<double(Section)> spaceAbove;
    std::function<QString(Section)> tagOf;
    std::function<kit::View(Section)> build;
    // What a family adds around one entry once it is tagged and spaced
    // (a task that belongs to that section); absent adds nothing.
    std::function<kit::View(Section, kit::View)> around;

    std::vector<kit::View> entries() const
    {
        std::vector<kit::View> out;
        out.reserve(size_t(sections.size()));
        for (Section section : sections) {
            kit::View entry = build(section).tag(tagOf(section));
            if (const double space = spaceAbove(section); space > 0)
                entry = entry.padding(kit::Edge::Top, space);
            if (around)
                entry = around(section, entry);
            out.push_back(entry);
        }
        return out;
    }

    // The entries flush left, one below the other with no gap of their own.
    kit::View stack() const { return kit::vstack(kit::HAlign::Leading, 0, entries()); }
};
