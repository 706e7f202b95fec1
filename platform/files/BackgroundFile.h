// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/files/Folder.h"

#include <QByteArray>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace Platform {

// A small file kept up to date by a thread of its own, so that the caller never waits for a
// disk: Write and Remove return at once, and only the latest of them that the thread has not
// yet carried out is carried out. Each write replaces the file atomically in its folder (see
// TFolder::Replace), so a kill at any moment leaves the old text or the new one. Remove removes
// only the file this one wrote last (or adopted): a file another program has written since is
// theirs and stays. The folder is
// opened for each step, so the thread holds nothing between two. Flush waits until the latest
// is on the disk; the destructor flushes.
class TBackgroundFile {
  public:
    // Failures are reported on the file's thread, with the errno value.
    using FailureReport = std::function<void(const QByteArray& path, int error)>;
    TBackgroundFile(QByteArray folder, QByteArray name, FailureReport report);
    ~TBackgroundFile();
    TBackgroundFile(const TBackgroundFile&) = delete;
    TBackgroundFile& operator=(const TBackgroundFile&) = delete;

    void Write(std::string bytes);
    void Remove();
    // The file read at start counts as written here.
    void Adopt(const TFileIdentity& file);
    void Flush();

  private:
    enum class TRequest { None, Write, Remove };
    void Run();

    const QByteArray folder;
    const QByteArray name;
    const FailureReport report;
    std::mutex lock;
    std::condition_variable changed;
    TRequest request = TRequest::None;
    std::string bytes;
    TFileIdentity written;       // the file last written, or adopted before the first request
    unsigned long requested = 0; // requests made so far
    unsigned long done = 0;      // of those, carried out or passed over for a later one
    bool stopping = false;
    std::thread worker;
};

} // namespace Platform
