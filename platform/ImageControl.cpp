/*
 * Shows a bitmap in a widget and turns mouse events into presses, double-clicks and drags that
 * stay within the one control. Drawing through Canvas changes Picture and schedules a repaint of
 * the touched part. A press calls OnMouseDown, whose handler may call BeginDrag; moves then go
 * through DragTo, which asks OnDragOver whether a drop is welcome, and the release goes through
 * EndDrag, which calls OnDragDrop if it was and then OnEndDrag. The drag cursors are shared by all
 * images.
 */
#include "platform/ImageControl.h"

#include "platform/Pictures.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>

namespace {
const QColor BlankBitmap(0, 255, 255);

struct DragCursors {
    QCursor drag{Qt::DragMoveCursor};
    QCursor noDrop{Qt::ForbiddenCursor};
};
// Made on first use: a cursor needs the application object.
DragCursors& Cursors() {
    static DragCursors cursors;
    return cursors;
}
} // namespace

TImage::TImage(QWidget* parent, const QString& name, int width, int height) : QWidget(parent) {
    setObjectName(name);
    // Qt does not clear the background first, so Picture must cover the whole widget; SetSize and
    // LoadPicture therefore change both sizes together.
    setAttribute(Qt::WA_OpaquePaintEvent);
    Canvas.OnChange = [this](const QRect& touched) { update(touched); };
    SetSize(width, height);
}

void TImage::SetSize(int width, int height) {
    Picture = QImage(width, height, QImage::Format_RGB32);
    Picture.fill(BlankBitmap);
    resize(width, height);
    update();
}

bool TImage::LoadPicture(const QString& path) {
    const QImage loaded = Platform::ReadPicture(path);
    if (loaded.isNull()) return false;
    // TCanvas writes pixels straight into memory as 32-bit values, so no other format may stay
    // here.
    Picture = loaded.convertToFormat(QImage::Format_RGB32);
    resize(Picture.size());
    update();
    return true;
}

void TImage::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), Picture, event->rect());
}

// Works only from within OnMouseDown, since mousePressEvent goes back to Idle once the handler
// returns without a drag. Unless immediate, the drag starts with the first move away from the
// pressed point.
void TImage::BeginDrag(bool immediate) {
    if (state != DragState::Pressed) return; // only while the pressing button is held
    state = DragState::Waiting;
    if (immediate) DragTo(pressedAt);
}

void TImage::mousePressEvent(QMouseEvent* event) {
    if (state != DragState::Idle) {
        // A second button during a drag changes nothing; a press with no other button held
        // means the release was lost (the system took the mouse away): that drag is over.
        if (event->buttons() != event->button()) return;
        // With accepted cleared and the position already reported, EndDrag neither drops nor asks
        // OnDragOver again.
        accepted = false;
        EndDrag(lastReported);
    }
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
    if (state == DragState::Waiting && position != pressedAt)
        DragTo(position);
    else if (state == DragState::Dragging && position != lastReported)
        DragTo(position);
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
    if (state == DragState::Waiting || state == DragState::Dragging)
        EndDrag(event->position().toPoint());
    else
        state = DragState::Idle;
}

// The classic control reports the double-click and then the press of its second click.
void TImage::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt sends this event in place of the second press, so the press is passed on by hand below.
    if (state != DragState::Idle) return;
    if (OnDblClick) OnDblClick();
    mousePressEvent(event);
}

// The override cursor is pushed once, at the first call of a drag, and only changed afterwards;
// EndDrag pops it once.
void TImage::DragTo(QPoint position) {
    if (state != DragState::Dragging) {
        state = DragState::Dragging;
        QGuiApplication::setOverrideCursor(Cursors().noDrop);
        cursorShown = true;
    }
    lastReported = position;
    // A handler that leaves this alone refuses the drop.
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
    // The drop point itself must be accepted: last reported at (10, 10) and released at (12, 10),
    // OnDragOver is asked about (12, 10) first.
    if (state == DragState::Dragging && position != lastReported) DragTo(position);
    const bool drop = state == DragState::Dragging && accepted;
    // State and cursor are reset before the handlers run, so one that opens a dialog or takes a
    // new press finds no drag under way.
    state = DragState::Idle;
    accepted = false;
    if (cursorShown) {
        QGuiApplication::restoreOverrideCursor();
        cursorShown = false;
    }
    if (drop && OnDragDrop) OnDragDrop(position.x(), position.y());
    // Also called when the drop was refused or the mouse never moved after BeginDrag.
    if (OnEndDrag) OnEndDrag();
}

void TImage::SetDragCursors(const QCursor& drag, const QCursor& noDrop) {
    Cursors() = {drag, noDrop};
}

QCursor TImage::DragCursor() {
    return Cursors().drag;
}

QCursor TImage::NoDropCursor() {
    return Cursors().noDrop;
}

// Takes bare resource names: "Hand" is read from ":/Hand.png". A picture that cannot be read
// leaves that cursor as it was; the hot spot is the top left corner.
void TImage::LoadDragCursors(const QString& dragName, const QString& noDropName) {
    const QPixmap drag =
        QPixmap::fromImage(Platform::ReadPicture(QStringLiteral(":/%1.png").arg(dragName)));
    const QPixmap noDrop =
        QPixmap::fromImage(Platform::ReadPicture(QStringLiteral(":/%1.png").arg(noDropName)));
    SetDragCursors(drag.isNull() ? Cursors().drag : QCursor(drag, 0, 0),
                   noDrop.isNull() ? Cursors().noDrop : QCursor(noDrop, 0, 0));
}
