// SPDX-License-Identifier: MIT
#include "LockHolder.h"

#include <QLockFile>

#include <sys/wait.h>
#include <unistd.h>

// Forks a child that takes the lock, and talks to it over two pipes. The constructor blocks until
// the child reports on `ready`, so Held is settled once it returns. Closing the write end of
// `release` ends the child's wait; Release does that first and only then waits for the child,
// which would otherwise never end.
LockHolder::LockHolder(const QString& lockFileName)
{
    int ready[2];
    int release[2];
    if (pipe(ready) != 0)
        return;
    if (pipe(release) != 0) {
        close(ready[0]);
        close(ready[1]);
        return;
    }
    child_ = fork();
    if (child_ == 0) {
        close(ready[0]);
        // While the child kept its own copy of this write end, its read below would never see the
        // end of the pipe.
        close(release[1]);
        QLockFile lock(lockFileName);
        const char taken = lock.tryLock(0) ? '1' : '0';
        [[maybe_unused]] const ssize_t told = write(ready[1], &taken, 1);
        // Until the parent closes its end or ends.
        char ignored;
        [[maybe_unused]] const ssize_t got = read(release[0], &ignored, 1);
        lock.unlock();
        // Skips the exit handlers and static destructors that the child inherited from the test
        // process.
        _exit(0);
    }
    // Without this, a child that ended before answering would leave the parent's read waiting
    // forever.
    close(ready[1]);
    close(release[0]);
    release_ = release[1];
    char taken = '0';
    if (child_ > 0 && read(ready[0], &taken, 1) == 1)
        held_ = taken == '1';
    close(ready[0]);
}

LockHolder::~LockHolder()
{
    Release();
}

void LockHolder::Release()
{
    if (release_ >= 0) {
        close(release_);
        release_ = -1;
    }
    if (child_ > 0) {
        int status = 0;
        waitpid(child_, &status, 0);
        child_ = -1;
    }
    held_ = false;
}
