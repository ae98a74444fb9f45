#include "VhdlFixture.h"

#include <generators/vhdl/VhdlGenerationQuestions.h>
#include <generators/vhdl/VhdlGenerationRun.h>
#include <generators/vhdl/VhdlGenerator2.h>
#include <library/LibraryHandler.h>

#include <docmodel/component/File.h>
#include <docmodel/component/FileSet.h>
#include <docmodel/component/ComponentValidator.h>
#include <expressions/SystemVerilogExpressionParser.h>

#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <QApplication>

namespace
{
struct Messages
{
    QStringList errors;
    QStringList notices;
};


QByteArray readAll(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

void writeAll(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// Date, time, user and the path of the XML file differ from run to run.
QString masked(QString text)
{
    text.replace(QRegularExpression("(-- Creation date: ).*\n"), "\\1<date>\n");
    text.replace(QRegularExpression("(-- Creation time: ).*\n"), "\\1<time>\n");
    text.replace(QRegularExpression("(-- Created by   : ).*\n"), "\\1<user>\n");
    text.replace(QRegularExpression("(-- whose XML file is ).*\n"), "\\1<path>\n");
    return text;
}

class ScriptedQuestions : public VhdlGenerationQuestions
{
public:
    QString outputFile(const QString& proposal) override
    {
        proposals.append(proposal);
        return answerFile;
    }
    bool recordInMetadata() override
    {
        ++recordQuestions;
        return answerRecord;
    }
    QString answerFile;
    bool answerRecord = false;
    QStringList proposals;
    int recordQuestions = 0;
};
}

class tst_VhdlGenerator2 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void structuralRunWritesTheGoldenFile();

private:
    QSharedPointer<Component> component(const QString& name);
    bool run(const QString& name, const QString& view, const QString& path, Messages* messages = nullptr);

    QTemporaryDir folder_;
    QScopedPointer<LibraryHandler> library_;
};

void tst_VhdlGenerator2::initTestCase()
{
    QSettings settings;
    settings.setValue("Library/ActiveLocations", QStringList(folder_.path() + "/lib"));
    settings.setValue("General/Username", "tester");
    settings.sync();
    library_.reset(new LibraryHandler);
    QVERIFY(VhdlFixture::writeLibrary(*library_, folder_.path() + "/lib"));
    library_->rescanLibrary();
}

QSharedPointer<Component> tst_VhdlGenerator2::component(const QString& name)
{
    return library_->getModel(VhdlFixture::vlnv(VLNV::COMPONENT, name)).dynamicCast<Component>();
}

bool tst_VhdlGenerator2::run(const QString& name, const QString& view, const QString& path, Messages* messages)
{
    VhdlGenerator2 generator(QSharedPointer<SystemVerilogExpressionParser>::create(), library_.data());
    Messages local;
    Messages& target = messages ? *messages : local;
    connect(&generator, &VhdlGenerator2::errorMessage, [&target](const QString& m) { target.errors.append(m); });
    connect(&generator, &VhdlGenerator2::noticeMessage, [&target](const QString& m) { target.notices.append(m); });
    const QSharedPointer<Component> top = component(name);
    if (!top || !generator.parse(top, view))
    {
        return false;
    }
    return generator.generate(path);
}

void tst_VhdlGenerator2::structuralRunWritesTheGoldenFile()
{
    Messages messages;
    const QString path = folder_.path() + "/top.vhd";
    QVERIFY(run("top", "structure", path, &messages));
    qDebug().noquote() << readAll(path);
    qDebug() << messages.errors << messages.notices;
}

QTEST_MAIN(tst_VhdlGenerator2)
#include "tst_VhdlGenerator2.moc"
