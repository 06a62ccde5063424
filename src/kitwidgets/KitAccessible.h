#pragma once

#include "kit/input/Accessibility.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <map>

namespace kit {

class KitWidget;

// What assistive tools see of a kit widget: the widget, whose children are
// the page's accessibility elements (see accessibilityTree). The page draws
// everything itself, so without this the widget would be one blank box.
class KitWidgetAccessible : public QAccessibleWidget {
public:
    explicit KitWidgetAccessible(KitWidget *widget);
    ~KitWidgetAccessible() override;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

    // The interface of the element at `path` (indices from the top level);
    // one per path, kept in Qt's cache until this interface goes.
    QAccessibleInterface *element(const std::vector<int> &path) const;

private:
    KitWidget *kitWidget() const;
    mutable std::map<std::vector<int>, QAccessible::Id> m_elements;
};

// One element of the page. It holds its path rather than the element itself:
// the page lays out anew at every change, and the element found at the path
// then is the one that is shown.
class KitElementAccessible : public QAccessibleInterface {
public:
    KitElementAccessible(KitWidget *widget, std::vector<int> path);
    const std::vector<int> &path() const { return m_path; }

    bool isValid() const override;
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    const AccessibleElement *current() const;
    KitWidgetAccessible *owner() const;
    QPointer<KitWidget> m_widget;
    std::vector<int> m_path;
};

// Lets Qt build KitWidgetAccessible for every kit widget; safe to call often.
void installKitAccessibility();

} // namespace kit
