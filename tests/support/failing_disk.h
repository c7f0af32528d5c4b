#pragma once

// While it lives, each SQLite file that is opened goes through it, and it can make the disk refuse what is written, as
// a full disk, a quota or a failing one does. One at a time.
class FailingDisk {
public:
    FailingDisk();
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;
    // After every file opened through it has been closed.
    ~FailingDisk();

    // What each write, truncation, sync and growth of the log's map answers from now on: an SQLite result code, or
    // SQLITE_OK to let them be.
    void Refuse(int code);
};
