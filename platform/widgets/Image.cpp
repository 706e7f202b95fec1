// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/Image.h"

#include "platform/access/AccessibleImage.h"
#include "platform/raster/DeviceScale.h"
#include "platform/raster/Pictures.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>

namespace Platform {

namespace {
struct DragCursors {
    QCursor drag{Qt::DragMoveCursor};
    QCursor noDrop{Qt::ForbiddenCursor};
};
// Made on first use: a cursor needs the application object.
DragCursors& Cursors() {
    static DragCursors cursors;
    return cursors;
}

QCursor HandCursor(const QString& name, qreal ratio, const QCursor& fallback) {
    QSize size;
    const QImage picture = Platform::PictureFor(QStringLiteral(":/%1.png").arg(name), ratio, size);
    return picture.isNull() ? fallback : QCursor(QPixmap::fromImage(picture), 0, 0);
}
} // namespace

TImage::TImage(QWidget* parent, const QString& name, int width, int height, QColor blankColor)
    : QWidget(parent), ratio(devicePixelRatioF()), blank(blankColor) {
    setObjectName(name);
    setAttribute(Qt::WA_OpaquePaintEvent);
    Canvas.OnChange = [this](const QRect& touched) { update(touched); };
    partFocusTold.setSingleShot(true);
    partFocusTold.setInterval(0);
    connect(&partFocusTold, &QTimer::timeout, this, [this] { Platform::TellFocusedPart(*this); });
    SetSize(width, height);
}

void TImage::SetSize(int width, int height) {
    const TDeviceScale scale{ratio};
    Picture = QImage(scale.Extent(width), scale.Extent(height), QImage::Format_RGB32);
    Picture.setDevicePixelRatio(ratio);
    Picture.fill(blank);
    loadedFrom.clear();
    resize(width, height);
    update();
}

bool TImage::LoadPicture(const QString& path) {
    QSize size;
    const QImage loaded = Platform::PictureFor(path, ratio, size);
    if (loaded.isNull()) return false;
    Picture = loaded.convertToFormat(QImage::Format_RGB32);
    loadedFrom = path;
    resize(size);
    update();
    return true;
}

bool TImage::SetPixelRatio(qreal newRatio) {
    if (newRatio == ratio) return false;
    ratio = newRatio;
    if (loadedFrom.isEmpty() || !LoadPicture(loadedFrom)) SetSize(width(), height());
    return true;
}

namespace {
// A frame of the given width inside a box of device pixels.
void FrameInside(QPainter& painter, const QRect& box, int width, const QColor& color) {
    painter.fillRect(box.left(), box.top(), box.width(), width, color);
    painter.fillRect(box.left(), box.bottom() - width + 1, box.width(), width, color);
    painter.fillRect(box.left(), box.top(), width, box.height(), color);
    painter.fillRect(box.right() - width + 1, box.top(), width, box.height(), color);
}

// A band three lines wide with a black line inside it, in the device pixels of box, so it shows
// on the light and the dark parts of a picture alike.
void BandInside(QPainter& painter, const QRect& box, int line, qreal ratio, const QColor& band) {
    painter.save();
    painter.resetTransform();
    painter.scale(1 / ratio, 1 / ratio);
    FrameInside(painter, box, 3 * line, band);
    FrameInside(painter, box.adjusted(3 * line, 3 * line, -3 * line, -3 * line), line, Qt::black);
    painter.restore();
}
} // namespace

// The picture's device pixels go to the screen one for one: the painter's scale is the
// picture's own ratio. At a fractional ratio the control's last device row and column lie
// partly past its size; they are the control's on screen, so the picture reaches them too.
void TImage::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = event->rect();
    const QSizeF reach = QSizeF(area.size()) + QSizeF(1, 1);
    painter.drawImage(QRectF(area.topLeft(), reach), Picture,
                      QRectF(QPointF(area.topLeft()) * ratio, reach * ratio));
    for (const QRect& target : targetMarks)
        if (area.intersects(target)) PaintTargetMark(painter, target);
    if (FocusMarkShown() && area.intersects(FocusMarkOnScreen())) PaintFocusMark(painter);
}

void TImage::ShowTargetMarks(const QList<QRect>& areas) {
    if (areas == targetMarks) return;
    for (const QRect& area : targetMarks) update(area);
    targetMarks = areas;
    for (const QRect& area : targetMarks) update(area);
}

void TImage::ShowFocusMark(const QRect& area) {
    if (area == focusMark) return;
    if (FocusMarkShown()) update(FocusMarkOnScreen());
    focusMark = area;
    update(FocusMarkOnScreen());
}

void TImage::HideFocusMark() {
    if (!FocusMarkShown()) return;
    update(FocusMarkOnScreen());
    focusMark = QRect();
}

// The control's pixels the mark paints: its rectangle, grown by a pixel for rounding.
QRect TImage::FocusMarkOnScreen() const {
    return focusMark.adjusted(-1, -1, 1, 1);
}

QSize TImage::ShownDeviceSize() const {
    const TDeviceScale scale{ratio};
    const QPoint at = isWindow() ? QPoint(0, 0) : mapTo(window(), QPoint(0, 0));
    return {scale.Edge(at.x() + width()) - scale.Edge(at.x()),
            scale.Edge(at.y() + height()) - scale.Edge(at.y())};
}

