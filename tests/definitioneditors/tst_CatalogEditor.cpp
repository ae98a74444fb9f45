/*
 * Drives the catalog tab against a TestLibrary: the tests open the editor on a catalog, edit
 * through its tree model and description field, then check signals, titles, the library and the
 * written file. init() builds a new library for each test, and cleanup() destroys the editor
 * before checking that no scripted dialog answer is left over. An answer queued by answerSaveAs()
 * must therefore be used up by a later saveAs() in the same test. open() has to come before
 * description(), because description() searches the editor that open() stored. Saved content is
 * parsed again from disk by readCatalog(), so those checks do not rest on the editor's own model.
 */
#include "catalog/CatalogFixture.h"
#include "support/SchemaCheck.h"
#include "support/ScriptedUserDialogs.h"

#include <common/NewObjectDialog.h>
#include <common/VLNVDisplayer.h>
#include <definitioneditors/CatalogEditor.h>
#include <definitioneditors/catalog/CatalogFileView.h>
#include <docmodel/definitions/CatalogReader.h>
#include <library/LibraryHandler.h>

#include <QDomDocument>
#include <QLabel>
#include <QSignalSpy>
#include <QTextEdit>
#include <QPointer>
#include <QtTest>

using namespace CatalogFixture;

namespace
{
// A file that cannot be opened gives the same empty array as an empty file.
QByteArray fileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Gives null when the text is not well-formed XML. A missing file ends up there too, because
// fileText() then returns empty text, which does not parse.
QSharedPointer<Catalog> readCatalog(const QString& path)
{
    QDomDocument document;
    return document.setContent(fileText(path)) ? CatalogReader().createCatalogFrom(document)
                                               : QSharedPointer<Catalog>();
}

// Queues the answer, so it must be called before saveAs(), which shows the dialog. The VLNV is
// captured by value because the lambda runs after this function has returned. A failing check
// inside the lambda returns from the lambda alone: the failure is recorded, but the dialog is then
// not accepted here.
void answerSaveAs(const VLNV& vlnv)
{
    ScriptedUserDialogs::current().answerDialog([vlnv](QDialog& dialog) {
        auto* objectDialog = qobject_cast<NewObjectDialog*>(&dialog);
        QVERIFY(objectDialog);
        QCOMPARE(dialog.windowTitle(), QString("Save As"));
        // The dialog has to offer the current name with the version left blank, so "all" 1.0 is
        // suggested as "all" without a version.
        QCOMPARE(objectDialog->getVLNV().getName(), QString("all"));
        QVERIFY(objectDialog->getVLNV().getVersion().isEmpty());
        objectDialog->setVLNV(vlnv);
        objectDialog->accept();
    });
}
}

// The catalog tab: a fresh copy from the start, the lock, refresh, saving, and save as.
class tst_CatalogEditor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensOnTheLibrarysCopy();
    void lockLeavesTheTreeUsable();
    void refreshSpansExpandsAndClears();
    void libraryWithoutTheCatalog();
    void saveWritesEntriesAndDescription();
    void failedSaveKeepsTheEdits();
    void validate();
    void saveAsBindsTheTreeToTheCopy();
    void saveAsFailures_data();
    void saveAsFailures();
    void helpAndOpenRequests();
    void cellLeftUnchangedLeavesTheTabUnmodified_data();
    void cellLeftUnchangedLeavesTheTabUnmodified();

private:
    CatalogEditor* open(QSharedPointer<Catalog> catalog = QSharedPointer<Catalog>());
    QTextEdit* description() const;

    // Declared before editor_, so it is destroyed after it; the editor is given this library's
    // handler and must not outlive it.
    QScopedPointer<TestLibrary> library_;
    QScopedPointer<CatalogEditor> editor_;
};

// Answers left by a test that failed midway are dropped here, so they cannot answer a dialog of
// the next test.
void tst_CatalogEditor::init()
{
    ScriptedUserDialogs::current().reset();
    library_.reset(new TestLibrary);
    QVERIFY(addDocuments(*library_));
}

