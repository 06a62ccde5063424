/*
 * Turns the sections from InspectorRows into labels, buttons and a picker inside a scroll area. A
 * model change starts a timer, whose timeout compares the new sections with the shown ones and, if
 * they differ, replaces the whole content: rebuild builds sections, sections build rows, and set
 * rows build thumbnails. Pictures take a second path: m_waiting and m_thumbnails link a requested
 * address to its labels, so an arriving image is painted without a rebuild. State that must
 * outlive the replaced widgets, such as the open details group, is kept in the view. The content's
 * height is fitted again after a rebuild, a viewport resize or a toggle of the details.
 */
#include "window/InspectorView.h"

#include "app/AppModel.h"
#include "app/FieldWatch.h"
#include "page/ImageCache.h"
#include "page/RemoteImage.h"
#include "window/SymbolIcon.h"
#include "window/WindowColors.h"
#include "window/WindowText.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace InspectorRows;

namespace {

// The thumbnail's width in points.
constexpr double kThumbnailPoints = 40;

// Accent, primary and secondary follow the palette passed in, while green, orange and red are
// fixed window colours. Secondary is the normal text colour at 55 % opacity, so it dims on light
// and dark backgrounds alike.
QColor toneColor(Tone tone, const QPalette &palette)
{
    switch (tone) {
    case Tone::green:
        return WindowColors::green;
    case Tone::orange:
        return WindowColors::orange;
    case Tone::red:
        return WindowColors::red;
    case Tone::accent:
        return palette.color(QPalette::Highlight);
    case Tone::secondary: {
        QColor c = palette.color(QPalette::WindowText);
        c.setAlphaF(0.55);
        return c;
    }
    case Tone::primary:
        break;
    }
    return palette.color(QPalette::WindowText);
}

QLabel *symbolLabel(const QString &symbol, QColor color, QWidget *parent, int size = 14)
{
    auto *label = new QLabel(parent);
    label->setPixmap(SymbolIcon::pixmap(symbol, color, size));
    return label;
}

// An invalid colour, the default, leaves the label with its inherited text colour. Wrapping is on
// for each label made here, which makes its height depend on the width; fitContent measures
// exactly that.
QLabel *text(const QString &value, QWidget *parent, QColor color = {})
{
    auto *label = new QLabel(value, parent);
    label->setWordWrap(true);
    if (color.isValid())
        WindowColors::setText(label, color);
    return label;
}

// Scales the widget's own font, so 13 points become 11.05. This needs a font sized in points,
// because Qt reports a point size of -1 for one sized in pixels.
QFont caption(const QWidget *widget)
{
    QFont font = widget->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    return font;
}

} // namespace

