/*
 * Runs the bus definition editor against a test library and checks the lock, its edits,
 * validation, refresh and saving. The init slot puts a draft bus and abstraction into a new
 * library, open() fetches the documents by VLNV and builds the editor on them, and the tests then
 * work on its child widgets or send real clicks and keys. Results are mostly read back from the
 * written files, so they do not depend on the objects the editor holds. Dialogs are answered by
 * scripts queued before the call that opens them, and the cleanup slot fails a test that leaves an
 * answer unused.
 */
#include "busdefinition/SignalFixture.h"
#include "support/SchemaCheck.h"
#include "support/ScriptedUserDialogs.h"
#include "support/TestLibrary.h"
#include "support/XmlLeaves.h"
#include "support/XmlTexts.h"

#include <common/ListManager.h>
#include <common/ListManagerModel.h>
#include <common/NewObjectDialog.h>
#include <definitioneditors/BusDefinitionEditor.h>
#include <definitioneditors/busdefinition/AbsDefGroup.h>
#include <definitioneditors/busdefinition/BusDefGroup.h>
#include <definitioneditors/busdefinition/BusPortsModel.h>
#include <definitioneditors/busdefinition/BusPortsView.h>
#include <docmodel/definitions/AbstractionDefinitionReader.h>
#include <docmodel/definitions/BusDefinitionReader.h>
#include <docmodel/definitions/PortAbstraction.h>
#include <library/LibraryHandler.h>

#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QValidator>
#include <QDomDocument>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QSplitter>
#include <QtTest>

// Lets the enum travel in a QVariant, the form in which QSignalSpy keeps signal arguments; init()
// registers it at run time as well.
Q_DECLARE_METATYPE(General::InterfaceMode)

namespace
{
const VLNV BUS(VLNV::BUSDEFINITION, "acme", "buses", "demo", "draft");
const VLNV ABSTRACTION(VLNV::ABSTRACTIONDEFINITION, "acme", "buses", "demo.absDef", "draft");
const VLNV RELEASED_BUS(VLNV::BUSDEFINITION, "acme", "buses", "demo", "1.0");
const VLNV RELEASED_ABSTRACTION(VLNV::ABSTRACTIONDEFINITION, "acme", "buses", "demo.absDef", "1.0");

// An unreadable file gives an empty array, which is no XML document, so readFile() ends in a null
// pointer that the tests check for.
QByteArray fileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

template <typename DocumentType, typename Reader, typename Read>
QSharedPointer<DocumentType> readFile(const QString& path, Read read)
{
    QDomDocument document;
    if (!document.setContent(fileText(path)))
    {
        return QSharedPointer<DocumentType>();
    }
    // Read is a pointer to a member function of Reader, called here on a temporary reader. Its
    // type is deduced from the argument, while the document and reader types are named by the
    // caller.
    return (Reader().*read)(document);
}

// Finds a box by its exact label, so a label changed in the editor has to be changed in the tests
// too. Gives null when no label matches.
QCheckBox* checkBox(QWidget* parent, const QString& text)
{
    for (QCheckBox* box : parent->findChildren<QCheckBox*>())
    {
        if (box->text() == text)
        {
            return box;
        }
    }
    return nullptr;
}

// Answers the next save-as dialog with a VLNV, noting what it was pre-filled with.
void answerSaveAs(const VLNV& vlnv, VLNV* proposal = nullptr)
{
    // The script runs only when the dialog opens, after this function has returned. The VLNV is
    // therefore captured by value, and the variable behind proposal has to live until saveAs() is
    // done.
    ScriptedUserDialogs::current().answerDialog([vlnv, proposal](QDialog& dialog) {
        auto* objectDialog = qobject_cast<NewObjectDialog*>(&dialog);
        QVERIFY(objectDialog);
        QCOMPARE(dialog.windowTitle(), QString("Save As"));
        // The pre-filled VLNV must be read before setVLNV() overwrites it.
        if (proposal)
        {
            *proposal = objectDialog->getVLNV();
        }
        objectDialog->setVLNV(vlnv);
        objectDialog->accept();
    });
}

void cancelSaveAs()
{
    ScriptedUserDialogs::current().answerDialog([](QDialog& dialog) { dialog.reject(); });
}

// Focus and key events need an active window, and clicks at cell positions need the table laid out
// at a known size, so tests that use the mouse or keyboard call this first.
void showActive(QWidget* widget)
{
    widget->resize(1000, 700);
    widget->show();
    QApplication::setActiveWindow(widget);
    // A failure returns from this helper only: the test is marked as failed, but its remaining
    // lines still run.
    QVERIFY(QTest::qWaitForWindowActive(widget));
}

// Opens the context menu of the view at the position as the user does.
QMenu* openContextMenu(QAbstractItemView* view, const QPoint& position)
{
    // The event carries the position twice, in viewport and in screen coordinates. sendEvent()
    // returns when the handler does, so the menu has to be opened without blocking to be found as
    // the active popup below; with no menu the result is null.
    QContextMenuEvent event(QContextMenuEvent::Mouse, position, view->viewport()->mapToGlobal(position));
    QApplication::sendEvent(view->viewport(), &event);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}
}

// The bus definition tab: the lock, the two parts and what their edits do to the documents,
// validation and saving of the enabled parts, refresh, and the four ways of saving as.
class tst_BusDefinitionEditor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void lockAndParts_data();
    void lockAndParts();
    void editsReachTheBusDefinition();
    void countsTakeDigits();
    void lockedSignalTableChangesNothing();
    void focusLeavingACountReportsOnlyChanges_data();
    void focusLeavingACountReportsOnlyChanges();
    void cellLeftUnchangedLeavesTheTabUnmodified_data();
    void cellLeftUnchangedLeavesTheTabUnmodified();
    void shiftReturnAddsASignal_data();
    void shiftReturnAddsASignal();
    void saveWritesBothDocuments();
    void saveKeepsTheWordsOfTheFlags_data();
    void saveKeepsTheWordsOfTheFlags();
    void failedSaveKeepsTheEdits();
    void validate_data();
    void validate();
    void sampleAbstractionValidatesOverItsOwnParameters_data();
    void sampleAbstractionValidatesOverItsOwnParameters();
    void refreshDropsEdits();
    void refreshKeepsWhatTheLibraryLost();
    void partsHandedInLater();
    void helpAndSignals();

    void saveAs_data();
    void saveAs();

