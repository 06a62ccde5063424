#pragma once

#include "kit/View.h"

#include <QSet>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

// What the sections of every page family read in one evaluation of their
// column, whatever else their family adds: the environment's way to open a
// web address and the labels of the opened rows, the column's one state.
struct SectionScope {
    std::function<void(const QUrl &)> openUrl;
    // Labels of the opened rows; absent outside an evaluation.
    std::optional<kit::State<QSet<QString>>> expanded;

    // Takes both from the column's evaluation.
    void attach(kit::Context &context);

    bool isOpen(const QString &label) const;
    // Opens a closed row and closes an open one, eased in and out.
    void toggle(const QString &label) const;
};
