// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestFiles.h"

#include <QFile>
#include <gtest/gtest.h>

// Writes or reads a whole file in one call; a failed open ends the write early and turns the read
// into a marker text.
void WriteFile(const QString& path, const QByteArray& data) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(data);
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}
