// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Whole-file reads and writes for the tests of the settings file.

// Fails the test when the file cannot be written.
void WriteFile(const QString& path, const QByteArray& data);
// A file that cannot be read reads as a text no settings file holds.
QByteArray ReadFile(const QString& path);
