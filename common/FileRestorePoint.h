#pragma once

#include "FileHold.h"

#include <QCoreApplication>
#include <QString>

// Keeps what stands at a path, so that a step that replaces the file there can be undone byte
// for byte. The file is kept beside itself under a hidden name, as a second link to the same
// data: a write that replaces the path through a temporary file leaves it untouched, and putting
// it back is a rename, which needs no room on the disk and cannot stop half way. A link at the
// path is kept too, with the file it leads to, which is where a write through it lands. Where no
// file stood, putting back removes the file the step made.
//
// While it is kept, the file is held (FileHold), so that a scan, of this program or of another
// one on the same folder, tells the kept file of a running step from what a run that ended left.
// A kept file that could not be put back is never dropped: the user was told where it is.
class FileRestorePoint
{
    Q_DECLARE_TR_FUNCTIONS(FileRestorePoint)

public:
    // Keeps what stands at the path now; where nothing stands, or a folder, nothing is kept.
    explicit FileRestorePoint(const QString& path);
    // Drops what is kept, unless it was put back: the step stays. What could not be put back
    // stays kept.
    ~FileRestorePoint();
    FileRestorePoint(const FileRestorePoint&) = delete;
    FileRestorePoint& operator=(const FileRestorePoint&) = delete;

    // False when a file stands at the path that could not be kept; reason says why.
    bool isValid() const;

    // Puts back what stood at the path; false, with the reason, when it cannot.
    bool restore();

    // Why the last step failed, as a sentence.
    QString reason() const;

    // The path whose file the kept file at the given path holds, where a step that kept it
    // ended before it dropped it or put it back; empty when the path names no kept file.
    static QString keptFrom(const QString& path);
    // Removes the kept file at the given path where it is still the very file at the path it was
    // kept from and no running step holds it: the step ended before it replaced that file, so
    // nothing is kept that is not there. A file that cannot be told to be free of steps stays.
    // True when it was removed.
    static bool dropUnreplaced(const QString& path);

private:
    void dropKept();
    bool putBack();
    bool stillStanding() const;
    bool removeMadeFile();

    QString path_;
    // The file that a write to the path replaces, the path itself unless a link stands there.
    QString target_;
    // The link's own text, when a link stands at the path.
    QString link_;
    // The hidden name that holds the file until it is dropped or put back.
    QString kept_;
    QString reason_;
    // Holds the file from before it is kept until it is dropped or put back.
    FileHold hold_;
    bool valid_ = true;
    // Nothing stood where a write to the path lands: what stands there afterwards is the step's.
    bool nothingStood_ = false;
    // The kept file could not be put back, and the reason named it.
    bool putBackFailed_ = false;
};
