// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <sys/types.h>

// A lock file held by another process, as another running game holds it while it saves: a
// child process takes it and keeps it until Release or the end of the object.
class LockHolder {
public:
    explicit LockHolder(const QString& lockFileName);
    ~LockHolder();
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    // Whether the child took the lock.
    bool Held() const { return held_; }
    // Lets the child give the lock back and waits until it has ended.
    void Release();

private:
    pid_t child_ = -1;
    int release_ = -1;
    bool held_ = false;
};
