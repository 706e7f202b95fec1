#include "platform/ImageControl.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
const QColor BlankBitmap(0, 255, 255);
}

TImage::TImage(QWidget* parent, const QString& name, int width, int height) : QWidget(parent) {
    setObjectName(name);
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
    QImage loaded(path);
    if (loaded.isNull()) return false;
    Picture = loaded.convertToFormat(QImage::Format_RGB32);
    resize(Picture.size());
    update();
    return true;
}

void TImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, Picture);
}

void TImage::mousePressEvent(QMouseEvent* event) {
    if (OnMouseDown) OnMouseDown(event->position().toPoint().x(), event->position().toPoint().y());
}

void TImage::mouseDoubleClickEvent(QMouseEvent*) {
    if (OnDblClick) OnDblClick();
}
