#pragma once

#include "window/SidebarRows.h"

#include <QAbstractListModel>
#include <QList>

class AppIconStore;

// The sidebar's one list model: the built rows, with each app row's icon
// from the icon store. Rows are replaced as a whole (a search gives at most
// 30), and not at all when they did not change.
class SidebarModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { RowRole = Qt::UserRole + 1 };

    explicit SidebarModel(AppIconStore *icons, QObject *parent = nullptr);

    void setRows(const QList<SidebarRow> &rows);
    const QList<SidebarRow> &rows() const { return m_rows; }
    const SidebarRow &row(int index) const { return m_rows.at(index); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    void iconLoaded(const QString &address);

    AppIconStore *m_icons;
    QList<SidebarRow> m_rows;
};
