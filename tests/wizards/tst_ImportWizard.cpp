/*
 * Builds one component with two ports and three files on disk, then walks an import wizard over it
 * through pages 0, 1 and 2, with a fake importer or with none. The importer logs the text of the
 * file it was given and adds a port named after that text, so the log and the port list tell which
 * import counted. The starting component is shared by the test functions and is expected to come
 * out of each wizard as it went in. Port counts are read from the labels of the summary page, as a
 * user would see them.
 */
#include "FakeImporter.h"
#include "WizardFixtures.h"
#include "support/TestLibrary.h"

#include <common/FileSelector.h>
#include <library/LibraryHandler.h>
#include <pluginhost/PluginManager.h>
#include <wizards/ComponentWizardConclusionPage.h>
#include <wizards/ImportWizard.h>
#include <wizards/ImportWizardImportPage.h>
#include <wizards/ImportWizardIntroPage.h>

#include <QAbstractButton>
#include <QFormLayout>
#include <QLabel>
#include <QSettings>
#include <QtTest>

using namespace WizardFixtures;

// The wizard stepped page by page on a component of the test library.
class tst_ImportWizard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void pagesAndOptions();
    void finishWithoutAFileGivesTheStart();
    void lastImportAloneIsHandedBack();
    void summaryComparesWithTheStart();
    void fileNoImporterReadsIsSaidSo_data();
    void fileNoImporterReadsIsSaidSo();

private:
    static void select(ImportWizard& wizard, const QString& file);
    static QString portsSummary(ImportWizard& wizard);

    // The library and the component are built once in initTestCase() and not reset between test
    // functions: a test that changed component_ would upset the ones that run after it.
    QScopedPointer<TestLibrary> library_;
    QSharedPointer<Component> component_;
    QStringList log_;
};

void tst_ImportWizard::initTestCase()
{
    library_.reset(new TestLibrary());
    component_ = QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "acme.example", "ip", "wizard", "1.0"));
    component_->getPorts()->append(QSharedPointer<Port>::create("clk"));
    component_->getPorts()->append(QSharedPointer<Port>::create("rst"));
    addFile(*component_, "rtl", "rtl/a.v", {"verilogSource"});
    addFile(*component_, "rtl", "rtl/b.v", {"verilogSource"});
    addFile(*component_, "doc", "doc/notes.txt", {});
    QVERIFY(library_->add(component_, "wizard"));
    // The folder is known once the library has a path for the component, so the files are written
    // after add(). Their names in the file sets, such as rtl/a.v, are relative to this folder.
    const QString folder = QFileInfo(library_->handler()->getPath(component_->getVlnv())).absolutePath();
    QVERIFY(writeFile(folder + "/rtl/a.v", "alpha\n"));
    QVERIFY(writeFile(folder + "/rtl/b.v", "beta\n"));
    QVERIFY(writeFile(folder + "/doc/notes.txt", "gamma\n"));
    QSettings().setValue("FileTypes/verilogSource/Extensions", "v");
}

void tst_ImportWizard::init()
{
    // QtTest runs init() before each test function and each data row, so the log holds the imports
    // of the current test alone.
    log_.clear();
}

void tst_ImportWizard::select(ImportWizard& wizard, const QString& file)
{
    // Changing the index sets off an import by itself: two calls in lastImportAloneIsHandedBack()
    // leave two log entries.
    auto* selector = wizard.findChild<FileSelector*>();
    selector->setCurrentIndex(selector->findText(file));
}

QString tst_ImportWizard::portsSummary(ImportWizard& wizard)
{
    // Page 2 nests its form inside a grid layout; findChild() searches recursively and still
    // reaches it. Rows are found by their label, markup included, because their number depends on
    // whether the component is hardware.
    auto* form = wizard.page(2)->findChild<QFormLayout*>();
    for (int row = 0; row < form->rowCount(); ++row)
    {
        if (qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::LabelRole)->widget())->text() == "<b>Ports:</b>")
        {
            return qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::FieldRole)->widget())->text();
        }
    }
    // Without a ports row the result is empty, which equals none of the expected summaries, so the
    // comparison in the caller fails.
    return QString();
}

void tst_ImportWizard::pagesAndOptions()
{
    PluginManager plugins;
    ImportWizard wizard(component_, plugins, library_->handler(), nullptr);
    QCOMPARE(wizard.windowTitle(), QString("Import Wizard for acme.example:ip:wizard:1.0"));
    QCOMPARE(wizard.wizardStyle(), QWizard::ModernStyle);
    QVERIFY(wizard.width() <= 800 && wizard.height() <= 1000);
    QVERIFY(wizard.testOption(QWizard::NoBackButtonOnStartPage));
    QVERIFY(!wizard.testOption(QWizard::HaveFinishButtonOnEarlyPages));
    QVERIFY(!wizard.testOption(QWizard::NoCancelButton));
    QCOMPARE(wizard.pageIds(), QList<int>({0, 1, 2}));
    QVERIFY(qobject_cast<ImportWizardIntroPage*>(wizard.page(0)));
    QVERIFY(qobject_cast<ImportWizardImportPage*>(wizard.page(1)));
    QVERIFY(qobject_cast<ComponentWizardConclusionPage*>(wizard.page(2)));
    QCOMPARE(wizard.page(0)->title(), QString("Introduction"));
    QCOMPARE(wizard.page(1)->title(), QString("Import source file"));
    QVERIFY(wizard.page(1)->subTitle().contains("will be set as phantom."));
    QCOMPARE(wizard.page(2)->title(), QString("Summary"));
    QVERIFY(!wizard.page(1)->isFinalPage());
    QVERIFY(wizard.page(2)->isFinalPage());
    QCOMPARE(wizard.page(0)->nextId(), 1);
    QCOMPARE(wizard.page(1)->nextId(), 2);
    // The import page is complete before a file is chosen, so importing is optional.
    QVERIFY(wizard.page(1)->isComplete());
    QCOMPARE(wizard.getComponent()->getVlnv(), component_->getVlnv());
    // Same VLNV but another object: the wizard works on a copy, and component_ stays out of its
    // reach.
    QVERIFY(wizard.getComponent() != component_);
}

