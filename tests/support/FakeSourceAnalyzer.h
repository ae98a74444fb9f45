/*
 * Stands in for a source analyzer by answering from two tables that the test fills beforehand,
 * keyed by file name without the folder. Hash and dependency requests strip the folder, write a
 * line to the log and then look in their table, so the log keeps the order of calls, even across
 * analyzers that share it.
 */
#pragma once

// A source analyzer for tests: hashes and dependencies scripted by file name, every call logged.

#include <pluginhost/ISourceAnalyzerPlugin.h>

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringList>

class FakeSourceAnalyzer : public ISourceAnalyzerPlugin
{
public:
    // Calls are logged as "<name> <call> [<file name>]" into the log, shared by several analyzers.
    FakeSourceAnalyzer(const QString& name, const QStringList& fileTypes, QStringList* log = nullptr)
        : name_(name), fileTypes_(fileTypes), log_(log ? log : &ownLog_)
    {
    }

    // A file without a scripted hash hashes as the MD5 of its contents.
    void setHash(const QString& fileName, const QString& hash) { hashes_.insert(fileName, hash); }
    // Replaces what was set for the same name. The name must come without a folder: "top.v"
    // answers for "/a/top.v" and "/b/top.v" alike, while a key with a path is never found.
    void setDependencies(const QString& fileName, const QList<FileDependencyDesc>& dependencies)
    {
        dependencies_.insert(fileName, dependencies);
    }
    const QStringList& log() const { return *log_; }

    QString getName() const override { return name_; }
    QString getVersion() const override { return QStringLiteral("1.0"); }
    QString getDescription() const override { return QString(); }
    QString getVendor() const override { return QStringLiteral("vendor.test"); }
    QString getLicence() const override { return QString(); }
    QString getLicenceHolder() const override { return QString(); }
    QWidget* getSettingsWidget() override { return nullptr; }
    PluginSettingsModel* getSettingsModel() override { return nullptr; }
    QList<ExternalProgramRequirement> getProgramRequirements() override { return {}; }

    QStringList getSupportedFileTypes() const override { return fileTypes_; }

    QString calculateHash(const QString& filename) override
    {
        const QString name = QFileInfo(filename).fileName();
        log_->append(name_ + QStringLiteral(" hash ") + name);
        // Asking contains first lets a scripted empty hash be returned as it is, instead of
        // falling back to the file.
        if (hashes_.contains(name))
        {
            return hashes_.value(name);
        }
        QFile file(filename);
        // A file that cannot be opened hashes like an empty one, and no failure is reported.
        const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        return QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Md5).toHex());
    }

    void beginAnalysis(Component const*, const QString&) override { log_->append(name_ + QStringLiteral(" begin")); }
    void endAnalysis(Component const*, const QString&) override { log_->append(name_ + QStringLiteral(" end")); }

    QList<FileDependencyDesc> getFileDependencies(Component const*, const QString&, const QString& filename) override
    {
        const QString name = QFileInfo(filename).fileName();
        log_->append(name_ + QStringLiteral(" dependencies ") + name);
        // A name without scripted dependencies gives an empty list.
        return dependencies_.value(name);
    }

private:
    QString name_;
    QStringList fileTypes_;
    QStringList ownLog_;
    // Never null: it points to the caller's list, which must outlive this object, or to ownLog_.
    QStringList* log_;
    QHash<QString, QString> hashes_;
    QHash<QString, QList<FileDependencyDesc>> dependencies_;
};
