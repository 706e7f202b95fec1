// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace Platform {

// Whole-file reads and writes that touch regular files only (a link to one is followed) and
// never block on anything else: a FIFO, a device, a socket, a folder, a dangling link or a link
// to one of those is never opened, replaced or written. Errors are errno values.

enum class TNode { Missing, Regular, Other };

// What lies at path, links followed; a dangling link is Other, a path through a file Missing.
TNode InspectNode(const QString& path);

// Reads a regular file whole. Missing and Other come back without a read; a regular file that
// cannot be read gives its error.
struct TFileRead {
    TNode Node = TNode::Missing;
    int Error = 0;
    std::string Bytes;
};
TFileRead ReadRegularFile(const QString& path);

// Replaces (or creates) the file at path atomically: a new file beside it, written whole and
// synced, then renamed over it. An existing file keeps its permissions; a link keeps pointing
// to the replaced file. Returns 0 or the error; the old file is untouched on error.
int ReplaceFile(const QString& path, std::string_view bytes);

// Creates a new file that no name held before (not even a link) with the given permissions.
int CreateNewFile(const QString& path, std::string_view bytes, unsigned permissions);

// Creates the folder and those above it as needed.
int MakeFolders(const QString& path);

// The permission bits of a regular file, or 0666 when there is none.
unsigned PermissionsOf(const QString& path);

// The English text of an error, whatever the locale.
QString ErrorText(int error);

} // namespace Platform