// The mark in yellow, drawn in device pixels by the canvas's rule, so it is as crisp as the
// picture.
void TImage::PaintFocusMark(QPainter& painter) {
    const TDeviceScale scale{ratio};
    // A mark along the control's right or bottom edge reaches the last device pixel the window
    // shows of it, which the picture's own rule may put a pixel before or after.
    const QSize shown = ShownDeviceSize();
    const int right =
        focusMark.right() + 1 >= width() ? shown.width() : scale.Edge(focusMark.right() + 1);
    const int bottom =
        focusMark.bottom() + 1 >= height() ? shown.height() : scale.Edge(focusMark.bottom() + 1);
    const QRect device(QPoint(scale.Edge(focusMark.left()), scale.Edge(focusMark.top())),
                       QPoint(right - 1, bottom - 1));
    BandInside(painter, device, scale.LineWidth(), ratio, QColor(255, 215, 0));
}

// A green band with a black line inside, inside where the focus mark goes, so the two show
// together on one place.
void TImage::PaintTargetMark(QPainter& painter, const QRect& area) {
    const TDeviceScale scale{ratio};
    const int line = scale.LineWidth();
    const QRect device =
        QRect(QPoint(scale.Edge(area.left()), scale.Edge(area.top())),
              QPoint(scale.Edge(area.right() + 1) - 1, scale.Edge(area.bottom() + 1) - 1))
            .adjusted(5 * line, 5 * line, -5 * line, -5 * line);
    BandInside(painter, device, line, ratio, QColor(0, 200, 90));
}

// A screen reader hears the part the keyboard is on, not just the control. Qt tells of the
// control's own focus after this handler, so the part is told in the next turn of the loop.
void TImage::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (Parts.Count > 0) partFocusTold.start();
}

// A key that acts, held down, acts once; the arrows repeat.
void TImage::keyPressEvent(QKeyEvent* event) {
    const bool acts = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                      event->key() == Qt::Key_Space;
    const bool handled = (acts && event->isAutoRepeat()) ||
                         (OnKeyDown && OnKeyDown(event->key(), event->modifiers()));
    if (handled)
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

void TImage::BeginDrag(bool immediate) {
    if (state != DragState::Pressed) return; // only while the pressing button is held
    state = DragState::Waiting;
    // Installed last, so it sees the keys before the window's own key preview does.
    QCoreApplication::instance()->installEventFilter(this);
    if (immediate) DragTo(pressedAt);
}

void TImage::mousePressEvent(QMouseEvent* event) {
    if (state != DragState::Idle) {
        // A second button during a drag changes nothing; a press with no other button held
        // means the release was lost (the system took the mouse away): that drag is over.
        if (event->buttons() != event->button()) return;
        accepted = false;
        EndDrag(lastReported);
    }
    HideFocusMark();
    state = DragState::Pressed;
    pressedAt = event->position().toPoint();
    accepted = false;
    outside = false;
    if (OnMouseDown) OnMouseDown(pressedAt.x(), pressedAt.y());
    // No drag was asked for, or a message box took the release away.
    if (state == DragState::Pressed) state = DragState::Idle;
}

void TImage::mouseMoveEvent(QMouseEvent* event) {
    const QPoint position = event->position().toPoint();
    // Waiting, the drag starts once the mouse leaves the press; dragging, each new place is
    // reported.
    if ((state == DragState::Waiting && position != pressedAt) ||
        (state == DragState::Dragging && position != lastReported))
        DragTo(position);
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
    if (state == DragState::Waiting || state == DragState::Dragging)
        EndDrag(event->position().toPoint());
    else
        state = DragState::Idle;
}

// The double-click is reported, then the press of its second click. Only the left button
// double-clicks; with another the second click is a press like the first.
void TImage::mouseDoubleClickEvent(QMouseEvent* event) {
    if (state != DragState::Idle) return;
    if (event->button() == Qt::LeftButton && OnDblClick) OnDblClick();
    mousePressEvent(event);
}

void TImage::DragTo(QPoint position) {
    if (state != DragState::Dragging) {
        state = DragState::Dragging;
        QGuiApplication::setOverrideCursor(Cursors().noDrop);
        cursorShown = true;
    }
    lastReported = position;
    bool accept = false;
    if (rect().contains(position)) {
        outside = false;
        if (OnDragOver) OnDragOver(position.x(), position.y(), accept);
    } else if (!outside) {
        // Leaving is reported once; nothing can be dropped out there.
        outside = true;
        if (OnDragOver) OnDragOver(position.x(), position.y(), accept);
        accept = false;
    }
    accepted = accept;
    QGuiApplication::changeOverrideCursor(accept ? Cursors().drag : Cursors().noDrop);
}

void TImage::EndDrag(QPoint position) {
    if (state == DragState::Dragging && position != lastReported) DragTo(position);
    const bool drop = state == DragState::Dragging && accepted;
    state = DragState::Idle;
    accepted = false;
    QCoreApplication::instance()->removeEventFilter(this);
    if (cursorShown) {
        QGuiApplication::restoreOverrideCursor();
        cursorShown = false;
    }
    if (drop && OnDragDrop) OnDragDrop(position.x(), position.y());
    if (OnEndDrag) OnEndDrag();
}

// The piece goes back as from a drop where nothing accepts it; the release that follows
// finds no drag.
void TImage::CancelDrag() {
    accepted = false;
    EndDrag(lastReported);
}

bool TImage::eventFilter(QObject* watched, QEvent* event) {
    const bool held = state == DragState::Waiting || state == DragState::Dragging;
    if (held && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        CancelDrag();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TImage::LoadDragCursors(const QString& dragName, const QString& noDropName, qreal ratio) {
    Cursors() = {HandCursor(dragName, ratio, Cursors().drag),
                 HandCursor(noDropName, ratio, Cursors().noDrop)};
}

} // namespace Platform
