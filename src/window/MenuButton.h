#pragma once

#include <QRect>
#include <QToolButton>

// A toolbar button that opens its menu at once, with its drop-down arrow in
// room of its own after the label. (The style draws the arrow of such a
// button over the bottom-right corner of the label, on top of the text.)
class MenuButton : public QToolButton {
    Q_OBJECT
public:
    explicit MenuButton(QWidget *parent = nullptr);

    // Label and arrow side by side within a button of `bounds`: the arrow
    // in a strip `arrowRoom` wide at the trailing edge, the label in the rest.
    struct Parts {
        QRect label;
        QRect arrow;
    };
    static Parts parts(QRect bounds, int arrowRoom, Qt::LayoutDirection direction);
    Parts parts() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int arrowRoom() const;
};
