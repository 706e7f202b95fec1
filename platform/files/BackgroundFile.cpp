// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/BackgroundFile.h"

#include "platform/files/Folder.h"

#include <cerrno>

namespace Platform {

// Carries out file writes and removals on a worker thread. Write and Remove store their request
// under the lock, over any not yet taken, and raise requested. Run takes the latest, does the disk
// work unlocked and sets done, which Flush waits for. The thread can start in the initialiser list
// because worker is declared last, after the members it uses.
TBackgroundFile::TBackgroundFile(QByteArray folderPath, QByteArray fileName,
                                 FailureReport failureReport)
    : folder(std::move(folderPath)), name(std::move(fileName)), report(std::move(failureReport)),
      worker([this] { Run(); }) {}

TBackgroundFile::~TBackgroundFile() {
    Flush();
    {
        // Set under the lock, so that the worker cannot miss it between testing its condition and
        // going to sleep.
        const std::lock_guard<std::mutex> guard(lock);
        stopping = true;
    }
    changed.notify_all();
    worker.join();
}

void TBackgroundFile::Write(std::string text) {
    {
        const std::lock_guard<std::mutex> guard(lock);
        request = TRequest::Write;
        bytes = std::move(text);
        ++requested;
    }
    changed.notify_all();
}

void TBackgroundFile::Remove() {
    {
        const std::lock_guard<std::mutex> guard(lock);
        request = TRequest::Remove;
        bytes.clear();
        ++requested;
    }
    changed.notify_all();
}

void TBackgroundFile::Adopt(const TFileIdentity& file) {
    const std::lock_guard<std::mutex> guard(lock);
    // Belongs before the first request: Run stores its own copy back after each step and would
    // overwrite this.
    written = file;
}

void TBackgroundFile::Flush() {
    std::unique_lock<std::mutex> guard(lock);
    // A failed request counts as done too, so this returns after errors as well.
    changed.wait(guard, [this] { return done == requested; });
}

void TBackgroundFile::Run() {
    std::unique_lock<std::mutex> guard(lock);
    for (;;) {
        changed.wait(guard, [this] { return stopping || request != TRequest::None; });
        if (request == TRequest::None) return; // stopping, and nothing left to do
        const TRequest next = request;
        const std::string text = std::move(bytes);
        // If requested is 3 here and a Write arrives during the disk work, done becomes 3 against
        // 4 and Flush waits on.
        const unsigned long upTo = requested;
        TFileIdentity mine = written;
        request = TRequest::None;
        guard.unlock();

        TFolder place(folder);
        // A folder that is not there yet is made for the first write.
        if (next == TRequest::Write && !place.IsOpen() && place.Error() == ENOENT &&
            MakeFolders(folder) == 0)
            place = TFolder(folder);
        int error = 0;
        if (next == TRequest::Write) {
            error = place.Replace(name, text, &mine);
        } else if (mine.Known()) {
            error = place.RemoveIfSame(name, mine);
            if (error == 0) mine = {};
        }
        // Called unlocked, so the report may call Write; a Flush there would never return, as done
        // is raised only below.
        if (error != 0 && report) report(folder + '/' + name, error);

        guard.lock();
        written = mine;
        done = upTo;
        changed.notify_all();
    }
}

} // namespace Platform
