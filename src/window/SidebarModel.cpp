/*
 * Serves a prepared list of rows to a Qt view. setRows swaps the list as a whole, and data and
 * flags answer from it by row kind. When the icon store reports a loaded address, the rows showing
 * that icon are announced as changed, so the view asks data for their decoration again.
 */
#include "window/SidebarModel.h"

#include "window/AppIconStore.h"

#include <QPixmap>

SidebarModel::SidebarModel(AppIconStore *icons, QObject *parent) : QAbstractListModel(parent), m_icons(icons)
{
    if (m_icons)
        connect(m_icons, &AppIconStore::loaded, this, &SidebarModel::iconLoaded);
}

void SidebarModel::setRows(const QList<SidebarRow> &rows)
{
    // A reset makes attached views drop their selection, so equal rows must not cause one.
    if (rows == m_rows)
        return;
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

int SidebarModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant SidebarModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const SidebarRow &row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return row.kind == SidebarRow::Kind::app ? row.app.name : row.text;
    case Qt::DecorationRole:
        if (row.kind == SidebarRow::Kind::app && row.app.iconURL && m_icons)
            return m_icons->icon(*row.app.iconURL);
        return {};
    case Qt::AccessibleTextRole:
        if (row.kind == SidebarRow::Kind::app)
            return row.app.developer ? row.app.name + QStringLiteral(", ") + *row.app.developer : row.app.name;
        return row.text;
    default:
        return {};
    }
}

Qt::ItemFlags SidebarModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const SidebarRow &row = m_rows.at(index.row());
    if (row.selectable())
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // The link stays enabled without being selectable; headers, the spinner and the no-hits line
    // get no flags.
    if (row.kind == SidebarRow::Kind::settingsLink)
        return Qt::ItemIsEnabled;
    return Qt::NoItemFlags;
}

void SidebarModel::iconLoaded(const QString &address)
{
    // Runs to the end because several rows can share an address, such as an app both watched and
    // recently viewed.
    for (int i = 0; i < m_rows.size(); ++i) {
        const SidebarRow &row = m_rows.at(i);
        if (row.kind == SidebarRow::Kind::app && row.app.iconURL == address)
            Q_EMIT dataChanged(index(i), index(i), {Qt::DecorationRole});
    }
}