// The editor goes first, while its library still exists. A count above zero means that a dialog
// the test expected was not shown.
void tst_CatalogEditor::cleanup()
{
    editor_.reset();
    QCOMPARE(ScriptedUserDialogs::current().pendingAnswers(), 0);
}

// Without an argument, opens the tab on the library's model of CATALOG. The returned pointer stays
// owned by editor_ and dangles after the next open() or cleanup(). On a second call the new editor
// is constructed before reset() deletes the old one, so both exist for a moment.
CatalogEditor* tst_CatalogEditor::open(QSharedPointer<Catalog> catalog)
{
    if (!catalog)
    {
        catalog = library_->handler()->getModel(CATALOG).dynamicCast<Catalog>();
    }
    editor_.reset(new CatalogEditor(library_->handler(), catalog, nullptr));
    return editor_.data();
}

// Takes the first QTextEdit found below the tab, so it relies on the description being that one; a
// second text edit in the tab could be returned instead.
QTextEdit* tst_CatalogEditor::description() const
{
    return editor_->findChild<QTextEdit*>();
}

void tst_CatalogEditor::opensOnTheLibrarysCopy()
{
    // These changes are made in memory and not written to the file. The empty description and tree
    // checked below show that the tab reads its own copy and does not adopt the object it is
    // handed.
    auto stale = library_->handler()->getModel(CATALOG).dynamicCast<Catalog>();
    stale->setDescription("not saved");
    stale->getComponents()->append(entry(TIMER, "timer.xml"));
    CatalogEditor* editor = open(stale);

    QCOMPARE(editor->getTitle(), QString("all (1.0) [Catalog]"));
    QCOMPARE(editor->getFlags(), unsigned(TabDocument::ProtectionSupport));
    // Equal limits leave the tab no zoom range.
    QCOMPARE(editor->getMinZoomLevel(), 100);
    QCOMPARE(editor->getMaxZoomLevel(), 100);
    QCOMPARE(editor->getIdentifyingVLNV(), CATALOG);
    QVERIFY(description()->toPlainText().isEmpty());
    QVERIFY(entries(*editor->fileModel()).isEmpty());
    QVERIFY(!editor->isModified());
    // Locked until the tab area applies its rule.
    QVERIFY(editor->fileModel()->isLocked());

    auto* displayer = editor->findChild<VLNVDisplayer*>();
    QCOMPARE(displayer->title(), QString("Catalog VLNV and location"));
    QVERIFY(!displayer->isFlat());
    // The label's place in the displayer is not assumed: one label with exactly the library's path
    // is enough.
    bool pathShown = false;
    for (QLabel* label : displayer->findChildren<QLabel*>())
    {
        pathShown = pathShown || label->text() == library_->handler()->getPath(CATALOG);
    }
    QVERIFY(pathShown);
}

void tst_CatalogEditor::lockLeavesTheTreeUsable()
{
    CatalogEditor* editor = open();
    // The tab opens locked, so it is unlocked first; otherwise the lock below would change nothing
    // and the checks would prove nothing.
    editor->setProtection(false);
    QVERIFY(!description()->isReadOnly());
    QVERIFY(!editor->fileModel()->isLocked());

    editor->setProtection(true);
    QVERIFY(editor->isProtected());
    // Read-only, not disabled: the description is still selected and copied.
    QVERIFY(description()->isEnabled());
    QVERIFY(description()->isReadOnly());
    QVERIFY(editor->fileModel()->isLocked());
    QVERIFY(editor->fileView()->isEnabled());
    QVERIFY(editor->isEnabled());
}

void tst_CatalogEditor::refreshSpansExpandsAndClears()
{
    CatalogEditor* editor = open();
    editor->setProtection(false);
    // The new row and the new text are two separate unsaved edits, and refresh() has to drop both,
    // since the saved catalog has no entries and no description.
    editor->fileModel()->onAddItem(editor->fileModel()->index(CatalogFileModel::COMPONENTS, 0));
    description()->setPlainText("edited");
    QVERIFY(editor->isModified());
    QSignalSpy refreshed(editor, &CatalogEditor::refreshed);

    editor->refresh();
    QVERIFY(!editor->isModified());
    QCOMPARE(refreshed.count(), 1);
    QVERIFY(description()->toPlainText().isEmpty());
    QVERIFY(entries(*editor->fileModel()).isEmpty());
    CatalogFileView* view = editor->fileView();
    // QTreeView forgets spanned rows and expansion when its model is reset, so both must be in
    // place again after the refresh for each category row.
    for (int row = 0; row < CatalogFileModel::CATEGORY_COUNT; ++row)
    {
        QVERIFY(view->isFirstColumnSpanned(row, QModelIndex()));
        QVERIFY(view->isExpanded(view->model()->index(row, 0)));
    }
}

