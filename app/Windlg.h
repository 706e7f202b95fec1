// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>

// The end-of-game announcement: a salutation, the result line and an OK button.
class TWinner : public QDialog {
    Q_OBJECT
  public:
    explicit TWinner(QWidget* parent = nullptr);

    QLabel* Salutation;
    QLabel* Player;
    QPushButton* BitBtn1;
};