private:
    BusDefinitionEditor* open(const VLNV& busVLNV, const VLNV& absVLNV, bool disableBusDef = false);
    QString libraryFile(const QString& relative) const;

    // The order of the two members matters: they are destroyed in reverse, so the editor goes
    // before the library whose handler it uses.
    QScopedPointer<TestLibrary> library_;
    QScopedPointer<BusDefinitionEditor> editor_;
};

// Runs before every test and every data row, so each starts with no scripted answers and a library
// in which the draft pair is unedited.
void tst_BusDefinitionEditor::init()
{
    qRegisterMetaType<General::InterfaceMode>();
    ScriptedUserDialogs::current().reset();
    library_.reset(new TestLibrary);
    QVERIFY(library_->add(SignalFixture::bus(BUS)));
    QVERIFY(library_->add(SignalFixture::abstraction(ABSTRACTION)));
}

void tst_BusDefinitionEditor::cleanup()
{
    // The editor has to go before the next init() replaces the library it works on.
    editor_.reset();
    // An answer still pending means that a dialog the test expected never opened.
    QCOMPARE(ScriptedUserDialogs::current().pendingAnswers(), 0);
}

// An invalid VLNV becomes a null document, which is how the tests build an editor with one part
// only. The member keeps ownership; the returned pointer is valid until the next open() or
// cleanup().
BusDefinitionEditor* tst_BusDefinitionEditor::open(const VLNV& busVLNV, const VLNV& absVLNV, bool disableBusDef)
{
    LibraryHandler* handler = library_->handler();
    const auto bus = busVLNV.isValid() ? handler->getModel(busVLNV).dynamicCast<BusDefinition>()
                                       : QSharedPointer<BusDefinition>();
    const auto abstraction = absVLNV.isValid() ? handler->getModel(absVLNV).dynamicCast<AbstractionDefinition>()
                                               : QSharedPointer<AbstractionDefinition>();
    editor_.reset(new BusDefinitionEditor(nullptr, handler, bus, abstraction, disableBusDef));
    return editor_.data();
}

QString tst_BusDefinitionEditor::libraryFile(const QString& relative) const
{
    return library_->path() + "/" + relative;
}

void tst_BusDefinitionEditor::lockAndParts_data()
{
    QTest::addColumn<QString>("bus");
    QTest::addColumn<QString>("abstraction");
    QTest::addColumn<bool>("disableBusDef");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("busPart");
    QTest::addColumn<bool>("absPart");
    QTest::addColumn<QString>("title");

    QTest::newRow("a draft opens editable, named after the abstraction") << BUS.toString() << ABSTRACTION.toString()
        << false << false << true << true << "demo.absDef (draft) [Bus Definition]";
    // This pair is not added by init(); it has to come with the test library itself.
    QTest::newRow("a release opens locked") << "acme:buses:apb:1.0" << "acme:buses:apb.absDef:1.0" << false << true
        << true << true << "apb.absDef (1.0) [Bus Definition]";
    QTest::newRow("bus alone") << BUS.toString() << "" << false << false << true << false
                               << "demo (draft) [Bus Definition]";
    QTest::newRow("bus part switched off") << BUS.toString() << ABSTRACTION.toString() << true << false << false
                                           << true << "demo.absDef (draft) [Bus Definition]";
    // The abstraction is a draft, yet the tab opens locked because there is no bus definition.
    QTest::newRow("no bus definition: locked, upper part off") << "" << ABSTRACTION.toString() << false << true
        << false << true << "demo.absDef (draft) [Bus Definition]";
}

void tst_BusDefinitionEditor::lockAndParts()
{
    QFETCH(QString, bus);
    QFETCH(QString, abstraction);
    QFETCH(bool, disableBusDef);
    QFETCH(bool, locked);
    BusDefinitionEditor* editor = open(VLNV(VLNV::BUSDEFINITION, bus, ":"),
        VLNV(VLNV::ABSTRACTIONDEFINITION, abstraction, ":"), disableBusDef);

    QCOMPARE(editor->getFlags(), unsigned(TabDocument::ProtectionSupport));
    QCOMPARE(editor->getMinZoomLevel(), 100);
    QCOMPARE(editor->getMaxZoomLevel(), 100);
    QCOMPARE(editor->isProtected(), locked);
    // Locked, the tab is read as ever; only its edits stop.
    QVERIFY(editor->isEnabled());
    QCOMPARE(editor->findChild<BusPortsView*>()->isEditingLocked(), locked);
    QCOMPARE(editor->findChild<BusDefGroup*>()->findChild<QPlainTextEdit*>()->isReadOnly(), locked);
    // Asks whether the part would be enabled if the editor were, which separates the part's own
    // switch from the state of the widgets around it.
    QTEST(editor->findChild<BusDefGroup*>()->isEnabledTo(editor), "busPart");
    QTEST(editor->findChild<AbsDefGroup*>()->isEnabledTo(editor), "absPart");
    QTEST(editor->getTitle(), "title");
    QCOMPARE(editor->getIdentifyingVLNV(), editor->getDocumentVLNV());
    QVERIFY(!editor->isModified());

    // Unlocking is tried on every row, including those that opened unlocked: the table and the
    // description must take edits afterwards, and the editor must remember that it was unlocked.
    editor->setProtection(false);
    QVERIFY(!editor->findChild<BusPortsView*>()->isEditingLocked());
    QVERIFY(!editor->findChild<BusDefGroup*>()->findChild<QPlainTextEdit*>()->isReadOnly());
    QVERIFY(editor->hasBeenUnlocked());

    QSplitter* splitter = editor->findChild<QSplitter*>();
    QCOMPARE(splitter->orientation(), Qt::Vertical);
    QCOMPARE(splitter->widget(0), editor->findChild<BusDefGroup*>());
    QCOMPARE(splitter->handleWidth(), 10);
}