void tst_CatalogEditor::libraryWithoutTheCatalog()
{
    // This VLNV is not added to the library, so there is no saved copy to open, and the tab falls
    // back on the object it is given, with its description "held".
    auto unregistered = QSharedPointer<Catalog>::create(vlnv(VLNV::CATALOG, "acme:catalogs:nowhere:1.0"));
    unregistered->setDescription("held");
    CatalogEditor* editor = open(unregistered);
    QSignalSpy errors(editor, &CatalogEditor::errorMessage);
    // The spy can be attached only after the constructor has returned, and wait() counts only
    // signals that arrive while it runs. The message must therefore come later from the event
    // loop; one second is the upper limit.
    QVERIFY(errors.wait(1000));
    QVERIFY(errors.first().first().toString().contains("acme:catalogs:nowhere:1.0"));
    QCOMPARE(description()->toPlainText(), QString("held"));

    // Lost later: the edits stay.
    open();
    editor_->setProtection(false);
    description()->setPlainText("edited");
    library_->handler()->removeObject(CATALOG);
    // Created after the removal, so the count covers refresh() alone, which reports the loss
    // before it returns.
    QSignalSpy laterErrors(editor_.data(), &CatalogEditor::errorMessage);
    editor_->refresh();
    QCOMPARE(laterErrors.count(), 1);
    QVERIFY(editor_->isModified());
    QCOMPARE(description()->toPlainText(), QString("edited"));
}

void tst_CatalogEditor::saveWritesEntriesAndDescription()
{
    CatalogEditor* editor = open();
    editor->setProtection(false);
    description()->setPlainText("Everything of acme");
    // Entries are sorted by the type of their VLNV: the timer is read back among the components,
    // the bus definition among the bus definitions. The relative path is kept as the entry's name.
    editor->fileModel()->addFile(entry(TIMER, "../../ip/timer/timer.1.0.xml"));
    editor->fileModel()->addFile(entry(TestLibrary::busDefinition("apb"), "../../buses/apb/apb.1.0.xml"));
    QSignalSpy saved(editor, &CatalogEditor::documentSaved);

    QVERIFY(editor->save());
    QVERIFY(!editor->isModified());
    QCOMPARE(saved.count(), 1);
    const QString path = library_->handler()->getPath(CATALOG);
    const QSharedPointer<Catalog> written = readCatalog(path);
    QVERIFY(written);
    QCOMPARE(written->getDescription(), QString("Everything of acme"));
    QCOMPARE(written->getComponents()->size(), 1);
    QCOMPARE(written->getComponents()->first()->getVlnv(), TIMER);
    QCOMPARE(written->getBusDefinitions()->first()->getName(), QString("../../buses/apb/apb.1.0.xml"));

    // The schema check stands last, so the content checks above do not depend on it.
    SKIP_WITHOUT_SCHEMA();
    QString report;
    QVERIFY2(SchemaCheck::validate(fileText(path), &report), qPrintable(report));
}

void tst_CatalogEditor::failedSaveKeepsTheEdits()
{
    CatalogEditor* editor = open();
    editor->setProtection(false);
    description()->setPlainText("edited");
    const QString path = library_->handler()->getPath(CATALOG);
    // A directory in the file's place makes the write fail whatever the user's permissions are,
    // unlike a read-only file, which a privileged user could still write.
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkpath(path));

    QVERIFY(!editor->save());
    QVERIFY(editor->isModified());
}

