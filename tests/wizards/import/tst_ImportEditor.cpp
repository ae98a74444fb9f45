/*
 * Drives the import editor through its widgets and signals, with fake importers plugged in.
 * initTestCase builds one component, adds it to the test library and writes the one source file
 * that gets imported; the tests share both. init clears the log, the scripted dialogs and the file
 * type settings, so that a test does not inherit them from the one before. A test then makes an
 * editor, calls initializeFileSelection to fill the selector, picks a file or presses buttons
 * found by their text, and judges the outcome by signals, log and dialog requests.
 */
#include "../FakeImporter.h"
#include "../WizardFixtures.h"
#include "support/ScriptedUserDialogs.h"
#include "support/TestLibrary.h"

#include <common/FileSelector.h>
#include <docmodel/component/ComponentInstantiation.h>
#include <expressions/ComponentParameterFinder.h>
#include <expressions/ExpressionFormatter.h>
#include <library/LibraryHandler.h>
#include <pluginhost/PluginManager.h>
#include <wizards/import/ImportEditor.h>

#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

using namespace WizardFixtures;

// The editor on a component of the test library: which files it offers, what a refresh hands
// on, and the file opened for editing.
class tst_ImportEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void suffixFilters_data();
    void suffixFilters();
    void fileSetReferencedOnceAfterRefreshes();
    void refreshStartsAgainFromTheBase();
    void editFileOpensTheSelectedFile();

private:
    QScopedPointer<ImportEditor> makeEditor(const PluginManager& plugins);
    QStringList offeredFiles(ImportEditor& editor) const;
    void select(ImportEditor& editor, const QString& file) const;
    static QPushButton* button(ImportEditor& editor, const QString& text);

    QScopedPointer<TestLibrary> library_;
    // Shared by the tests and not replaced after initTestCase, so an import that wrote into it
    // would show up in later tests.
    QSharedPointer<Component> component_;
    QStringList log_;
};

void tst_ImportEditor::initTestCase()
{
    library_.reset(new TestLibrary());
    component_ = QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "acme.example", "ip", "importer", "1.0"));
    component_->getPorts()->append(QSharedPointer<Port>::create("clk"));
    addFile(*component_, "rtl", "rtl/top.v", {"verilogSource"});
    addFile(*component_, "rtl", "rtl/pkg.sv", {"systemVerilogSource"});
    addFile(*component_, "rtl", "rtl/a.vhd", {"vhdlSource"});
    addFile(*component_, "doc", "doc/notes.txt", {"text"});
    // One instantiation starts with a reference to doc and the other with none, so a test can tell
    // adding rtl from replacing the list.
    auto instantiation = QSharedPointer<ComponentInstantiation>::create("rtl_inst");
    instantiation->getFileSetReferences()->append("doc");
    component_->getComponentInstantiations()->append(instantiation);
    component_->getComponentInstantiations()->append(QSharedPointer<ComponentInstantiation>::create("sim_inst"));
    QVERIFY(library_->add(component_, "importer"));
    const QString folder = QFileInfo(library_->handler()->getPath(component_->getVlnv())).absolutePath();
    // Of the four files listed above only this one is written here; the selector offers the others
    // by their names in the file sets.
    QVERIFY(writeFile(folder + "/rtl/top.v", "module top;\nendmodule\n"));
}

void tst_ImportEditor::init()
{
    log_.clear();
    ScriptedUserDialogs::current().reset();
    // QSettings outlives a test, so a suffix list left by one would narrow the files offered in
    // the next.
    QSettings settings;
    settings.remove("FileTypes");
}

QScopedPointer<ImportEditor> tst_ImportEditor::makeEditor(const PluginManager& plugins)
{
    auto finder = QSharedPointer<ComponentParameterFinder>::create(component_);
    return QScopedPointer<ImportEditor>(new ImportEditor(component_, library_->handler(), plugins, finder,
        QSharedPointer<ExpressionFormatter>::create(finder)));
}

QStringList tst_ImportEditor::offeredFiles(ImportEditor& editor) const
{
    auto* selector = editor.findChild<FileSelector*>();
    QStringList files;
    for (int i = 0; i < selector->count(); ++i)
    {
        files.append(selector->itemText(i));
    }
    return files;
}

void tst_ImportEditor::select(ImportEditor& editor, const QString& file) const
{
    auto* selector = editor.findChild<FileSelector*>();
    selector->setCurrentIndex(selector->findText(file));
}

// Searches the editor's buttons for the shown text and gives null if none has it; the callers use
// the result unchecked, so the text must match exactly.
QPushButton* tst_ImportEditor::button(ImportEditor& editor, const QString& text)
{
    for (QPushButton* candidate : editor.findChildren<QPushButton*>())
    {
        if (candidate->text() == text)
        {
            return candidate;
        }
    }
    return nullptr;
}

void tst_ImportEditor::suffixFilters_data()
{
    QTest::addColumn<QStringList>("importerTypes");
    QTest::addColumn<QStringList>("files");
    QTest::newRow("no importer: every file")
        << QStringList() << QStringList({"", "rtl/top.v", "rtl/pkg.sv", "rtl/a.vhd", "doc/notes.txt"});
    // v;;sv counts as the two suffixes v and sv, and vhdlSource has no setting, so a.vhd and
    // notes.txt drop out while the blank first item stays.
    QTest::newRow("empty parts skipped, missing setting adds nothing")
        << QStringList({"verilogSource", "vhdlSource"}) << QStringList({"", "rtl/top.v", "rtl/pkg.sv"});
}

