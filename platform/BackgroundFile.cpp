// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/BackgroundFile.h"

#include "platform/RegularFile.h"

#include <QFile>
#include <cerrno>
#include <cstdio>

namespace Platform {

TBackgroundFile::TBackgroundFile(QString file, FailureReport failureReport)
    : path(std::move(file)), report(std::move(failureReport)), worker([this] { Run(); }) {}

// Flush comes first, so a request still pending is carried out before the worker is told to stop.
TBackgroundFile::~TBackgroundFile() {
    Flush();
    {
        const std::lock_guard<std::mutex> guard(lock);
        stopping = true;
    }
    changed.notify_all();
    worker.join();
}

// Only the newest request is kept: it replaces a write or removal the worker has not picked up
// yet.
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

void TBackgroundFile::Flush() {
    std::unique_lock<std::mutex> guard(lock);
    changed.wait(guard, [this] { return done == requested; });
}

void TBackgroundFile::Run() {
    std::unique_lock<std::mutex> guard(lock);
    for (;;) {
        changed.wait(guard, [this] { return stopping || request != TRequest::None; });
        if (request == TRequest::None) return; // stopping, and nothing left to do
        const TRequest next = request;
        const std::string text = std::move(bytes);
        // Replaced requests count as done too: if three writes come before the worker wakes, only
        // the third text is written and done goes from 0 to 3.
        const unsigned long upTo = requested;
        request = TRequest::None;
        guard.unlock();

        int error = 0;
        if (next == TRequest::Write)
            error = ReplaceFile(path, text);
        else if (std::remove(QFile::encodeName(path).constData()) != 0 && errno != ENOENT)
            error = errno;
        // Runs on the worker thread without the lock, so it may call Write or Remove; Flush in
        // here would never return, as done is set only below.
        if (error != 0 && report) report(path, error);

        guard.lock();
        // Set after a failure too, or Flush would wait forever; a failed request is not repeated.
        done = upTo;
        changed.notify_all();
    }
}

} // namespace Platform
