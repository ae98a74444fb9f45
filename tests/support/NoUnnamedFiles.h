#pragma once

// The unnamed files of a folder refused, as a file system without them refuses them (many FUSE
// and network file systems): a file written there has a name from its first byte on. The test
// program's own open stands in for the system's, in the program's code only; any other open
// reaches the system's as it is.

#include <QString>

class NoUnnamedFiles
{
public:
    // From now on, until the object goes, no unnamed file is made straight in the folder.
    explicit NoUnnamedFiles(const QString& folder);
    ~NoUnnamedFiles();
    NoUnnamedFiles(const NoUnnamedFiles&) = delete;
    NoUnnamedFiles& operator=(const NoUnnamedFiles&) = delete;

    // How many unnamed files were refused so far.
    int refusals() const;

    // What the system's open stand-in goes by.
    struct Rule;

private:
    Rule* rule_;
};