void tst_BusDefinitionEditor::editsReachTheBusDefinition()
{
    BusDefinitionEditor* editor = open(BUS, VLNV());
    auto* group = editor->findChild<BusDefGroup*>();
    QCOMPARE(group->title(), QString("General (Bus Definition)"));
    QSignalSpy changed(editor, &BusDefinitionEditor::contentChanged);

    checkBox(group, "Allow direct master-slave connection")->setChecked(false);
    checkBox(group, "Support broadcast")->setChecked(true);
    checkBox(group, "Addressable bus")->setChecked(false);
    // The maximum masters line comes first and the maximum slaves line second, as the values read
    // back from the file confirm.
    const QList<QLineEdit*> counts = group->findChildren<QLineEdit*>();
    counts.at(0)->setText("4");
    // setText() does not send editingFinished, which a line edit sends on Return or when it loses
    // the focus, so the test sends it by hand.
    emit counts.at(0)->editingFinished();
    counts.at(1)->setText("");
    emit counts.at(1)->editingFinished();
    ListManagerModel* names = group->findChild<ListManager*>()->model();
    names->setItems({"a", "b", "x"});
    // Renaming x to a creates a duplicate. The list goes on showing a, b, a, while the saved
    // document gets each group name once: a, b.
    names->setData(names->index(2), "a");
    group->findChild<QPlainTextEdit*>()->setPlainText("A bus of demos");

    QVERIFY(editor->isModified());
    // The slaves count was empty already: finishing it unchanged is no change.
    QCOMPARE(changed.count(), 6);
    QVERIFY(editor->save());
    // Parses the file again instead of asking the library for its object, so the checks below see
    // what was really written.
    const auto saved = readFile<BusDefinition, BusDefinitionReader>(library_->handler()->getPath(BUS),
        &BusDefinitionReader::createBusDefinitionFrom);
    QVERIFY(saved);
    QVERIFY(!saved->getDirectConnection());
    QVERIFY(saved->getBroadcast().toBool());
    QVERIFY(!saved->getIsAddressable());
    QCOMPARE(saved->getMaxMasters(), QString("4"));
    QVERIFY(saved->getMaxSlaves().isEmpty());
    QCOMPARE(saved->getSystemGroupNames(), QStringList({"a", "b"}));
    QCOMPARE(names->items(), QStringList({"a", "b", "a"}));
    QCOMPARE(saved->getDescription(), QString("A bus of demos"));
}

void tst_BusDefinitionEditor::countsTakeDigits()
{
    BusDefinitionEditor* editor = open(BUS, ABSTRACTION);
    const QList<QLineEdit*> counts =
        editor->findChild<BusDefGroup*>()->findChildren<QLineEdit*>();
    QCOMPARE(counts.size(), 2);
    for (QLineEdit* count : counts)
    {
        QCOMPARE(count->placeholderText(), QString("unbound"));
        QString text("12a");
        int position = 0;
        // Invalid, as opposed to Intermediate, means that no further typing could mend the text,
        // so the line edit refuses the letter outright. The text is passed by reference and
        // therefore needs a variable.
        QCOMPARE(count->validator()->validate(text, position), QValidator::Invalid);
        text = "120";
        QCOMPARE(count->validator()->validate(text, position), QValidator::Acceptable);
    }
}

// Locked, the signal table's menu offers copying and exporting only; what it offers besides, its
// keys and its clicks leave the document as it was, byte for byte.
void tst_BusDefinitionEditor::lockedSignalTableChangesNothing()
{
    QVERIFY(library_->add(SignalFixture::bus(RELEASED_BUS)));
    QVERIFY(library_->add(SignalFixture::abstraction(RELEASED_ABSTRACTION)));
    const QString absPath = library_->handler()->getPath(RELEASED_ABSTRACTION);
    // Taken before the editor exists, so that a change made by merely opening the document would
    // show up too.
    const QByteArray before = fileText(absPath);
    BusDefinitionEditor* editor = open(RELEASED_BUS, RELEASED_ABSTRACTION);
    QVERIFY(editor->isProtected());
    showActive(editor);
    auto* view = editor->findChild<BusPortsView*>();
    const QPoint onCell = view->visualRect(view->model()->index(0, 0)).center();
    // With a cell selected, removing, clearing and pasting have something to act on; a disabled
    // entry is then due to the lock and not to an empty selection.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, onCell);
    QVERIFY(!view->selectionModel()->selectedIndexes().isEmpty());

    QMenu* menu = openContextMenu(view, onCell);
    QVERIFY(menu);
    QStringList offered;
    for (QAction* action : menu->actions())
    {
        if (!action->isSeparator() && action->isEnabled())
        {
            offered << action->text();
        }
    }
    QCOMPARE(offered, QStringList({"Copy", "Export csv-file"}));
    // The entries are clicked although they are disabled, to show that a click triggers nothing
    // either.
    for (const char* entry : {"Add signal options", "Add row", "Remove row", "Clear", "Paste", "Import csv-file"})
    {
        for (QAction* action : menu->actions())
        {
            if (action->text() == entry)
            {
                QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
            }
        }
    }
    // An open popup would catch the keys and clicks that follow, so it is closed before they are
    // sent to the table.
    if (QApplication::activePopupWidget())
    {
        QApplication::activePopupWidget()->close();
    }
    view->setFocus();
    // Tab-separated text gives the paste key something to insert, so a paste that got past the
    // lock would alter the table.
    QApplication::clipboard()->setText("PASTED\tslave");
    for (const QKeySequence& keys : {QKeySequence(Qt::SHIFT | Qt::Key_Return), QKeySequence(Qt::SHIFT | Qt::Key_Enter),
             QKeySequence(QKeySequence::Paste), QKeySequence(Qt::Key_Delete), QKeySequence(Qt::SHIFT | Qt::Key_Delete)})
    {
        QTest::keySequence(view, keys);
    }
    // The spot lies 5 pixels in from the lower left corner of the viewport, below the rows as long
    // as the window is tall enough for them.
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, view->viewport()->height() - 5));

    QVERIFY(!editor->isModified());
    QVector<QString> errors;
    // The verdict is of no interest here. Validating and saving are run because neither may alter
    // the file, whose bytes are compared afterwards.
    editor->validate(errors);
    QVERIFY(editor->save());
    QCOMPARE(fileText(absPath), before);
}

void tst_BusDefinitionEditor::focusLeavingACountReportsOnlyChanges_data()
{
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("modified");

    QTest::newRow("locked, the count takes the first focus and loses it") << true << "" << false;
    QTest::newRow("unlocked, left as it was") << false << "" << false;
    QTest::newRow("unlocked, a new count") << false << "4" << true;
}

