#pragma once

#include <QString>

// The reasons that end the messages of failed file steps: a sentence in the system's own words
// ("Read-only file system."), as the file system gives them.
class SystemReason
{
public:
    // The system's text for an error number, as a sentence.
    static QString of(int errorNumber);

    // The text with a full stop at its end, where it has none.
    static QString sentence(const QString& text);
};