void tst_CatalogEditor::validate()
{
    CatalogEditor* editor = open();
    QVector<QString> errors;
    QVERIFY(editor->validate(errors));
    editor->setProtection(false);
    // A catalog without entries is valid; one added row that is left unfilled makes it invalid and
    // has to yield a message.
    editor->fileModel()->onAddItem(editor->fileModel()->index(CatalogFileModel::COMPONENTS, 0));
    QVERIFY(!editor->validate(errors));
    QVERIFY(!errors.isEmpty());
}

// Mended: the tree edits the copy after save as, and keeps the entries under "Unknown".
void tst_CatalogEditor::saveAsBindsTheTreeToTheCopy()
{
    CatalogEditor* editor = open();
    editor->setProtection(false);
    CatalogFileModel* model = editor->fileModel();
    model->addFile(entry(TIMER, "../../ip/timer/timer.1.0.xml"));
    // With no category index the new row goes under "Unknown", where it must still be counted
    // after save as.
    model->onAddItem(QModelIndex());
    const VLNV copyVLNV = vlnv(VLNV::CATALOG, "acme:catalogs:copy:2.0");
    answerSaveAs(copyVLNV);

    QVERIFY(editor->saveAs());
    QCOMPARE(editor->getTitle(), QString("copy (2.0) [Catalog]"));
    QCOMPARE(editor->getDocumentVLNV(), copyVLNV);
    QVERIFY(!editor->isModified());
    QCOMPARE(model->rowCount(model->index(CatalogFileModel::UNKNOWN, 0)), 1);
    QVERIFY(editor->fileView()->isExpanded(editor->fileView()->model()->index(CatalogFileModel::COMPONENTS, 0)));

    // Shows which catalog the tree edits now. The timer was added before save as and the bridge
    // after it, so the copy holds two components, while the original file still has none because
    // it was not saved in between.
    model->addFile(entry(BRIDGE, "../../ip/bridge/bridge.1.0.xml"));
    description()->setPlainText("the copy");
    QVERIFY(editor->save());
    const QSharedPointer<Catalog> copy = readCatalog(library_->handler()->getPath(copyVLNV));
    QVERIFY(copy);
    QCOMPARE(copy->getComponents()->size(), 2);
    QCOMPARE(copy->getDescription(), QString("the copy"));
    QVERIFY(readCatalog(library_->handler()->getPath(CATALOG))->getComponents()->isEmpty());
}

void tst_CatalogEditor::saveAsFailures_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("cancelled") << true;
    QTest::newRow("mended: a failed write keeps the catalog its VLNV") << false;
}

void tst_CatalogEditor::saveAsFailures()
{
    QFETCH(bool, cancel);
    CatalogEditor* editor = open();
    editor->setProtection(false);
    description()->setPlainText("edited");
    const VLNV copyVLNV = vlnv(VLNV::CATALOG, "acme:catalogs:copy:2.0");
    // A directory at the path where the copy's file belongs makes the write fail. It is made for
    // both rows, though the cancelled one does not get as far as writing.
    QVERIFY(QDir().mkpath(library_->path() + "/acme/catalogs/copy/2.0/copy.2.0.xml"));
    if (cancel)
    {
        ScriptedUserDialogs::current().answerDialog([](QDialog& dialog) { dialog.reject(); });
    }
    else
    {
        answerSaveAs(copyVLNV);
    }

    QVERIFY(!editor->saveAs());
    QCOMPARE(editor->getDocumentVLNV(), CATALOG);
    // The star marks unsaved edits: a save as that fails or is cancelled must not count as a save.
    QCOMPARE(editor->getTitle(), QString("all (1.0) [Catalog]*"));
    QVERIFY(!library_->handler()->contains(copyVLNV));
    // An ordinary save must still reach the original file, which proves that the document kept its
    // own VLNV.
    QVERIFY(editor->save());
    QCOMPARE(readCatalog(library_->handler()->getPath(CATALOG))->getDescription(), QString("edited"));
}