// The maximum masters line takes the first focus of a shown tab; one click elsewhere takes it
// away again.
void tst_BusDefinitionEditor::focusLeavingACountReportsOnlyChanges()
{
    QFETCH(bool, locked);
    QFETCH(QString, typed);
    QVERIFY(library_->add(SignalFixture::bus(RELEASED_BUS)));
    QVERIFY(library_->add(SignalFixture::abstraction(RELEASED_ABSTRACTION)));
    BusDefinitionEditor* editor = open(RELEASED_BUS, RELEASED_ABSTRACTION);
    // The released pair opens locked, so the unlocked rows lift the protection here.
    editor->setProtection(locked);
    showActive(editor);
    QLineEdit* masters = editor->findChild<BusDefGroup*>()->findChildren<QLineEdit*>().first();
    // When locked, the line must get the focus simply by the tab being shown; when unlocked, a
    // click puts it there.
    if (!locked)
    {
        QTest::mouseClick(masters, Qt::LeftButton);
    }
    QTRY_VERIFY(masters->hasFocus());
    QTest::keyClicks(masters, typed);

    auto* view = editor->findChild<BusPortsView*>();
    // Clicking a cell moves the focus out of the line. A line edit may then send editingFinished
    // although nothing was typed, so the tab has to compare the text with the stored count before
    // it counts as modified.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
        view->visualRect(view->model()->index(0, 0)).center());
    QVERIFY(!masters->hasFocus());
    QTEST(editor->isModified(), "modified");
}

void tst_BusDefinitionEditor::cellLeftUnchangedLeavesTheTabUnmodified_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("modified");

    QTest::newRow("name, Enter") << int(BusPortsModel::NAME) << true << "" << false;
    QTest::newRow("name, another cell clicked") << int(BusPortsModel::NAME) << false << "" << false;
    QTest::newRow("width, Enter") << int(BusPortsModel::WIDTH) << true << "" << false;
    QTest::newRow("description, another cell clicked") << int(BusPortsModel::DESCRIPTION) << false << "" << false;
    QTest::newRow("mode's choice, another cell clicked") << int(BusPortsModel::MODE) << false << "" << false;
    QTest::newRow("name, a new one typed") << int(BusPortsModel::NAME) << true << "_b" << true;
}

// A signal's cell opened by a double click and left as it was, by Enter or by a click on another
// cell, changes nothing: the tab stays unmodified, so closing it asks nothing.
void tst_BusDefinitionEditor::cellLeftUnchangedLeavesTheTabUnmodified()
{
    QFETCH(int, column);
    QFETCH(bool, byEnter);
    QFETCH(QString, typed);
    BusDefinitionEditor* editor = open(BUS, ABSTRACTION);
    QVERIFY(!editor->isProtected());
    showActive(editor);
    auto* view = editor->findChild<BusPortsView*>();
    const QModelIndex cell = view->model()->index(0, column);
    view->scrollTo(cell);
    // The single click makes the cell current first; the double click then opens its field.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(cell).center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(cell).center());
    QWidget* field = QApplication::focusWidget();
    // An item view creates its cell fields as children of the viewport, so any other focus widget
    // means that no field was opened.
    QVERIFY(field && field->parentWidget() == view->viewport());
    if (!typed.isEmpty())
    {
        QTest::keyClicks(field, typed);
    }
    if (byEnter)
    {
        QTest::keyClick(field, Qt::Key_Return);
    }
    else
    {
        // The click goes to the name in row 1, another row whichever column is tested, so the
        // field in row 0 closes by losing the focus.
        const QModelIndex other = view->model()->index(1, BusPortsModel::NAME);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(other).center());
    }
    // The field may close only after further events have run, hence the wait. The pointer is
    // compared but not followed, since the field may already be deleted.
    QTRY_VERIFY(QApplication::focusWidget() != field);
    QTEST(editor->isModified(), "modified");
}

void tst_BusDefinitionEditor::shiftReturnAddsASignal_data()
{
    QTest::addColumn<int>("key");
    // Qt gives the main key and the keypad key different codes, so a shortcut bound to one does
    // not answer the other.
    QTest::newRow("Shift+Return, the key of every keyboard") << int(Qt::Key_Return);
    QTest::newRow("Shift+Enter of the keypad") << int(Qt::Key_Enter);
}

// The signal table and the system group list each take a new row on the key.
void tst_BusDefinitionEditor::shiftReturnAddsASignal()
{
    QFETCH(int, key);
    BusDefinitionEditor* editor = open(BUS, ABSTRACTION);
    showActive(editor);
    auto* view = editor->findChild<BusPortsView*>();
    view->setFocus();
    QTest::keyClick(view, Qt::Key(key), Qt::ShiftModifier);
    // The fixture fills six rows, so one new signal makes seven.
    QCOMPARE(editor->findChild<AbsDefGroup*>()->model()->rowCount(), 7);

    auto* names = editor->findChild<ListManager*>();
    QAbstractItemView* list = names->findChild<QAbstractItemView*>();
    list->setFocus();
    QTest::keyClick(list, Qt::Key(key), Qt::ShiftModifier);
    // The fixture's bus brings one system group, to which "new item" is added.
    QCOMPARE(names->items().size(), 2);
    QVERIFY(names->items().contains("new item"));
    QVERIFY(editor->isModified());
}

void tst_BusDefinitionEditor::saveWritesBothDocuments()
{
    BusDefinitionEditor* editor = open(BUS, ABSTRACTION);
    BusPortsModel* signalTable = editor->findChild<AbsDefGroup*>()->model();
    QVERIFY(signalTable->setData(signalTable->index(0, BusPortsModel::WIDTH), "2"));
    signalTable->addSignal();
    // The fixture's rows are 0 to 5, so the added signal is row 6. It needs a name and a mode
    // before it can be saved as a usable port.
    QVERIFY(signalTable->setData(signalTable->index(6, BusPortsModel::NAME), "READY"));
    QVERIFY(signalTable->setData(signalTable->index(6, BusPortsModel::MODE), "slave"));
    QVERIFY(editor->isModified());
    QSignalSpy saved(editor, &BusDefinitionEditor::documentSaved);

    QVERIFY(editor->save());
    QVERIFY(!editor->isModified());
    // Two files are written, but the save is announced once.
    QCOMPARE(saved.count(), 1);

    const QString absPath = library_->handler()->getPath(ABSTRACTION);
    const auto reread = readFile<AbstractionDefinition, AbstractionDefinitionReader>(absPath,
        &AbstractionDefinitionReader::createAbstractionDefinitionFrom);
    QVERIFY(reread);
    QCOMPARE(SignalFixture::portNames(reread), QStringList({"CLK", "IRQ", "ADDR", "TXN", "LONE", "READY"}));
    QCOMPARE(reread->getPort("CLK")->getWire()->getMasterPort()->getWidth(), QString("2"));
    QCOMPARE(SignalFixture::modesOf(reread->getPort("READY")), QString("slave"));
    // The transactional port was not touched in the table and must come through the save with its
    // kind intact.
    QVERIFY(reread->getPort("TXN")->hasTransactional());

    SKIP_WITHOUT_SCHEMA();
    QString report;
    QVERIFY2(SchemaCheck::validate(fileText(absPath), &report), qPrintable(report));
    QVERIFY2(SchemaCheck::validate(fileText(library_->handler()->getPath(BUS)), &report), qPrintable(report));
}