InspectorView::InspectorView(AppModel &model, QWidget *parent) : QScrollArea(parent), m_model(model)
{
    setObjectName(QStringLiteral("inspector"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    // With an interval of 0 the timer fires once control is back in the event loop. Starting it
    // again while it is pending only restarts it, so several changes made in one go end in a
    // single rebuild(false).
    m_timer->setInterval(0);
    connect(m_timer, &QTimer::timeout, this, [this] { rebuild(false); });
    // Every field of the device; of the others what the rows are made from.
    const auto scheduleNow = [this] { schedule(); };
    connect(&m_model.device(), &DeviceChoice::changed, this, scheduleNow);
    watchFields(m_model.loaded(), {ProductLoad::Field::product, ProductLoad::Field::languageProducts}, this, scheduleNow);
    watchFields(m_model.store(), {StoreChoice::Field::storefronts, StoreChoice::Field::storefront}, this, scheduleNow);
    watchFields(m_model.view(), {ViewOptions::Field::variantID, ViewOptions::Field::compare}, this, scheduleNow);
    // An arrived thumbnail is drawn into its labels; the rows stay.
    connect(&ImageCache::shared(), &ImageCache::imageArrived, this, [this](const QUrl &address) {
        // The cache is shared, so pictures requested elsewhere are announced here too. Only an
        // address this view asked for is still in m_waiting; the others are ignored.
        if (!m_waiting.remove(address))
            return;
        const std::optional<QImage> image = ImageCache::shared().image(address);
        const QList<QPointer<QLabel>> labels = m_thumbnails.values(address);
        m_thumbnails.remove(address);
        // The labels were copied out before their entries were removed. A QPointer turns null once
        // its label is deleted, so a label that has gone is skipped.
        for (const QPointer<QLabel> &label : labels) {
            if (label)
                drawThumbnail(label, image);
        }
    });
    rebuild(true);
}

void InspectorView::schedule()
{
    m_timer->start();
}

// Builds the rows first and touches the widgets only if the rows differ from the shown ones, which
// spares selections and scrolling needless resets. The comparison is skipped when forced or while
// m_built is false.
void InspectorView::rebuild(bool force)
{
    QList<Section> sections = InspectorRows::build(Input::from(m_model));
    if (m_built && !force && sections == m_sections)
        return;
    m_built = true;
    m_sections = std::move(sections);
    // Must come before the sections are built, since they register their new labels here.
    // m_waiting is kept on purpose: a load still under way then serves the new labels without
    // being requested again.
    m_thumbnails.clear();

    const int scroll = verticalScrollBar() ? verticalScrollBar()->value() : 0;
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(12);
    if (m_sections.isEmpty()) {
        content->setObjectName(QStringLiteral("inspector.empty"));
        layout->addStretch();
        auto *icon = symbolLabel(QStringLiteral("info.circle"), toneColor(Tone::secondary, palette()), content, 36);
        icon->setAlignment(Qt::AlignCenter);
        layout->addWidget(icon);
        auto *title = text(wtr("Keine App geladen"), content);
        QFont bold = title->font();
        bold.setBold(true);
        bold.setPointSizeF(bold.pointSizeF() * 1.2);
        title->setFont(bold);
        title->setAlignment(Qt::AlignCenter);
        layout->addWidget(title);
        auto *description = text(wtr("Hier steht, welche Daten der App Store für das Gerät ausliefert und warum."), content,
                                 toneColor(Tone::secondary, palette()));
        description->setAlignment(Qt::AlignCenter);
        layout->addWidget(description);
        layout->addStretch();
    } else {
        for (const Section &section : m_sections)
            layout->addWidget(sectionWidget(section));
        layout->addStretch();
    }
    // takeWidget hands ownership to the caller, so the old content is deleted here with its rows
    // and their connections. On the first run it returns null, which delete accepts.
    delete takeWidget();
    setWidget(content);
    fitContent();
    // A scroll bar clamps its value to its current range, so the old position is put back only
    // after the new content is in place and has its height.
    verticalScrollBar()->setValue(scroll);
}

bool InspectorView::viewportEvent(QEvent *event)
{
    const bool handled = QScrollArea::viewportEvent(event);
    // The base class handles the resize first. A vertical scroll bar that appears or goes changes
    // the viewport's width and so leads here again, which replaces the estimate fitContent made
    // for it.
    if (event->type() == QEvent::Resize)
        fitContent();
    return handled;
}

void InspectorView::fitContent()
{
    // The column scrolls rather than squeezing its rows together: the
    // content is as tall as its wrapped rows need at the column's width (the
    // scroll area alone would give it the height of its widest layout). With
    // the scroll bar still to come, the rows are measured without its width.
    QWidget *content = widget();
    // There is no content before the first rebuild, nor between taking out the old widget and
    // setting the new one.
    if (!content)
        return;
    int width = viewport()->width();
    int height = content->heightForWidth(width);
    // For example, in a viewport of 300 by 500 with a bar 15 wide, rows 620 high at width 300 are
    // measured again at 285, where more lines may wrap. A bar already visible has been taken off
    // the viewport's width.
    if (height > viewport()->height() && !verticalScrollBar()->isVisible()) {
        width -= verticalScrollBar()->sizeHint().width();
        height = content->heightForWidth(width);
    }
    // heightForWidth returns -1 when the layout's height does not depend on its width; the minimum
    // is then 0.
    content->setMinimumHeight(std::max(height, 0));
}

// Returns a box without a parent; the content's layout in rebuild takes it over. The section's id
// selects the column that stretches and whether the rows can be collapsed.
QWidget *InspectorView::sectionWidget(const Section &section)
{
    auto *box = new QGroupBox(section.title);
    box->setObjectName(QStringLiteral("inspector.section.") + section.id);
    // Titles left, values right, each on one row: a title too long for the
    // column (a long model name) wraps inside its cell instead of pushing
    // the value onto a line of its own or the column wider.
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    // A compared item's value is short ("6,9″ · 5" and a symbol) and its
    // name long ("Englisch (Vereinigtes Königreich)"): there the name takes
    // the room the value leaves and wraps only when the row has no more. A
    // wrapping label on its own asks for a fraction of its line's width.
    if (section.id == QLatin1String("compare"))
        grid->setColumnStretch(0, 1);
    else
        grid->setColumnStretch(1, 1);
    QWidget *gridHolder = box;
    if (section.id == QLatin1String("details")) {
        // The collapsible group: a disclosure button over its rows.
        auto *outer = new QVBoxLayout(box);
        auto *toggle = new QToolButton(box);
        toggle->setObjectName(QStringLiteral("inspector.detailsToggle"));
        toggle->setText(wtr("Technische Details"));
        toggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        toggle->setAutoRaise(true);
        toggle->setCheckable(true);
        // The state comes from the view, so a rebuild leaves the group as the user had it. It is
        // set before the signal is connected and therefore does not run the handler.
        toggle->setChecked(m_detailsOpen);
        toggle->setArrowType(m_detailsOpen ? Qt::DownArrow : Qt::RightArrow);
        auto *inner = new QWidget(box);
        inner->setObjectName(QStringLiteral("inspector.details"));
        inner->setLayout(grid);
        grid->setContentsMargins(0, 0, 0, 0);
        inner->setVisible(m_detailsOpen);
        connect(toggle, &QToolButton::toggled, this, [this, toggle, inner](bool open) {
            m_detailsOpen = open;
            toggle->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
            inner->setVisible(open);
            // Showing or hiding the rows does not resize the viewport, so the height has to be
            // fitted here.
            fitContent();
        });
        outer->addWidget(toggle);
        outer->addWidget(inner);
        gridHolder = inner;
    } else {
        box->setLayout(grid);
    }
    int line = 0;
    for (const Row &row : section.rows) {
        QWidget *field = rowWidget(row);
        field->setParent(gridHolder);
        // These kinds leave their title to the grid's left column. The others span both columns:
        // chain entries, sets and the copy button draw the title inside their own field, and a
        // note has none. A new kind has to be considered here as well as in rowWidget.
        const bool titled = row.kind == Row::Kind::value || row.kind == Row::Kind::selectable || row.kind == Row::Kind::compare
                            || row.kind == Row::Kind::picker;
        if (titled) {
            QLabel *title = text(row.title, gridHolder);
            title->setObjectName(QStringLiteral("inspector.title"));
            grid->addWidget(title, line, 0, Qt::AlignTop);
            grid->addWidget(field, line, 1);
        } else {
            grid->addWidget(field, line, 0, 1, 2);
        }
        ++line;
    }
    return box;
}

QWidget *InspectorView::rowWidget(const Row &row)
{
    auto *holder = new QWidget;
    auto *line = new QHBoxLayout(holder);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(4);
    // The holder has no parent yet and would not know the view's palette, so the colours are taken
    // from the view.
    const QPalette &p = palette();
    switch (row.kind) {
    case Row::Kind::value:
        // The tone counts only together with a symbol: a green row with an empty symbol shows its
        // value in the normal text colour.
        if (!row.symbol.isEmpty())
            line->addWidget(symbolLabel(row.symbol, toneColor(row.tone, p), holder));
        line->addWidget(text(row.value, holder, row.symbol.isEmpty() ? QColor() : toneColor(row.tone, p)), 1);
        break;
    case Row::Kind::chainEntry:
        line->addWidget(symbolLabel(row.symbol, toneColor(row.tone, p), holder));
        // Only a secondary tone carries over to the text, dimming the entire entry. With another
        // tone just the symbol is coloured.
        line->addWidget(text(row.title, holder, row.tone == Tone::secondary ? toneColor(Tone::secondary, p) : QColor()), 1);
        break;
    case Row::Kind::compare:
        if (row.pending) {
            line->addWidget(text(wtr("Lädt …"), holder, toneColor(Tone::secondary, p)));
        } else {
            // A short value ("6,9″ · 5") stays whole; the name beside it wraps.
            QLabel *value = text(row.value, holder);
            value->setWordWrap(false);
            line->addWidget(value);
            QLabel *icon = symbolLabel(row.symbol, toneColor(row.tone, p), holder);
            icon->setToolTip(row.tooltip);
            line->addWidget(icon);
        }
        line->addStretch();
        break;
    case Row::Kind::set: {
        line->setSpacing(10);
        line->addWidget(thumbnail(row));
        auto *texts = new QVBoxLayout;
        texts->setSpacing(1);
        QLabel *label = text(row.title, holder);
        QFont font = label->font();
        font.setWeight(row.active ? QFont::DemiBold : QFont::Normal);
        label->setFont(font);
        texts->addWidget(label);
        QLabel *detail = text(row.detail, holder, toneColor(Tone::secondary, p));
        detail->setFont(caption(this));
        texts->addWidget(detail);
        line->addLayout(texts, 1);
        if (row.active) {
            QLabel *eye = symbolLabel(row.symbol, toneColor(row.tone, p), holder);
            eye->setToolTip(row.tooltip);
            line->addWidget(eye);
        }
        holder->setObjectName(QStringLiteral("inspector.set.") + row.id);
        break;
    }
    case Row::Kind::note: {
        QLabel *label = text(row.value, holder, toneColor(Tone::secondary, p));
        label->setFont(caption(this));
        line->addWidget(label);
        break;
    }
    case Row::Kind::selectable: {
        QLabel *label = text(row.value, holder);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        if (row.monospace)
            label->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        line->addWidget(label);
        break;
    }
    case Row::Kind::copyButton: {
        auto *button = new QPushButton(row.title, holder);
        button->setObjectName(QStringLiteral("inspector.copyAPI"));
        // The row belongs to m_sections, which the next rebuild replaces, so the handler keeps its
        // own copy of the address.
        const QString address = row.value;
        connect(button, &QPushButton::clicked, this, [address] {
            QClipboard *clipboard = QApplication::clipboard();
            clipboard->clear();
            clipboard->setText(address);
        });
        line->addWidget(button);
        line->addStretch();
        break;
    }
    case Row::Kind::picker: {
        auto *combo = new QComboBox(holder);
        combo->setObjectName(QStringLiteral("inspector.variant"));
        // Long variant names are cut in the closed picker, never widen the column.
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(8);
        for (int i = 0; i < row.options.size(); ++i)
            combo->addItem(row.options[i], row.optionValues[i]);
        // Adding the first item to an empty combo box selects it; an index of -1 undoes that and
        // shows no choice. The activated signal used below comes only from the user, so this call
        // does not write to the model.
        combo->setCurrentIndex(row.current);
        connect(combo, &QComboBox::activated, this, [this, combo](int index) {
            // The picker now shows the user's choice, whatever the model
            // makes of it: the next rebuild redraws from the model.
            m_built = false;
            m_model.view().setVariantID(combo->itemData(index).toString());
            // The rebuild deletes this combo box, so it must wait until the box's own signal has
            // returned. Asking for it here also covers a choice that changes nothing in the model
            // and so might not be reported.
            schedule();
        });
        line->addWidget(combo, 1);
        break;
    }
    }
    return holder;
}

QWidget *InspectorView::thumbnail(const Row &row)
{
    auto *label = new QLabel;
    label->setObjectName(QStringLiteral("inspector.thumbnail"));
    // The size has to be fixed before drawing, because drawThumbnail takes its measurements from
    // the label.
    label->setFixedSize(qRound(row.thumbnailWidth), 32);
    std::optional<QImage> image;
    if (row.thumbnail) {
        // Asked for as every image view of the pages asks: three pixels per
        // point of its width.
        if (const std::optional<QUrl> address = RemoteImage(row.thumbnail, kThumbnailPoints).url()) {
            image = ImageCache::shared().image(*address);
            if (!image) {
                m_thumbnails.insert(*address, label);
                // Several sets may start with the same picture. Each label gets its own entry
                // under the address, but the load is requested once and its arrival paints them
                // all.
                if (!m_waiting.contains(*address)) {
                    m_waiting.insert(*address);
                    ImageCache::shared().load(*address);
                }
            }
        }
    }
    // Paints the cached picture, or the placeholder if it is not there yet or the row has no
    // usable address. In the last case nothing is waited for.
    drawThumbnail(label, image);
    return label;
}

void InspectorView::drawThumbnail(QLabel *label, const std::optional<QImage> &image) const
{
    const QSize size = label->size();
    // The pixmap is measured in device pixels: a label of 15 by 32 at a ratio of 2 gets 30 by 64.
    // With the ratio set on the pixmap, the painter still works in the label's coordinates.
    QPixmap pixmap(size * devicePixelRatioF());
    pixmap.setDevicePixelRatio(devicePixelRatioF());
    // A new pixmap has undefined contents, and the clip keeps the painter out of the corners, so
    // they are made transparent first.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), 4, 4);
    painter.setClipPath(clip);
    // The picture is stretched to the full label without regard to its proportion, which the
    // label's width is expected to carry already.
    if (image)
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(size)), *image);
    else
        painter.fillPath(clip, toneColor(Tone::secondary, palette()).lighter(150));
    // The painter must let go of the pixmap before the label takes it over.
    painter.end();
    label->setPixmap(pixmap);
}