void tst_CatalogEditor::helpAndOpenRequests()
{
    auto catalog = library_->handler()->getModel(CATALOG).dynamicCast<Catalog>();
    catalog->getAbstractionDefinitions()->append(entry(TestLibrary::abstractionDefinition("apb.absDef"), ""));
    catalog->getCatalogs()->append(entry(OTHER_CATALOG, ""));
    catalog->getComponents()->append(entry(TIMER, ""));
    // The entries are written to the file because the tab shows the saved catalog, not changes
    // held in memory.
    QVERIFY(library_->handler()->writeModelToFile(catalog));
    CatalogEditor* editor = open();
    QSignalSpy help(editor, &CatalogEditor::helpUrlRequested);
    QSignalSpy buses(editor, &CatalogEditor::openBus);
    QSignalSpy catalogs(editor, &CatalogEditor::openCatalog);
    QSignalSpy components(editor, &CatalogEditor::openComponent);

    editor->show();
    QCOMPARE(help.count(), 1);
    QCOMPARE(help.first().first().toString(), QString("definitions/catalog.html"));

    CatalogFileView* view = editor->fileView();
    for (int category : {CatalogFileModel::CATALOGS, CatalogFileModel::ABSTRACTION_DEFINITIONS,
             CatalogFileModel::COMPONENTS})
    {
        // Indexes come from the view's own model, since the view may show another model than
        // fileModel(). The action works on the current row, so the first entry of the category is
        // made current before it is triggered.
        view->setCurrentIndex(view->model()->index(0, 1, view->model()->index(category, 0)));
        for (QAction* action : view->actions())
        {
            if (action->text() == "Open")
            {
                action->trigger();
            }
        }
    }
    QCOMPARE(catalogs.count(), 1);
    QCOMPARE(components.count(), 1);
    QCOMPARE(buses.count(), 1);
    // The catalog entry names the abstraction definition alone, yet the signal must carry the bus
    // definition first and the abstraction definition second.
    QCOMPARE(buses.first().at(0).value<VLNV>(), TestLibrary::busDefinition("apb"));
    QCOMPARE(buses.first().at(1).value<VLNV>(), TestLibrary::abstractionDefinition("apb.absDef"));
}

void tst_CatalogEditor::cellLeftUnchangedLeavesTheTabUnmodified_data()
{
    QTest::addColumn<int>("column");
    QTest::newRow("vendor, completing from the library") << int(CatalogFileModel::VENDOR);
    QTest::newRow("path") << int(CatalogFileModel::PATH);
}

// An entry's cell opened by a double click and left by Enter as it was changes nothing: the tab
// stays unmodified.
void tst_CatalogEditor::cellLeftUnchangedLeavesTheTabUnmodified()
{
    QFETCH(int, column);
    // CATALOG has no entries, so the other catalog is opened, whose first component has text in
    // both tested columns.
    CatalogEditor* editor = open(library_->handler()->getModel(OTHER_CATALOG).dynamicCast<Catalog>());
    editor->setProtection(false);
    editor->show();
    // The window must be exposed and active, or the cell editor would not become the application's
    // focus widget below.
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    editor->activateWindow();
    QTreeView* view = editor->fileView();
    view->expandAll();
    const QModelIndex components = view->model()->index(CatalogFileModel::COMPONENTS, 0);
    const QModelIndex cell = view->model()->index(0, column, components);
    const QString before = cell.data().toString();
    QVERIFY(!before.isEmpty());
    view->scrollTo(cell);
    // QAbstractItemView starts editing on a double click only for the item it last saw pressed, so
    // a plain click on the same cell comes first.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
    QPointer<QWidget> cellEditor = QApplication::focusWidget();
    QVERIFY(cellEditor && view->viewport()->isAncestorOf(cellEditor));
    QTest::keyClick(cellEditor, Qt::Key_Return);
    // The view deletes a closed editor later, through the event loop. The check therefore polls,
    // and accepts a deleted editor as well as a hidden one.
    QTRY_VERIFY(cellEditor.isNull() || !cellEditor->isVisible());
    QCOMPARE(cell.data().toString(), before);
    QVERIFY(!editor->isModified());
}

// The class with Q_OBJECT is declared in this source file, so moc's output has to be included
// after it.
QTEST_MAIN(tst_CatalogEditor)
#include "tst_CatalogEditor.moc"
