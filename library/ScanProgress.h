#pragma once

#include <QString>

#include <functional>

// How the library's long work (the scan, the integrity check) shows its progress to the user:
// the work runs in zero-interval steps while the progress is shown modally, and the user may
// cancel it. The library service declares it, so that it needs no widgets; the library dock
// shows it as a dialog.
class ScanProgress
{
public:
    virtual ~ScanProgress() = default;

    // Opens the progress over 0 to maximum; an empty title keeps the scan's own.
    virtual void open(const QString& title, int maximum, const QString& message) = 0;
    virtual bool isOpen() const = 0;
    virtual void setValue(int value) = 0;
    virtual void setMessage(const QString& message) = 0;
    // Shows the open progress modally until it is accepted or the user cancels it; cancelled is
    // called on a cancel, before the call returns.
    virtual void run(const std::function<void()>& cancelled) = 0;
    virtual void accept() = 0;
    virtual void close() = 0;
};
