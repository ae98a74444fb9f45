/*
 * Refuses opens that ask for an unnamed file in a folder under a rule and passes the others to the
 * system. Each object adds its rule to a shared list when built and removes it when destroyed; the
 * open function below looks the folder up there. One mutex guards the list and the counts, as
 * opens can come from several threads.
 */
#include "NoUnnamedFiles.h"

#include <QDir>
#include <QFile>
#include <QList>

#include <cerrno>
#include <cstdarg>
#include <mutex>

#include <dlfcn.h>
#include <fcntl.h>

struct NoUnnamedFiles::Rule
{
    QString folder;
    int refusals = 0;
};

namespace
{
std::mutex rulesMutex;
QList<NoUnnamedFiles::Rule*>& rules()
{
    static QList<NoUnnamedFiles::Rule*> active;
    return active;
}

bool refused(const char* folder)
{
    std::lock_guard<std::mutex> lock(rulesMutex);
    // With no rule active the path isn't decoded. Otherwise "/tmp/a/../b/" becomes "/tmp/b", the
    // form in which rules keep their folder.
    const QString cleaned = rules().isEmpty() ? QString() : QDir::cleanPath(QFile::decodeName(folder));
    for (NoUnnamedFiles::Rule* rule : rules())
    {
        if (rule->folder == cleaned)
        {
            ++rule->refusals;
            return true;
        }
    }
    return false;
}
}

NoUnnamedFiles::NoUnnamedFiles(const QString& folder):
    rule_(new Rule{QDir::cleanPath(QDir(folder).absolutePath())})
{
    std::lock_guard<std::mutex> lock(rulesMutex);
    rules().append(rule_);
}

// The rule leaves the list under the lock before it is deleted, so a concurrent open can't reach a
// freed rule.
NoUnnamedFiles::~NoUnnamedFiles()
{
    {
        std::lock_guard<std::mutex> lock(rulesMutex);
        rules().removeOne(rule_);
    }
    delete rule_;
}

int NoUnnamedFiles::refusals() const
{
    std::lock_guard<std::mutex> lock(rulesMutex);
    return rule_->refusals;
}

// A file system without unnamed files says so as the system does where it does not know them.
extern "C" int open(const char* path, int flags, ...)
{
    unsigned int mode = 0;
    // O_TMPFILE contains the O_DIRECTORY bit, so all its bits must match; a nonzero test would
    // also catch plain directory opens.
    const bool unnamed = (flags & O_TMPFILE) == O_TMPFILE;
    if ((flags & O_CREAT) != 0 || unnamed)
    {
        va_list arguments;
        va_start(arguments, flags);
        mode = va_arg(arguments, unsigned int);
        va_end(arguments);
    }
    if (unnamed && refused(path))
    {
        errno = EOPNOTSUPP;
        return -1;
    }
    using Open = int (*)(const char*, int, ...);
    // RTLD_NEXT finds the next definition after this one; calling open by name here would recurse.
    static const auto systemOpen = reinterpret_cast<Open>(::dlsym(RTLD_NEXT, "open"));
    return systemOpen(path, flags, mode);
}
