/*
 * Presents a page's elements to Qt's accessibility as a tree of interfaces, each addressed by its
 * path of child indices. The widget's interface hands them out and remembers one per path; element
 * interfaces go back to it for their parent and children. Each query looks the element up again in
 * the widget's current tree, so an interface whose path has vanished turns invalid instead of
 * showing old data.
 */
#include "kitwidgets/KitAccessible.h"

#include "kitwidgets/KitWidget.h"

#include <QWidget>
#include <QWindow>

namespace kit {
namespace {

QAccessibleInterface *kitFactory(const QString &, QObject *object)
{
    // qobject_cast also finds widgets derived from KitWidget; a widget still
    // under construction reports QWidget's meta-object and gets Qt's own interface.
    if (auto *widget = qobject_cast<KitWidget *>(object))
        return new KitWidgetAccessible(widget);
    return nullptr;
}

// Screen rectangle of a frame in widget coordinates, as Qt's interfaces answer.
QRect onScreen(const QWidget *widget, const QRectF &frame)
{
    // Rounds outwards so that the rectangle covers the whole frame: x 10.4 with width 20 becomes x
    // 10 with width 21.
    const QRect local = frame.toAlignedRect();
    return QRect(widget->mapToGlobal(local.topLeft()), local.size());
}

// The direct child (of `elements`) at a screen point, topmost first.
int indexAt(const QWidget *widget, const std::vector<AccessibleElement> &elements, QPoint screenPoint)
{
    for (int i = int(elements.size()) - 1; i >= 0; --i) {
        if (onScreen(widget, elements[size_t(i)].frame).contains(screenPoint))
            return i;
    }
    return -1;
}

} // namespace

void installKitAccessibility()
{
    // The initialiser of a local static runs once, so the factory is registered a single time
    // however many widgets are built.
    static const bool installed = [] {
        QAccessible::installFactory(kitFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

KitWidgetAccessible::KitWidgetAccessible(KitWidget *widget) : QAccessibleWidget(widget, QAccessible::Client) {}

KitWidgetAccessible::~KitWidgetAccessible()
{
    // Element interfaces have no object whose end would take them out of Qt's cache.
    for (const auto &entry : m_elements)
        QAccessible::deleteAccessibleInterface(entry.second);
}

KitWidget *KitWidgetAccessible::kitWidget() const
{
    // The cast holds because the constructor accepts nothing but a KitWidget.
    return static_cast<KitWidget *>(widget());
}

int KitWidgetAccessible::childCount() const
{
    // Page elements take the first indices and child widgets the ones after; `child` and
    // `indexOfChild` must keep this order. With three elements, the first child widget has index
    // 3. Asking for the elements may lay out the page.
    return int(kitWidget()->accessibleElements().size()) + QAccessibleWidget::childCount();
}

QAccessibleInterface *KitWidgetAccessible::child(int index) const
{
    const int elements = int(kitWidget()->accessibleElements().size());
    if (index < 0)
        return nullptr;
    if (index < elements)
        return element({index});
    // Child widgets, if any, follow the page's elements.
    return QAccessibleWidget::child(index - elements);
}

int KitWidgetAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // Only elements with a one-index path are direct children of the widget; deeper ones belong to
    // another element.
    if (auto *e = dynamic_cast<const KitElementAccessible *>(child))
        return e->path().size() == 1 && e->isValid() ? e->path().front() : -1;
    const int index = QAccessibleWidget::indexOfChild(child);
    return index < 0 ? -1 : index + int(kitWidget()->accessibleElements().size());
}

QAccessibleInterface *KitWidgetAccessible::childAt(int x, int y) const
{
    // Child widgets lie above the page. (Qt's own childAt would walk our
    // overridden child list, elements included, in the wrong order.)
    for (int i = QAccessibleWidget::childCount() - 1; i >= 0; --i) {
        QAccessibleInterface *widgetChild = QAccessibleWidget::child(i);
        if (widgetChild && widgetChild->isValid() && widgetChild->rect().contains(x, y))
            return widgetChild;
    }
    const int index = indexAt(kitWidget(), kitWidget()->accessibleElements(), QPoint(x, y));
    return index < 0 ? nullptr : element({index});
}

QAccessibleInterface *KitWidgetAccessible::element(const std::vector<int> &path) const
{
    // The map holds ids, not pointers, because Qt's cache owns the interfaces. If an id no longer
    // resolves, a new interface is registered and takes over the entry. The path is not checked
    // here; `isValid` tells whether an element exists there.
    if (auto found = m_elements.find(path); found != m_elements.end()) {
        if (QAccessibleInterface *iface = QAccessible::accessibleInterface(found->second))
            return iface;
    }
    auto *iface = new KitElementAccessible(kitWidget(), path);
    m_elements[path] = QAccessible::registerAccessibleInterface(iface);
    return iface;
}

KitElementAccessible::KitElementAccessible(KitWidget *widget, std::vector<int> path) : m_widget(widget), m_path(std::move(path))
{
}

// The result points into the widget's cached tree, which is replaced when the page changes, so use
// it within the same call and don't store it. It is null once the widget is gone or the path leads
// nowhere.
const AccessibleElement *KitElementAccessible::current() const
{
    return m_widget ? elementAt(m_widget->accessibleElements(), m_path) : nullptr;
}

KitWidgetAccessible *KitElementAccessible::owner() const
{
    // The cast gives null if Qt holds its own interface for the widget, so callers must check the
    // result.
    return m_widget ? dynamic_cast<KitWidgetAccessible *>(QAccessible::queryAccessibleInterface(m_widget.data())) : nullptr;
}

bool KitElementAccessible::isValid() const
{
    return current() != nullptr;
}

QWindow *KitElementAccessible::window() const
{
    return m_widget ? m_widget->window()->windowHandle() : nullptr;
}

QAccessibleInterface *KitElementAccessible::parent() const
{
    KitWidgetAccessible *top = owner();
    // Dropping the last index gives the parent: {2, 0} belongs to {2}, while {2} belongs to the
    // widget itself.
    if (!top || m_path.size() <= 1)
        return top;
    return top->element(std::vector<int>(m_path.begin(), m_path.end() - 1));
}

QAccessibleInterface *KitElementAccessible::child(int index) const
{
    const AccessibleElement *e = current();
    KitWidgetAccessible *top = owner();
    if (!e || !top || index < 0 || size_t(index) >= e->children.size())
        return nullptr;
    std::vector<int> path = m_path;
    path.push_back(index);
    return top->element(path);
}

int KitElementAccessible::childCount() const
{
    const AccessibleElement *e = current();
    return e ? int(e->children.size()) : 0;
}

int KitElementAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    auto *e = dynamic_cast<const KitElementAccessible *>(child);
    // A child's path is this path plus one index. The length must be compared before the prefix,
    // since `std::equal` with three iterators would read past a shorter path.
    if (!e || e->m_widget != m_widget || e->m_path.size() != m_path.size() + 1
        || !std::equal(m_path.begin(), m_path.end(), e->m_path.begin()) || !e->isValid())
        return -1;
    return e->m_path.back();
}

QAccessibleInterface *KitElementAccessible::childAt(int x, int y) const
{
    const AccessibleElement *e = current();
    if (!e)
        return nullptr;
    // Frames at every depth are taken in widget coordinates, not relative to the parent element,
    // so no offset is added on the way down.
    const int index = indexAt(m_widget, e->children, QPoint(x, y));
    return index < 0 ? nullptr : child(index);
}

QString KitElementAccessible::text(QAccessible::Text t) const
{
    const AccessibleElement *e = current();
    return e && t == QAccessible::Name ? e->label : QString();
}

QRect KitElementAccessible::rect() const
{
    const AccessibleElement *e = current();
    return e ? onScreen(m_widget, e->frame) : QRect();
}

QAccessible::Role KitElementAccessible::role() const
{
    const AccessibleElement *e = current();
    // Everything but text counts as a group, and so does an element that no longer exists.
    if (e && e->kind == AccessibleElement::Kind::Text)
        return QAccessible::StaticText;
    return QAccessible::Grouping;
}

QAccessible::State KitElementAccessible::state() const
{
    QAccessible::State s;
    s.invisible = !m_widget || !m_widget->isVisible();
    s.readOnly = true;
    return s;
}

} // namespace kit