void tst_ImportWizard::finishWithoutAFileGivesTheStart()
{
    // Declared before the manager and the wizard, the importer is destroyed after both, so the
    // pointer registered below stays valid for as long as they live.
    FakeImporter importer("A", {"verilogSource"}, &log_);
    PluginManager plugins;
    plugins.registerPluginForTests(&importer);
    // Written out before the wizard exists, so that both the result and component_ can be compared
    // with the untouched state.
    const QString start = writtenXml(component_);
    ImportWizard wizard(component_, plugins, library_->handler(), nullptr);
    // A wizard that was never shown has no current page, and next() would have nowhere to go from;
    // restart() enters page 0.
    wizard.restart();
    wizard.next();
    QCOMPARE(wizard.currentId(), 1);
    wizard.next();
    QCOMPARE(wizard.currentId(), 2);
    wizard.accept();
    QCOMPARE(writtenXml(wizard.getComponent()), start);
    QCOMPARE(writtenXml(component_), start);
    QVERIFY(log_.isEmpty());
    QCOMPARE(portsSummary(wizard), QString("0 created, 0 removed, 0 modified."));
}

void tst_ImportWizard::lastImportAloneIsHandedBack()
{
    FakeImporter importer("A", {"verilogSource"}, &log_);
    PluginManager plugins;
    plugins.registerPluginForTests(&importer);
    ImportWizard wizard(component_, plugins, library_->handler(), nullptr);
    wizard.restart();
    wizard.next();
    select(wizard, "rtl/a.v");
    select(wizard, "rtl/b.v");
    wizard.next();
    wizard.accept();
    // Both choices were imported, in the order they were made, and stepping on to the summary
    // added no third import.
    QCOMPARE(log_, QStringList({"A import alpha", "A import beta"}));
    QStringList ports;
    for (const auto& port : *wizard.getComponent()->getPorts())
    {
        ports.append(port->name());
    }
    // A port from alpha is absent although that file was imported first: the second import began
    // from clk and rst again, not from the result of the first.
    QCOMPARE(ports, QStringList({"clk", "rst", "A_beta"}));
    QCOMPARE(component_->getPorts()->size(), 2);
}

void tst_ImportWizard::summaryComparesWithTheStart()
{
    FakeImporter importer("A", {"verilogSource"}, &log_);
    importer.replacePorts = true;
    PluginManager plugins;
    plugins.registerPluginForTests(&importer);
    ImportWizard wizard(component_, plugins, library_->handler(), nullptr);
    wizard.restart();
    wizard.next();
    select(wizard, "rtl/a.v");
    wizard.next();
    // The importer's one port is the created one; clk and rst, which it replaced, are the two
    // removed. A port swapped for one of another name counts on both sides and not as modified.
    QCOMPARE(portsSummary(wizard), QString("1 created, 2 removed, 0 modified."));
    // Going back imports again from the start, so the summary stays the same.
    wizard.back();
    wizard.next();
    QCOMPARE(portsSummary(wizard), QString("1 created, 2 removed, 0 modified."));
}

void tst_ImportWizard::fileNoImporterReadsIsSaidSo_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("notice");
    QTest::newRow("a type no importer reads")
        << "rtl/a.v" << "Nothing was imported from a.v: no installed importer reads files of type verilogSource.";
    QTest::newRow("no type at all")
        << "doc/notes.txt"
        << "Nothing was imported from notes.txt: it has no file type in the file sets, so no installed importer "
           "reads it.";
}

// No import plug-in ships with the program: a user who picks a file on the import page learns why
// nothing arrives. The page's subtitle is whole at the size the wizard opens with.
void tst_ImportWizard::fileNoImporterReadsIsSaidSo()
{
    QFETCH(QString, file);
    QFETCH(QString, notice);
    PluginManager plugins;
    ImportWizard wizard(component_, plugins, library_->handler(), nullptr);
    // Showing the wizard enters page 0, so restart() is not needed here. The window has to be
    // exposed before it is sent mouse and key events.
    wizard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wizard));
    QTest::mouseClick(wizard.button(QWizard::NextButton), Qt::LeftButton);
    QCOMPARE(wizard.currentId(), 1);
    QLabel* subtitle = visibleLabel(wizard, wizard.currentPage()->subTitle());
    QVERIFY(subtitle);
    QVERIFY(isWhole(*subtitle));

    auto* selector = wizard.findChild<FileSelector*>();
    selector->setFocus();
    // The file is reached with the Down key, as a user would do it. Stopping at the last entry
    // keeps a file that is not listed from looping forever; the comparison below then fails
    // instead.
    while (selector->currentText() != file && selector->currentIndex() < selector->count() - 1)
    {
        QTest::keyClick(selector, Qt::Key_Down);
    }
    QCOMPARE(selector->currentText(), file);
    QLabel* message = visibleLabel(wizard, notice);
    QVERIFY2(message, qPrintable(notice));
    QVERIFY(isWhole(*message));
}

QTEST_MAIN(tst_ImportWizard)
#include "tst_ImportWizard.moc"
