/*
 * Runs the import command once to the end and once cancelled, then compares the ports of the
 * component stored in the library. The component and its source file are written once for the
 * whole class, so both rows share them and the finished row has to undo its change. The wizard is
 * driven by a function queued before the command starts, because the command does not return until
 * the dialog has ended.
 */
#include "../wizards/FakeImporter.h"
#include "../wizards/WizardFixtures.h"
#include "support/ScriptedUserDialogs.h"
#include "support/TestLibrary.h"

#include <common/FileSelector.h>
#include <common/TabDocument.h>
#include <library/LibraryHandler.h>
#include <mainwindow/DrawingBoard.h>
#include <mainwindow/MainWindow.h>
#include <pluginhost/PluginManager.h>

#include <QSettings>
#include <QTemporaryDir>
#include <QWizard>
#include <QtTest>

using namespace WizardFixtures;

// The main window's import command: the wizard runs modally on the tab's component and its
// result is written to the library.
class tst_DocumentCreator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void importWizardResultIsWritten_data();
    void importWizardResultIsWritten();

private:
    QTemporaryDir pluginFolder_;
    QScopedPointer<TestLibrary> library_;
    VLNV vlnv_{VLNV::COMPONENT, "acme.example", "ip", "imported", "1.0"};
};

void tst_DocumentCreator::initTestCase()
{
    library_.reset(new TestLibrary);
    auto component = QSharedPointer<Component>::create(vlnv_);
    component->getPorts()->append(QSharedPointer<Port>::create("clk"));
    addFile(*component, "rtl", "rtl/top.v", {"verilogSource"});
    QVERIFY(library_->add(component, "imported"));
    // The component names its file by a relative path, so the file goes beside the stored
    // document, whose folder is known once the library has added it.
    const QString folder = QFileInfo(library_->handler()->getPath(vlnv_)).absolutePath();
    QVERIFY(writeFile(folder + "/rtl/top.v", "module top;\n"));
}

void tst_DocumentCreator::init()
{
    ScriptedUserDialogs::current().reset();
    QSettings settings;
    settings.remove(QStringLiteral("Workspaces"));
    settings.setValue(QStringLiteral("Platform/PluginsPath"), QStringList{pluginFolder_.path()});
    settings.setValue(QStringLiteral("General/showExitScreen"), false);
    // Ties the extension of rtl/top.v to the file type that the fake importer is built for.
    settings.setValue(QStringLiteral("FileTypes/verilogSource/Extensions"), "v");
}

void tst_DocumentCreator::cleanup()
{
    // A dialog that did not open would leave its scripted answer pending, and is caught here.
    QCOMPARE(ScriptedUserDialogs::current().pendingAnswers(), 0);
}

void tst_DocumentCreator::importWizardResultIsWritten_data()
{
    QTest::addColumn<bool>("finish");
    QTest::addColumn<QStringList>("ports");
    QTest::newRow("finished") << true << QStringList({"clk", "A_module"});
    QTest::newRow("cancelled") << false << QStringList({"clk"});
}

void tst_DocumentCreator::importWizardResultIsWritten()
{
    QFETCH(bool, finish);
    QFETCH(QStringList, ports);
    QStringList log;
    // The log and the importer are declared before the window, so they are destroyed after it and
    // the pointer registered below stays valid for the window's whole life.
    FakeImporter importer("A", {"verilogSource"}, &log);
    MainWindow window;
    window.pluginManager().registerPluginForTests(&importer);
    // The component was added after the window's library last looked.
    window.library()->rescanLibrary();
    QVERIFY(window.library()->contains(vlnv_));
    window.openComponent(vlnv_);
    auto* tab = qobject_cast<TabDocument*>(window.drawingBoard()->currentWidget());
    QVERIFY(tab);
    tab->setProtection(false);

    ScriptedUserDialogs::current().answerDialog([finish](QDialog& dialog) {
        auto& wizard = static_cast<QWizard&>(dialog);
        // restart() enters the start page, which gives next() a page to move on from.
        wizard.restart();
        wizard.next();
        auto* selector = wizard.findChild<FileSelector*>();
        selector->setCurrentIndex(selector->findText("rtl/top.v"));
        wizard.next();
        // The importer has run by now in both rows, as the log check below confirms, so rejecting
        // has to discard a port that was already imported.
        finish ? wizard.accept() : wizard.reject();
    });
    window.onRunImportWizard();

    QCOMPARE(ScriptedUserDialogs::current().requests().last().dialogClass, QString("ImportWizard"));
    QCOMPARE(log, QStringList({"A import module"}));
    const auto stored = window.library()->getModel(vlnv_).dynamicCast<Component>();
    QVERIFY(stored);
    QStringList names;
    for (const auto& port : *stored->getPorts())
    {
        names.append(port->name());
    }
    QCOMPARE(names, ports);
    // The comparison above has shown that "A_module" is the last port, so removing the last one
    // leaves just "clk".
    if (finish)
    {
        // Put the library back for the next row.
        stored->getPorts()->removeLast();
        QVERIFY(window.library()->writeModelToFile(stored));
    }
}

QTEST_MAIN(tst_DocumentCreator)
#include "tst_DocumentCreator.moc"