void tst_ImportEditor::suffixFilters()
{
    QFETCH(QStringList, importerTypes);
    QFETCH(QStringList, files);
    QSettings().setValue("FileTypes/verilogSource/Extensions", "v;;sv");
    FakeImporter importer("A", importerTypes, &log_);
    PluginManager plugins;
    if (!importerTypes.isEmpty())
    {
        plugins.registerPluginForTests(&importer);
    }
    auto editor = makeEditor(plugins);
    QSignalSpy changed(editor.data(), &ImportEditor::componentChanged);
    QVERIFY(changed.isEmpty());
    editor->initializeFileSelection();
    QCOMPARE(offeredFiles(*editor), files);
    QCOMPARE(changed.count(), 1);
}

void tst_ImportEditor::fileSetReferencedOnceAfterRefreshes()
{
    QSettings().setValue("FileTypes/verilogSource/Extensions", "v");
    FakeImporter importer("A", {"verilogSource"}, &log_);
    PluginManager plugins;
    plugins.registerPluginForTests(&importer);
    auto editor = makeEditor(plugins);
    QStringList order;
    QSharedPointer<Component> last;
    connect(editor.data(), &ImportEditor::componentChanged, [&](QSharedPointer<Component> component) {
        order.append("component");
        last = component;
    });
    connect(editor.data(), &ImportEditor::contentChanged, [&] { order.append("content"); });

    editor->initializeFileSelection();
    QCOMPARE(order, QStringList({"component", "content"}));
    select(*editor, "rtl/top.v");
    QPushButton* refresh = button(*editor, "Refresh");
    refresh->click();
    refresh->click();

    // Four rounds of component then content: the filling, the selection and two refreshes. The
    // first has no file to import, which leaves three log entries.
    QCOMPARE(order.size(), 8);
    QCOMPARE(order.count("component"), 4);
    QCOMPARE(order.last(), QString("content"));
    QCOMPARE(log_.size(), 3);
    // Three imports add rtl once, behind the doc that was there before.
    QCOMPARE(*last->getComponentInstantiations()->at(0)->getFileSetReferences(), QStringList({"doc", "rtl"}));
    QCOMPARE(*last->getComponentInstantiations()->at(1)->getFileSetReferences(), QStringList({"rtl"}));
    QCOMPARE(component_->getComponentInstantiations()->at(1)->getFileSetReferences()->size(), 0);
    // clk and the one port of the last import: each import starts from the base, otherwise three
    // imports would have left four ports.
    QCOMPARE(last->getPorts()->size(), 2);
    QCOMPARE(component_->getPorts()->size(), 1);
}

void tst_ImportEditor::refreshStartsAgainFromTheBase()
{
    // init has removed the suffix settings, so this importer brings no filter and rtl/top.v can
    // still be picked.
    FakeImporter importer("A", {"verilogSource"}, &log_);
    importer.warning = "W1";
    PluginManager plugins;
    plugins.registerPluginForTests(&importer);
    auto editor = makeEditor(plugins);
    QSharedPointer<Component> last;
    connect(editor.data(), &ImportEditor::componentChanged, [&](QSharedPointer<Component> c) { last = c; });
    editor->initializeFileSelection();
    select(*editor, "rtl/top.v");
    QCOMPARE(editor->findChild<QTabWidget*>()->count(), 1);
    bool warned = false;
    for (QLabel* label : editor->findChildren<QLabel*>())
    {
        warned = warned || label->text() == "W1";
    }
    QVERIFY(warned);

    // An edit made in the ports table lands in the component handed on, until the next refresh.
    const QSharedPointer<Component> edited = last;
    edited->getPorts()->first()->setDirection(DirectionTypes::OUT);
    button(*editor, "Refresh")->click();
    // edited keeps the earlier component alive, so a different pointer does mean a new object; its
    // direction is back to in.
    QVERIFY(last != edited);
    QCOMPARE(last->getPorts()->first()->getDirection(), DirectionTypes::IN);
}

void tst_ImportEditor::editFileOpensTheSelectedFile()
{
    PluginManager plugins;
    auto editor = makeEditor(plugins);
    editor->initializeFileSelection();
    QPushButton* edit = button(*editor, "Edit file");
    ScriptedUserDialogs& dialogs = ScriptedUserDialogs::current();
    // With the blank item selected there is no file, so the click requests nothing.
    edit->click();
    QVERIFY(dialogs.requests().isEmpty());

    select(*editor, "rtl/top.v");
    dialogs.answerPath(QString());
    edit->click();
    QCOMPARE(dialogs.requests().size(), 1);
    QCOMPARE(dialogs.requests().first().kind, ScriptedUserDialogs::Url);
    const QString folder = QFileInfo(library_->handler()->getPath(component_->getVlnv())).absolutePath();
    // The path in the file set is relative to the folder of the component's own file, and the
    // request carries the joined path as a local file URL.
    QCOMPARE(dialogs.requests().first().url, QUrl::fromLocalFile(folder + "/rtl/top.v"));
}

QTEST_MAIN(tst_ImportEditor)
#include "tst_ImportEditor.moc"
