// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/access/ImageParts.h"
#include "platform/raster/Canvas.h"

#include <QCursor>
#include <QImage>
#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace Platform {

// An image control: keeps a bitmap, shows it, and lets its owner draw on it through Canvas.
// Hidden instances serve as named picture holders (found with findChild by object name). Its
// size is in logical pixels; the bitmap has the device pixel ratio of the screen the control
// starts on (SetPixelRatio follows it to another), so its owner draws at the screen's
// resolution.
//
// It also speaks the manual drag protocol. The press handler may call BeginDrag; a drag that is
// not immediate starts once the mouse moves. During the drag every move over the control is
// reported to OnDragOver, whose accept flag picks the drag or the no-drop cursor. Leaving the
// control is reported once, without a drop being possible there. The release reaches OnDragDrop
// only when the last report over the control accepted, and OnEndDrag always, also when the
// button comes up before the mouse moved or outside the window. Esc, from the press that began
// the drag to its release, ends it at once with OnEndDrag alone and reaches no other handler.
class TImage : public QWidget {
    Q_OBJECT
  public:
    // The bitmap starts filled with blank, as it does again at each new size.
    TImage(QWidget* parent, const QString& name, int width, int height,
           QColor blank = QColor(Qt::white));

    QImage Picture;
    TCanvas Canvas{Picture};

    // A blank picture of the size given in logical pixels, at the control's pixel ratio.
    void SetSize(int width, int height);
    // Replaces the picture with one from a file or resource, kept in the canvas's pixel format.
    // On a scaled screen its "@2x" or "@3x" variant is taken where there is one (see
    // PictureFor).
    bool LoadPicture(const QString& path);
    // Device pixels per logical pixel of the picture.
    qreal PixelRatio() const { return ratio; }
    // Makes the picture again at another ratio: a loaded one from its file, any other blank,
    // for its owner to draw again. False when the ratio is the one it has.
    bool SetPixelRatio(qreal ratio);

    std::function<void(int x, int y)> OnMouseDown;
    std::function<void()> OnDblClick;
    std::function<void(int x, int y, bool& accept)> OnDragOver;
    std::function<void(int x, int y)> OnDragDrop;
    std::function<void()> OnEndDrag;
    // True when the key was used; the others go on to the parent as usual.
    std::function<bool(int key, Qt::KeyboardModifiers modifiers)> OnKeyDown;

    // The mark around a rectangle of the control, in logical pixels.
    void ShowFocusMark(const QRect& area);
    void HideFocusMark();
    bool FocusMarkShown() const { return !focusMark.isNull(); }
    // Marks inside rectangles of the control, in logical pixels, unlike the focus mark; none
    // hides them.
    void ShowTargetMarks(const QList<QRect>& areas);
    const QList<QRect>& TargetMarks() const { return targetMarks; }

    TImageParts Parts;

    // Called from OnMouseDown while the button is held.
    void BeginDrag(bool immediate);
    bool Dragging() const { return state == DragState::Dragging; }
    // BeginDrag was called and the button is still held, whether or not the mouse moved since.
    bool DragRequested() const {
        return state == DragState::Waiting || state == DragState::Dragging;
    }

    // The screen cursors of every drag, over a place that accepts and anywhere else, from the
    // program's cursor resources (PNG pictures, hot spot at the top-left), at the pixel ratio
    // of the screen they are shown on.
    static void LoadDragCursors(const QString& dragName, const QString& noDropName,
                                qreal ratio = 1);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    qreal ratio;
    QColor blank;
    QString loadedFrom;
    enum class DragState { Idle, Pressed, Waiting, Dragging };
    DragState state = DragState::Idle;
    QPoint pressedAt;
    QPoint lastReported;
    bool accepted = false; // the last report over the control accepted a drop
    bool outside = false;  // the mouse has left the control and its leave was reported
    bool cursorShown = false;
    QRect focusMark;
    QList<QRect> targetMarks;
    QTimer partFocusTold;

    void DragTo(QPoint position);
    void EndDrag(QPoint position);
    void CancelDrag();
    void PaintFocusMark(QPainter& painter);
    void PaintTargetMark(QPainter& painter, const QRect& area);
    QRect FocusMarkOnScreen() const;
    // The device pixels of the control that its window shows, placed by the window's rule.
    QSize ShownDeviceSize() const;
};

} // namespace Platform