void tst_BusDefinitionEditor::saveKeepsTheWordsOfTheFlags_data()
{
    // The bus's directConnection, broadcast and isAddressable; the address signal's isAddress and
    // isData; the clock signal's isClock and requiresDriver.
    QTest::addColumn<QStringList>("words");

    // XML allows both 1 and true for the same value. The four rows give each flag both values in
    // both spellings, and isAddress and isData are always opposite, so the address signal has
    // exactly one of them set.
    QTest::newRow("digits") << QStringList({"1", "0", "1", "0", "1", "1", "0"});
    QTest::newRow("digits the other way") << QStringList({"0", "1", "0", "1", "0", "0", "1"});
    QTest::newRow("words") << QStringList({"true", "false", "true", "false", "true", "true", "false"});
    QTest::newRow("words the other way") << QStringList({"false", "true", "false", "true", "false", "false", "true"});
}

// Files of another tool opened, shown, the bus's description typed, saved: the tab shows what the
// flags say, and the files keep their words.
void tst_BusDefinitionEditor::saveKeepsTheWordsOfTheFlags()
{
    QFETCH(QStringList, words);
    const auto isTrue = [&words](int index) { return words.at(index) == "1" || words.at(index) == "true"; };
    // %1 stands twice, in the opening and the closing tag, and both are filled by the same
    // argument; %2 is the name and %3 the content.
    const QByteArray frame = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ipxact:%1 "
        "xmlns:ipxact=\"http://www.accellera.org/XMLSchema/IPXACT/1685-2014\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xsi:schemaLocation=\"http://www.accellera.org/XMLSchema/IPXACT/1685-2014 "
        "http://www.accellera.org/XMLSchema/IPXACT/1685-2014/index.xsd\"><ipxact:vendor>acme</ipxact:vendor>"
        "<ipxact:library>buses</ipxact:library><ipxact:name>%2</ipxact:name><ipxact:version>draft</ipxact:version>"
        "%3</ipxact:%1>\n";
    const auto document = [&frame](const char* kind, const char* name, const QString& content) {
        // Passing the three texts in one arg() call fills the places in a single pass, so a
        // percent sign inside the content would not be taken for another place.
        return QString::fromUtf8(frame).arg(QLatin1String(kind), QLatin1String(name), content).toUtf8();
    };
    const QByteArray bus = document("busDefinition", "words",
        QString("<ipxact:directConnection>%1</ipxact:directConnection><ipxact:broadcast>%2</ipxact:broadcast>"
                "<ipxact:isAddressable>%3</ipxact:isAddressable>")
            .arg(words.at(0), words.at(1), words.at(2)));
    // The places are the logical name, the qualifier's flags and whatever follows onMaster. In the
    // first row ADDR gets isAddress 0 and isData 1 with nothing after onMaster, while CLK gets
    // isClock 1 and requiresDriver 0.
    const QString port = "<ipxact:port><ipxact:logicalName>%1</ipxact:logicalName><ipxact:wire><ipxact:qualifier>"
                         "%2</ipxact:qualifier><ipxact:onMaster><ipxact:presence>required</ipxact:presence>"
                         "</ipxact:onMaster>%3</ipxact:wire></ipxact:port>";
    const QByteArray abstraction = document("abstractionDefinition", "words.absDef",
        "<ipxact:busType vendor=\"acme\" library=\"buses\" name=\"words\" version=\"draft\"/><ipxact:ports>" +
            port.arg("ADDR",
                QString("<ipxact:isAddress>%1</ipxact:isAddress><ipxact:isData>%2</ipxact:isData>")
                    .arg(words.at(3), words.at(4)),
                QString()) +
            port.arg("CLK", QString("<ipxact:isClock>%1</ipxact:isClock>").arg(words.at(5)),
                QString("<ipxact:requiresDriver>%1</ipxact:requiresDriver>").arg(words.at(6))) +
            "</ipxact:ports>");
    const QString busPath = libraryFile("acme/words.xml");
    const QString absPath = libraryFile("acme/words.absDef.xml");
    QVERIFY(QDir().mkpath(libraryFile("acme")));
    // The files are written as plain bytes, past the library's own writer, which might put the
    // flags in its own words. Each file closes at the end of its turn, so both are complete before
    // the rescan.
    for (const auto& file : {qMakePair(busPath, bus), qMakePair(absPath, abstraction)})
    {
        QFile out(file.first);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file.second);
    }
    library_->handler()->rescanLibrary();
    ScriptedUserDialogs::current().reset();

    BusDefinitionEditor* editor = open(VLNV(VLNV::BUSDEFINITION, "acme", "buses", "words", "draft"),
        VLNV(VLNV::ABSTRACTIONDEFINITION, "acme", "buses", "words.absDef", "draft"));
    editor->setProtection(false);
    showActive(editor);
    QCOMPARE(checkBox(editor, "Allow direct master-slave connection")->isChecked(), isTrue(0));
    QCOMPARE(checkBox(editor, "Support broadcast")->isChecked(), isTrue(1));
    QCOMPARE(checkBox(editor, "Addressable bus")->isChecked(), isTrue(2));
    BusPortsModel* signalTable = editor->findChild<AbsDefGroup*>()->model();
    QStringList qualifiers;
    for (int row = 0; row < signalTable->rowCount(); ++row)
    {
        qualifiers << signalTable->index(row, BusPortsModel::NAME).data().toString() + " " +
                signalTable->index(row, BusPortsModel::QUALIFIER).data().toString();
    }
    // With isAddress 0 and isData 1 the first signal reads "ADDR data". Without isClock the second
    // has no qualifier and only the joining space stays: "CLK ".
    QCOMPARE(qualifiers, QStringList({QString("ADDR ") + (isTrue(3) ? "address" : "data"),
                             QString("CLK ") + (isTrue(5) ? "clock" : "")}));

    auto* description = editor->findChild<BusDefGroup*>()->findChild<QPlainTextEdit*>();
    description->setFocus();
    QTest::keyClicks(description, "Words");
    QVERIFY(editor->isModified());
    QVERIFY(editor->save());

    for (const auto& file : {qMakePair(busPath, bus), qMakePair(absPath, abstraction)})
    {
        const QByteArray saved = fileText(file.first);
        // The comparison goes one way: it reports what the original has and the saved file lacks.
        // The description typed above is an addition and does not count.
        const QStringList changed = XmlLeaves::missing(XmlTexts::of(file.second), XmlTexts::of(saved));
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join('\n') + "\n" + QString::fromUtf8(saved)));
        if (SchemaCheck::isAvailable())
        {
            QString report;
            QVERIFY2(SchemaCheck::validate(saved, &report), qPrintable(report));
        }
    }
    QVERIFY(fileText(busPath).contains("<ipxact:description>Words</ipxact:description>"));
}

