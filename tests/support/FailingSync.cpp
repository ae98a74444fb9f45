/*
 * Intercepts fdatasync in the test program and makes chosen calls fail. Each FailingSync object
 * keeps a Rule in one shared list for its lifetime, and the fdatasync defined here looks up the
 * descriptor's folder and goes through that list before it calls the system's function. One mutex
 * guards the list and the counters in the rules.
 */
#include "FailingSync.h"

#include <QDir>
#include <QFile>
#include <QList>

#include <cerrno>
#include <mutex>

#include <dlfcn.h>
#include <unistd.h>

struct FailingSync::Rule
{
    QString folder;
    int error;
    int passing;
    int failing;
    int failures = 0;
};

namespace
{
std::mutex rulesMutex;
QList<FailingSync::Rule*>& rules()
{
    static QList<FailingSync::Rule*> active;
    return active;
}

// The folder of the file the descriptor holds; a file without a name yet is listed in its folder
// as "#inode (deleted)".
QString folderOf(int descriptor)
{
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(descriptor);
    QByteArray target(4096, Qt::Uninitialized);
    const ssize_t length = ::readlink(link.constData(), target.data(), size_t(target.size()));
    if (length <= 0)
    {
        return QString();
    }
    const QString path = QFile::decodeName(target.left(int(length)));
    return path.left(path.lastIndexOf(QLatin1Char('/')));
}
}

FailingSync::FailingSync(const QString& folder, int error, int passing, int failing):
    rule_(new Rule{QDir::cleanPath(QDir(folder).absolutePath()), error, passing, failing})
{
    std::lock_guard<std::mutex> lock(rulesMutex);
    rules().append(rule_);
}

FailingSync::~FailingSync()
{
    {
        // The rule leaves the list under the lock before it is deleted, so a sync in another
        // thread cannot reach a freed rule.
        std::lock_guard<std::mutex> lock(rulesMutex);
        rules().removeOne(rule_);
    }
    delete rule_;
}

int FailingSync::failures() const
{
    std::lock_guard<std::mutex> lock(rulesMutex);
    return rule_->failures;
}

extern "C" int fdatasync(int descriptor)
{
    {
        std::lock_guard<std::mutex> lock(rulesMutex);
        const QString folder = rules().isEmpty() ? QString() : folderOf(descriptor);
        for (FailingSync::Rule* rule : rules())
        {
            if (rule->folder != folder)
            {
                continue;
            }
            // With passing 1 and failing 2, the first sync goes through, the next two return -1,
            // and the fourth moves on to later rules and the system. A failing of -1 is not
            // counted down, so it has no end.
            if (rule->passing > 0)
            {
                --rule->passing;
                break;
            }
            if (rule->failing != 0)
            {
                rule->failing -= rule->failing > 0 ? 1 : 0;
                ++rule->failures;
                errno = rule->error;
                return -1;
            }
        }
    }
    using Sync = int (*)(int);
    // RTLD_NEXT skips this definition, which would otherwise call itself.
    static const auto systemSync = reinterpret_cast<Sync>(::dlsym(RTLD_NEXT, "fdatasync"));
    return systemSync(descriptor);
}
