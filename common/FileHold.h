#pragma once

#include <QString>

struct stat;

// A running step's hold on a hidden file it makes beside the user's, a file kept to be put back
// or one written to take the file's place: a lock of an open file (an open file description
// lock), which no other descriptor's close ends, which another descriptor of this program sees as
// another program's does, and which ends with the program however the program ends. A scan, of
// this program or of another one on the same folder, tells by it the file of a running step from
// what a run that ended left.
//
// Holds are shared: two steps may hold one file, and none keeps the other from holding it.
class FileHold
{
public:
    FileHold() = default;
    // Releases the hold, unless it is kept for the run.
    ~FileHold();
    FileHold(const FileHold&) = delete;
    FileHold& operator=(const FileHold&) = delete;

    // Holds the file at the path, without following a link. False where it cannot be opened or
    // its file system takes no locks: the file is then not held.
    bool take(const QString& path);
    // Holds the file open at the descriptor, which is open to read; the hold outlasts that
    // descriptor's close. False where the file system takes no locks.
    bool take(int descriptor);
    void release();
    // The hold lasts until the program ends: the file stays where the user was told it is, and
    // no scan takes it for what an ended run left while this one runs.
    void keepForTheRun();

    // Whether a running step, of this program or another, holds the file at the path.
    static bool isHeld(const QString& path);
    // Whether no step holds the file at the path, with the status of the file asked about, which
    // another program's rename meanwhile does not change. False where it is held, or where that
    // cannot be told.
    static bool isFree(const QString& path, struct stat* status);

private:
    // The descriptor whose open file holds the lock, while the file is held.
    int descriptor_ = -1;
};
