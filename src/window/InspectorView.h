#pragma once

#include "window/InspectorRows.h"

#include <QImage>
#include <QMultiHash>
#include <QPointer>
#include <QScrollArea>
#include <QSet>
#include <QUrl>
#include <optional>

class AppModel;
class QLabel;
class QTimer;
class QVBoxLayout;

// The inspector column: which screenshot set the store delivers for the
// shown device and why, the language answered, every delivered set, the
// variant picker and the technical details. Read-only but for the picker and
// the copy button. The rows come from InspectorRows; model changes are
// gathered by one timer so a burst of signals rebuilds once.
class InspectorView : public QScrollArea {
    Q_OBJECT
public:
    explicit InspectorView(AppModel &model, QWidget *parent = nullptr);

    const QList<InspectorRows::Section> &sections() const { return m_sections; }
    // Thumbnails asked for and not yet arrived.
    bool loadingThumbnails() const { return !m_waiting.isEmpty(); }

protected:
    bool viewportEvent(QEvent *event) override;

private:
    void schedule();
    void fitContent();
    void rebuild(bool force);
    QWidget *sectionWidget(const InspectorRows::Section &section);
    QWidget *rowWidget(const InspectorRows::Row &row);
    QWidget *thumbnail(const InspectorRows::Row &row);
    // The picture, or its placeholder while it loads, with rounded corners.
    void drawThumbnail(QLabel *label, const std::optional<QImage> &image) const;

    AppModel &m_model;
    QTimer *m_timer;
    QList<InspectorRows::Section> m_sections;
    bool m_built = false;
    bool m_detailsOpen = false;
    QSet<QUrl> m_waiting;
    // The labels of the current rows whose picture is still on its way.
    QMultiHash<QUrl, QPointer<QLabel>> m_thumbnails;
};
