#pragma once

#include <mainwindow/HelpSetup.h>

#include <QDir>
#include <QFile>
#include <QHelpEngine>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

// A copy of the built help collection in a folder of its own, configured as the program's help
// folder: each test reads its own copy, and the copy shows that the collection finds its
// compressed help beside itself wherever the folder lies.
class HelpFixture
{
public:
    // False when the build made no collection (no help generator on the machine).
    bool copyBuiltCollection()
    {
        const QDir built(QStringLiteral(CORVENA_HELP_FOLDER));
        for (const QString& name : {QStringLiteral("CorvenaHelp.qhc"), QStringLiteral("CorvenaHelp.qch")})
        {
            if (!QFile::copy(built.filePath(name), QDir(folder_.path()).filePath(name)))
            {
                return false;
            }
        }
        QSettings().setValue(QStringLiteral("Platform/HelpPath"), folder_.path());
        return true;
    }

    QString folder() const { return folder_.path(); }

    // An engine made the program's way, over the configured folder.
    QHelpEngine* engine()
    {
        if (!engine_)
        {
            engine_.reset(HelpSetup::createHelpEngine(nullptr));
        }
        return engine_.get();
    }

    ~HelpFixture() { QSettings().remove(QStringLiteral("Platform/HelpPath")); }

private:
    QTemporaryDir folder_;
    std::unique_ptr<QHelpEngine> engine_;
};

#define REQUIRE_BUILT_COLLECTION(fixture) \
    if (!(fixture).copyBuiltCollection()) \
        QSKIP("The build made no help collection (qhelpgenerator missing)")
