#pragma once

#include "devices/MediaChoice.h"

#include <QAbstractButton>
#include <optional>

// The capsule under a device tile saying how the store delivers screenshots
// for that device; pressing it shows the inspector.
class DeliveryBadge : public QAbstractButton {
    Q_OBJECT
public:
    explicit DeliveryBadge(QWidget *parent = nullptr);
    void setChoice(const std::optional<MediaChoice> &choice, bool compact);
    QSize sizeHint() const override;
    // The capsule's height in `font`, whatever its text.
    static int heightFor(const QFont &font);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor tint() const;
    std::optional<MediaChoice> m_choice;
    bool m_compact = false;
};
