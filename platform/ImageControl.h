#pragma once

#include "platform/Canvas.h"

#include <QImage>
#include <QWidget>
#include <functional>

// An image control: keeps a bitmap, shows it, and lets the game draw on it through Canvas.
// Hidden instances serve as named picture holders (found with findChild by object name).
class TImage : public QWidget {
    Q_OBJECT
  public:
    TImage(QWidget* parent, const QString& name, int width, int height);

    QImage Picture;
    TCanvas Canvas{Picture};

    void SetSize(int width, int height);
    // Replaces the picture with one from a file or resource, kept in the canvas's pixel format.
    bool LoadPicture(const QString& path);

    std::function<void(int x, int y)> OnMouseDown;
    std::function<void()> OnDblClick;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
