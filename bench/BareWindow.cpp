// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the game's start-up: a bare Qt window of the game's size with one label in
// the game's panel font, built the same way.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.setFixedSize(635, 457);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    QLabel label(QStringLiteral("Skor "), &window);
    label.setFont(font);
    label.move(600, 190);
    window.show();
    return QApplication::exec();
}