void tst_BusDefinitionEditor::failedSaveKeepsTheEdits()
{
    BusDefinitionEditor* editor = open(BUS, ABSTRACTION);
    // The edit is in the bus, while the file that cannot be written is the abstraction's: one
    // failing document is enough to keep the whole tab modified.
    editor->findChild<BusDefGroup*>()->findChild<QPlainTextEdit*>()->setPlainText("changed");
    const QString absPath = library_->handler()->getPath(ABSTRACTION);
    QVERIFY(QFile::remove(absPath));
    // A folder under the file's own name keeps the file from being opened for writing, whatever
    // rights the user running the tests has.
    QVERIFY(QDir().mkpath(absPath));
    QSignalSpy saved(editor, &BusDefinitionEditor::documentSaved);

    QVERIFY(!editor->save());
    QVERIFY(editor->isModified());
    QCOMPARE(saved.count(), 0);
    QVERIFY(library_->errors().last().contains(absPath));
}

void tst_BusDefinitionEditor::validate_data()
{
    QTest::addColumn<bool>("disableBusDef");
    QTest::addColumn<bool>("unnamedSignal");
    QTest::addColumn<bool>("badBus");
    QTest::addColumn<bool>("valid");

    QTest::newRow("valid documents") << false << false << false << true;
    QTest::newRow("a signal without a name") << false << true << false << false;
    QTest::newRow("a bad bus") << false << false << true << false;
    // The same bad bus as in the row above, but with its part switched off it is left out of the
    // check and the result is valid.
    QTest::newRow("a bad bus with its part off is not looked at") << true << false << true << true;
}

void tst_BusDefinitionEditor::validate()
{
    QFETCH(bool, disableBusDef);
    QFETCH(bool, unnamedSignal);
    QFETCH(bool, badBus);
    // The bad count has to be in the library before open() fetches the bus from it.
    if (badBus)
    {
        auto bus = SignalFixture::bus(BUS);
        bus->setMaxMasters("no number");
        QVERIFY(library_->handler()->writeModelToFile(bus));
    }
    BusDefinitionEditor* editor = open(BUS, ABSTRACTION, disableBusDef);
    if (unnamedSignal)
    {
        // A newly added signal has no name, which is the error wanted here.
        editor->findChild<AbsDefGroup*>()->model()->addSignal();
    }
    QVector<QString> errors;
    QTEST(editor->validate(errors), "valid");
    // The returned verdict and the error list must agree, so both are held against the same
    // column.
    QTEST(errors.isEmpty(), "valid");
}

void tst_BusDefinitionEditor::sampleAbstractionValidatesOverItsOwnParameters_data()
{
    QTest::addColumn<bool>("basedDefaults");
    QTest::addColumn<QString>("presence");
    QTest::addColumn<QStringList>("errors");
    // The sample's default values 'ff name no base, which SystemVerilog does not allow; the
    // library's own check reports them too.
    const QStringList unbased = {"Default value ''ff' for port Data is invalid.",
        "Default value ''ff' for port Address is invalid."};
    QTest::newRow("the sample as written: no word on its presence") << false << QString() << unbased;
    QTest::newRow("the sample with based defaults: clean") << true << QString() << QStringList();
    // The defaults are corrected in this row so that the unknown presence is the only error left.
    QTest::newRow("a presence naming no parameter of the document")
        << true << "UsingCrc" << QStringList("The presence 'UsingCrc' of port Parity is invalid.");
}

// The standard's sample makes its Parity port present through its own parameter UsingParity.
void tst_BusDefinitionEditor::sampleAbstractionValidatesOverItsOwnParameters()
{
    QFETCH(bool, basedDefaults);
    QFETCH(QString, presence);
    QFETCH(QStringList, errors);
    const QString samplePath = SchemaCheck::findSample("SampleAbstractionDefinition_RTL.xml");
    if (samplePath.isEmpty())
    {
        QSKIP("The standard's sample documents are not available");
    }
    const auto sample = readFile<AbstractionDefinition, AbstractionDefinitionReader>(samplePath,
        &AbstractionDefinitionReader::createAbstractionDefinitionFrom);
    QVERIFY(sample);
    // The sample's bus definition is not among the samples: one of the library stands in for it.
    sample->setBusType(BUS);
    for (const QSharedPointer<PortAbstraction>& port : *sample->getLogicalPorts())
    {
        if (port->getLogicalName() == "Parity")
        {
            // Makes sure that the sample really uses the parameter; otherwise a run without a
            // presence error would prove nothing.
            QCOMPARE(port->isPresent(), QString("UsingParity"));
            if (!presence.isEmpty())
            {
                port->setIsPresent(presence);
            }
        }
        // A port need not have a wire, so that is tested first. 'ff becomes 'hff, the same digits
        // with the hexadecimal base named.
        if (basedDefaults && port->getWire() && port->getWire()->getDefaultValue() == "'ff")
        {
            port->getWire()->setDefaultValue("'hff");
        }
    }
    // Added only after the changes above, because open() finds the document through the library.
    QVERIFY(library_->add(sample, "sample"));

    BusDefinitionEditor* editor = open(BUS, sample->getVlnv());
    QVector<QString> found;
    const bool valid = editor->validate(found);
    // Compares the whole list, so an additional message or another order fails as well.
    QVERIFY2(QStringList(found.toList()) == errors, qPrintable(QStringList(found.toList()).join('\n')));
    QCOMPARE(valid, errors.isEmpty());
}

void tst_BusDefinitionEditor::refreshDropsEdits()
{
    BusDefinitionEditor* editor = open(BUS, ABSTRACTION);
    BusPortsModel* signalTable = editor->findChild<AbsDefGroup*>()->model();
    signalTable->addSignal();
    checkBox(editor, "Support broadcast")->setChecked(true);
    QVERIFY(editor->isModified());
    QSignalSpy refreshed(editor, &BusDefinitionEditor::refreshed);

    editor->refresh();
    QVERIFY(!editor->isModified());
    QCOMPARE(refreshed.count(), 1);
    // The added seventh row is gone and the fixture's six are back, in the same model object that
    // was fetched before the refresh.
    QCOMPARE(signalTable->rowCount(), 6);
    QVERIFY(!checkBox(editor, "Support broadcast")->isChecked());
    // A wait cursor set during the refresh must have been taken back.
    QVERIFY(!QApplication::overrideCursor());
}

