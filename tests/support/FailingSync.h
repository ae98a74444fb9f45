#pragma once

// The sync of the files written in a folder made to fail, as a disk does that reports its write
// errors only there (NFS, thin-provisioned and failing disks at fdatasync). The test program's own
// fdatasync stands in for the system's, in the program's code only: Qt's own writes, the settings'
// among them, reach the system's.

#include <QString>

class FailingSync
{
public:
    // From now on, until the object goes: of the syncs of files written straight into the folder,
    // the given number pass, then the given number fail with the error (every one, where -1).
    FailingSync(const QString& folder, int error, int passing = 0, int failing = -1);
    ~FailingSync();
    FailingSync(const FailingSync&) = delete;
    FailingSync& operator=(const FailingSync&) = delete;

    // How many syncs failed so far.
    int failures() const;

    // What the system's sync stand-in goes by.
    struct Rule;

private:
    Rule* rule_;
};