void tst_BusDefinitionEditor::refreshKeepsWhatTheLibraryLost()
{
    BusDefinitionEditor* editor = open(BUS, ABSTRACTION);
    BusPortsModel* signalTable = editor->findChild<AbsDefGroup*>()->model();
    signalTable->addSignal();
    // With the abstraction gone from the library there is nothing to reload. The refresh must then
    // report it and leave the edits alone: seven rows, still modified.
    library_->handler()->removeObject(ABSTRACTION);
    QSignalSpy errors(editor, &BusDefinitionEditor::errorMessage);

    editor->refresh();
    QCOMPARE(errors.count(), 1);
    QVERIFY(errors.first().first().toString().contains("acme:buses:demo.absDef:draft"));
    QVERIFY(editor->isModified());
    QCOMPARE(signalTable->rowCount(), 7);
    QCOMPARE(editor->getDocumentVLNV(), ABSTRACTION);
}

// The bus interface wizard hands in its documents after building the editor.
void tst_BusDefinitionEditor::partsHandedInLater()
{
    // The last argument switches the bus part off, and without documents the abstraction part is
    // off too; handing in a document later turns its part on.
    editor_.reset(new BusDefinitionEditor(nullptr, library_->handler(), QSharedPointer<BusDefinition>(),
        QSharedPointer<AbstractionDefinition>(), true));
    auto* busPart = editor_->findChild<BusDefGroup*>();
    auto* absPart = editor_->findChild<AbsDefGroup*>();
    QVERIFY(!busPart->isEnabledTo(editor_.data()));
    QVERIFY(!absPart->isEnabledTo(editor_.data()));
    QVector<QString> errors;
    // With no document there is nothing to find fault with, so validation passes, whereas saving
    // as has nothing to save and returns false.
    QVERIFY(editor_->validate(errors));
    QVERIFY(!editor_->saveAs());

    editor_->setAbsDef(SignalFixture::abstraction(ABSTRACTION));
    QVERIFY(absPart->isEnabledTo(editor_.data()));
    QCOMPARE(absPart->model()->rowCount(), 6);
    editor_->setBusDef(SignalFixture::bus(BUS));
    QVERIFY(busPart->isEnabledTo(editor_.data()));
    // Handing in the documents shows them: no edit.
    QCOMPARE(editor_->getTitle(), QString("demo.absDef (draft) [Bus Definition]"));
    // Taking the abstraction away switches its part off again, and the tab then goes by the bus's
    // VLNV.
    editor_->setAbsDef(QSharedPointer<AbstractionDefinition>());
    QVERIFY(!absPart->isEnabledTo(editor_.data()));
    QCOMPARE(editor_->getDocumentVLNV(), BUS);
}

void tst_BusDefinitionEditor::helpAndSignals()
{
    BusDefinitionEditor* editor = open(BUS, ABSTRACTION);
    QSignalSpy help(editor, &BusDefinitionEditor::helpUrlRequested);
    QSignalSpy renamed(editor, &BusDefinitionEditor::portRenamed);
    QSignalSpy removed(editor, &BusDefinitionEditor::portRemoved);
    // Showing the tab is what requests its help page, and just once.
    editor->show();
    QCOMPARE(help.count(), 1);
    QCOMPARE(help.first().first().toString(), QString("definitions/busdefinition.html"));

    BusPortsModel* signalTable = editor->findChild<AbsDefGroup*>()->model();
    QVERIFY(signalTable->setData(signalTable->index(0, BusPortsModel::NAME), "CK"));
    signalTable->onRemoveItem(signalTable->index(5, 0));
    QCOMPARE(renamed.count(), 1);
    // The signal carries the old name first and the new one second.
    QCOMPARE(renamed.first(), QVariantList({"CLK", "CK"}));
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.first().first().toString(), QString("LONE"));
}

void tst_BusDefinitionEditor::saveAs_data()
{
    // Here "second" tells whether another dialog follows, "blocked" names a file whose place is
    // taken by a folder so that writing it fails, and "absName" and "title" are what is expected
    // afterwards.
    QTest::addColumn<bool>("withBus");
    QTest::addColumn<bool>("withAbs");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QString>("existingAbs");
    QTest::addColumn<int>("second");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("blocked");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("absName");
    QTest::addColumn<QString>("title");

    // The enum is local to this function and saveAs() tests the plain numbers 1 and 2, so the
    // order of the names must stay as it is.
    enum { NoSecond, SecondAccepted, SecondCancelled };
    QTest::newRow("x.busDef gives x.absDef beside it") << true << true << "x.busDef" << "" << int(NoSecond) << false
        << "" << true << "x.absDef" << "x.absDef (2.0) [Bus Definition]";
    QTest::newRow("x gives x.absDef") << true << true << "x" << "" << int(NoSecond) << false << "" << true
                                      << "x.absDef" << "x.absDef (2.0) [Bus Definition]";
    // The ending is recognised in any case: .BUSDEF is replaced just as .busDef is.
    QTest::newRow("x.BUSDEF gives x.absDef") << true << true << "x.BUSDEF" << "" << int(NoSecond) << false << ""
                                             << true << "x.absDef" << "x.absDef (2.0) [Bus Definition]";
    // The derived name x.absDef is already in the library, so the editor must ask for another, and
    // the answer y.absDef is used.
    QTest::newRow("an existing x.absDef asks again") << true << true << "x" << "x.absDef" << int(SecondAccepted)
        << false << "" << true << "y.absDef" << "y.absDef (2.0) [Bus Definition]";
    // The star at the end of the title marks a modified tab: the edits are still there under the
    // old name.
    QTest::newRow("mended: cancelling the second dialog keeps the old VLNVs") << true << true << "x" << "x.absDef"
        << int(SecondCancelled) << false << "" << false << "" << "demo.absDef (draft) [Bus Definition]*";
    QTest::newRow("cancelled") << true << true << "x" << "" << int(NoSecond) << true << "" << false << ""
                               << "demo.absDef (draft) [Bus Definition]*";
    QTest::newRow("mended: a failed bus write keeps the old VLNVs") << true << true << "x" << "" << int(NoSecond)
        << false << "x.2.0.xml" << false << "" << "demo.absDef (draft) [Bus Definition]*";
    // Only the abstraction's file is blocked here, yet the bus must keep its old VLNV as well.
    QTest::newRow("mended: a failed abstraction write keeps the old VLNVs") << true << true << "x" << ""
        << int(NoSecond) << false << "x.absDef.2.0.xml" << false << "" << "demo.absDef (draft) [Bus Definition]*";
    QTest::newRow("bus alone") << true << false << "x" << "" << int(NoSecond) << false << "" << true << ""
                               << "x (2.0) [Bus Definition]";
    QTest::newRow("mended: bus alone, failed write") << true << false << "x" << "" << int(NoSecond) << false
        << "x.2.0.xml" << false << "" << "demo (draft) [Bus Definition]*";
    QTest::newRow("abstraction alone, bus part off") << false << true << "z.absDef" << "" << int(NoSecond) << false
        << "" << true << "z.absDef" << "z.absDef (2.0) [Bus Definition]";
    QTest::newRow("mended: abstraction alone, failed write") << false << true << "z.absDef" << "" << int(NoSecond)
        << false << "z.absDef.2.0.xml" << false << "" << "demo.absDef (draft) [Bus Definition]*";
}

void tst_BusDefinitionEditor::saveAs()
{
    QFETCH(bool, withBus);
    QFETCH(bool, withAbs);
    QFETCH(QString, newName);
    QFETCH(QString, existingAbs);
    QFETCH(int, second);
    QFETCH(bool, cancel);
    QFETCH(QString, blocked);
    QFETCH(bool, result);
    QFETCH(QString, absName);

    const auto saved = [](const QString& name, VLNV::IPXactType type) {
        return VLNV(type, "acme", "saved", name, "2.0");
    };
    if (!existingAbs.isEmpty())
    {
        // Puts the taken name into the library beforehand, so that the editor finds it when it
        // derives the abstraction's VLNV.
        QVERIFY(library_->add(SignalFixture::abstraction(saved(existingAbs, VLNV::ABSTRACTIONDEFINITION)),
            "elsewhere"));
    }
    // The target folder is built from vendor, library, name and version. When no second dialog is
    // needed, the abstraction goes into the bus's folder.
    const QString folder = libraryFile("acme/saved/" + newName + "/2.0");
    if (!blocked.isEmpty())
    {
        QVERIFY(QDir().mkpath(folder + "/" + blocked));
    }
    // When the bus is not to be saved it is still loaded, with its part switched off; the
    // abstraction therefore has a bus to refer to.
    BusDefinitionEditor* editor = open(BUS, withAbs ? ABSTRACTION : VLNV(), !withBus);
    BusPortsModel* signalTable = editor->findChild<AbsDefGroup*>()->model();
    // Adds mode rows for the signal in row 4, after which row 7 takes the system group. The edit
    // must survive the save: ADDR is expected with master, slave and system:sys.
    signalTable->addSignalOptions({signalTable->index(4, 0)});
    signalTable->setData(signalTable->index(7, BusPortsModel::SYSTEM_GROUP), "sys");
    QVERIFY(editor->isModified());
    const VLNV oldDocument = editor->getDocumentVLNV();

    const VLNV::IPXactType firstType = withBus ? VLNV::BUSDEFINITION : VLNV::ABSTRACTIONDEFINITION;
    VLNV proposal;
    if (cancel)
    {
        cancelSaveAs();
    }
    else
    {
        answerSaveAs(saved(newName, firstType), &proposal);
    }
    VLNV secondProposal;
    // Answers are used in the order they are queued, so the one for the second dialog is queued
    // after the first.
    if (second == 1)
    {
        answerSaveAs(saved("y.absDef", VLNV::ABSTRACTIONDEFINITION), &secondProposal);
    }
    else if (second == 2)
    {
        cancelSaveAs();
    }

    QCOMPARE(editor->saveAs(), result);
    QTEST(editor->getTitle(), "title");
    if (!cancel)
    {
        // The dialog proposes the present name but leaves the version empty, so the user has to
        // choose one.
        QCOMPARE(proposal.getName(), withBus ? QString("demo") : QString("demo.absDef"));
        QVERIFY(proposal.getVersion().isEmpty());
    }
    if (second == 1)
    {
        // The second dialog starts from the derived name that turned out to be taken.
        QCOMPARE(secondProposal.getName(), existingAbs);
    }

    if (!result)
    {
        // Nothing is registered under new VLNVs, and the tab still saves to its own files.
        QCOMPARE(editor->getDocumentVLNV(), oldDocument);
        QVERIFY(editor->isModified());
        // Looked at only in the cancelled cases; where a write was blocked, the title, the old
        // VLNV and the save below are checked instead.
        if (blocked.isEmpty())
        {
            QVERIFY(!library_->handler()->contains(saved(newName, firstType)));
        }
        // The blocking folder lies at the new path, so saving to the old files must still work.
        QVERIFY(editor->save());
        return;
    }

    QVERIFY(!editor->isModified());
    const VLNV newBus = saved(newName, VLNV::BUSDEFINITION);
    if (!withAbs)
    {
        QCOMPARE(editor->getDocumentVLNV(), newBus);
        return;
    }
    const VLNV newAbs = saved(absName, VLNV::ABSTRACTIONDEFINITION);
    QCOMPARE(editor->getDocumentVLNV(), newAbs);
    const QString absPath = library_->handler()->getPath(newAbs);
    // An abstraction named in the second dialog gets a folder of its own; otherwise it lies beside
    // the bus.
    QCOMPARE(QFileInfo(absPath).absolutePath(), second == 1 ? libraryFile("acme/saved/y.absDef/2.0") : folder);
    const auto written = readFile<AbstractionDefinition, AbstractionDefinitionReader>(absPath,
        &AbstractionDefinitionReader::createAbstractionDefinitionFrom);
    QVERIFY(written);
    // A bus saved along with it makes the abstraction point to the new bus VLNV; saved alone, it
    // keeps pointing to the old one.
    QCOMPARE(written->getBusType(), withBus ? newBus : BUS);
    // The new bus VLNV must be in the library exactly when the bus was part of the save.
    QCOMPARE(library_->handler()->getDocumentType(newBus) == VLNV::BUSDEFINITION, withBus);
    QCOMPARE(SignalFixture::modesOf(written->getPort("ADDR")), QString("master,slave,system:sys"));
    QVERIFY(editor->save());

    if (SchemaCheck::isAvailable())
    {
        QString report;
        QVERIFY2(SchemaCheck::validate(fileText(absPath), &report), qPrintable(report));
    }
}

QTEST_MAIN(tst_BusDefinitionEditor)
#include "tst_BusDefinitionEditor.moc"
