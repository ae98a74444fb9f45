/*
 * Checks the four-field identifier editor against a small library: what each field offers while
 * typing, which drops it takes, and which names it refuses for new files. Every test gets a new
 * library and a new window from init(), builds its editor with editor() and reaches the fields by
 * index: 0 vendor, 1 library, 2 name, 3 version. Completion is read through offered(), which types
 * into a field and returns the visible list. Drops are built as events and sent straight to the
 * editor, with signal spies counting what it reports. Questions to the user go to
 * ScriptedUserDialogs, which records them and gives the prepared answer.
 */
#include "support/WidgetTexts.h"
#include "support/ScriptedUserDialogs.h"
#include "support/TestLibrary.h"

#include <common/AssistedLineEdit.h>
#include <common/LineContentAssistWidget.h>
#include <common/VLNVEditor.h>

#include <library/LibraryHandler.h>

#include <docmodel/component/Component.h>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

namespace
{

// The library views carry the dragged identifier as image data.
QMimeData* dragData(const QVariant& image)
{
    // The caller owns the result. Drag and drop events only point to their data, so the tests keep
    // it in a QScopedPointer that outlives the events.
    auto* data = new QMimeData;
    data->setImageData(image);
    return data;
}

bool sendDragEnter(QWidget* target, QMimeData* data)
{
    // sendEvent() returns after the event has been handled, so the accepted flag read below
    // already holds the answer. The point (5, 5) lies inside the geometry that editor() sets.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    return enter.isAccepted();
}

// A drop follows the drag entering, as in a real drag.
void sendDrop(QWidget* target, QMimeData* data)
{
    sendDragEnter(target, data);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}
}

class tst_VLNVEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void vendorCompletion_data();
    void vendorCompletion();
    void otherTypesLeaveVendorOut();
    void nameExtensionsMerge();
    void unknownVendorOffersNothingBelow();
    void libraryChangeRebuildsAtOnce();
    void implementationFilter();
    void dropBusDefinition_data();
    void dropBusDefinition();
    void severalAbstractionsAskOnlyWhenConnected();
    void dropAbstractionNamesItsBus();
    void refusedDrops_data();
    void refusedDrops();
    void getVLNVKeepsOwnType();
    void fileNamesRefuseWhatTheLibraryWouldNotRead_data();
    void fileNamesRefuseWhatTheLibraryWouldNotRead();

private:
    VLNVEditor* editor(VLNV::IPXactType type);
    QList<AssistedLineEdit*> fields(VLNVEditor* editor) const;
    QStringList offered(AssistedLineEdit* field, const QString& text);

    QScopedPointer<TestLibrary> library_;
    // Declared after the library so that it is also destroyed before it: the editors in the window
    // were given the library's handler.
    QScopedPointer<QWidget> window_;
};

void tst_VLNVEditor::initTestCase()
{
    // QSignalSpy can record an argument of this type only once it is registered with the meta type
    // system.
    qRegisterMetaType<VLNV>();
}

void tst_VLNVEditor::init()
{
    // A new library for each test keeps a document added by one test, such as the vendor beta, out
    // of the lists of the next.
    library_.reset(new TestLibrary);
    // The scan's progress dialog is no request of the editor.
    ScriptedUserDialogs::current().reset();
    window_.reset(new QWidget);
    window_->resize(400, 400);
}

void tst_VLNVEditor::cleanup()
{
    // The window goes first and takes its editors along, so none of them is left with the handler
    // of a deleted library.
    window_.reset();
    library_.reset();
}

VLNVEditor* tst_VLNVEditor::editor(VLNV::IPXactType type)
{
    auto* editor = new VLNVEditor(type, library_->handler(), window_.data(), window_.data());
    // The window has no layout, so the editor needs its size and place set by hand.
    editor->setGeometry(0, 0, 300, 150);
    return editor;
}

QList<AssistedLineEdit*> tst_VLNVEditor::fields(VLNVEditor* editor) const
{
    return editor->findChildren<AssistedLineEdit*>();
}

// Leaves the field holding just the given text and returns what is offered for it. An empty list
// means that no assist is showing. Tests that go on to the next field set the full text of this
// one afterwards, since the fields to the left narrow what is offered.
QStringList tst_VLNVEditor::offered(AssistedLineEdit* field, const QString& text)
{
    field->setFocus();
    field->clear();
    // Closes a list still open from earlier input, so that it cannot be taken for the offer to
    // this text.
    field->assistWidget()->cancelAssist();
    if (text.isEmpty())
    {
        // Without text there is no key to open the list, so Ctrl+Space asks for it. The
        // keyClicks() below then has nothing to type.
        QTest::keyClick(field, Qt::Key_Space, Qt::ControlModifier);
    }
    QTest::keyClicks(field, text);
    return field->assistWidget()->isVisible() ? itemTexts(*field->assistWidget()) : QStringList();
}

void tst_VLNVEditor::vendorCompletion_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("both, sorted") << "ac" << QStringList{"ace", "acme"};
    QTest::newRow("one hit that differs") << "acm" << QStringList{"acme"};
    // A list whose only entry is already in the field would be of no help, so it does not show.
    QTest::newRow("single hit equal to text") << "acme" << QStringList();
    // Read as a regular expression, "a.e" would match ace. Typed text has to be taken literally.
    QTest::newRow("dot is no wildcard") << "a.e" << QStringList();
}

void tst_VLNVEditor::vendorCompletion()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, expected);

    VLNVEditor* vlnvEditor = editor(VLNV::COMPONENT);
    window_->show();
    QCOMPARE(offered(fields(vlnvEditor).at(0), typed), expected);
}

void tst_VLNVEditor::otherTypesLeaveVendorOut()
{
    VLNVEditor* vlnvEditor = editor(VLNV::BUSDEFINITION);
    window_->show();
    const QList<AssistedLineEdit*> edits = fields(vlnvEditor);
    // The same library offers ace and acme for components, but for bus definitions only acme, so
    // vendors without a document of the edited type are left out.
    QCOMPARE(offered(edits.at(0), "a"), QStringList({"acme"}));
    edits.at(0)->setText("acme");
    QCOMPARE(offered(edits.at(1), ""), QStringList({"buses"}));
    edits.at(1)->setText("buses");
    QCOMPARE(offered(edits.at(2), ""), QStringList({"apb", "axi", "gpio"}));
    edits.at(2)->setText("apb");
    QCOMPARE(offered(edits.at(3), ""), QStringList({"1.0", "draft"}));
}

void tst_VLNVEditor::nameExtensionsMerge()
{
    VLNVEditor* vlnvEditor = editor(VLNV::COMPONENT);
    vlnvEditor->addNameExtension(".comp");
    window_->show();
    const QList<AssistedLineEdit*> edits = fields(vlnvEditor);
    edits.at(0)->setText("acme");
    edits.at(1)->setText("ip");
    // The names are offered without the extension .comp, each of them once. With the short name
    // cpu in the field, both of its versions are offered below.
    QCOMPARE(offered(edits.at(2), ""), QStringList({"cpu", "soc", "timer"}));
    edits.at(2)->setText("cpu");
    QCOMPARE(offered(edits.at(3), ""), QStringList({"1.0", "draft"}));
    QVERIFY(vlnvEditor->findChild<QLabel*>() != nullptr);
}

void tst_VLNVEditor::unknownVendorOffersNothingBelow()
{
    VLNVEditor* vlnvEditor = editor(VLNV::COMPONENT);
    window_->show();
    const QList<AssistedLineEdit*> edits = fields(vlnvEditor);
    // setText() alone has to narrow the fields to the right: a vendor the library does not know
    // leaves neither libraries nor names to offer.
    edits.at(0)->setText("nobody");
    QCOMPARE(offered(edits.at(1), ""), QStringList());
    QCOMPARE(offered(edits.at(2), ""), QStringList());

    // A rebuild on its own leaves the narrowed matchers on the new tree.
    edits.at(0)->setText("acme");
    // Called here with no change in the library. The vendor acme set before it must still apply
    // afterwards, so "i" finds ip.
    vlnvEditor->updateFiltering();
    QCOMPARE(offered(edits.at(1), "i"), QStringList({"ip"}));
}

void tst_VLNVEditor::libraryChangeRebuildsAtOnce()
{
    VLNVEditor* vlnvEditor = editor(VLNV::COMPONENT);
    window_->show();
    QCOMPARE(offered(fields(vlnvEditor).at(0), "b"), QStringList());

    // The test asks for no update itself: adding the document must reach the open editor, which
    // offered nothing for "b" a moment ago.
    QVERIFY(library_->add(QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "beta", "ip", "dma", "1.0"))));
    QCOMPARE(offered(fields(vlnvEditor).at(0), "b"), QStringList({"beta"}));
}

void tst_VLNVEditor::implementationFilter()
{
    VLNVEditor* vlnvEditor = editor(VLNV::COMPONENT);
    vlnvEditor->setImplementationFilter(true, CorvenaAttribute::SW);
    window_->show();
    const QList<AssistedLineEdit*> edits = fields(vlnvEditor);
    // The filter acts on every level: ace disappears from the vendors, and of acme's libraries
    // only sw is left.
    QCOMPARE(offered(edits.at(0), "a"), QStringList({"acme"}));
    edits.at(0)->setText("acme");
    QCOMPARE(offered(edits.at(1), ""), QStringList({"sw"}));
}

void tst_VLNVEditor::dropBusDefinition_data()
{
    QTest::addColumn<QString>("bus");
    QTest::addColumn<QString>("abstraction");

    // The second column names the abstraction definition the drop should report; an empty one
    // means that no signal may come.
    QTest::newRow("one abstraction") << "apb" << "apb.absDef";
    QTest::newRow("no abstraction") << "gpio" << "";
}

void tst_VLNVEditor::dropBusDefinition()
{
    QFETCH(QString, bus);
    QFETCH(QString, abstraction);

    VLNVEditor* vlnvEditor = editor(VLNV::BUSDEFINITION);
    QSignalSpy absDef(vlnvEditor, &VLNVEditor::setAbsDef);
    QSignalSpy busDef(vlnvEditor, &VLNVEditor::setBusDef);
    QSignalSpy edited(vlnvEditor, &VLNVEditor::vlnvEdited);

    QScopedPointer<QMimeData> data(dragData(QVariant::fromValue(TestLibrary::busDefinition(bus))));
    // Checked on its own because sendDrop() sends an enter as well but does not tell whether it
    // was accepted.
    QVERIFY(sendDragEnter(vlnvEditor, data.data()));
    sendDrop(vlnvEditor, data.data());

    QCOMPARE(vlnvEditor->getVLNV(), TestLibrary::busDefinition(bus));
    // The drop fills all four fields but counts as a single edit, so listeners are told once.
    QCOMPARE(edited.count(), 1);
    // A dropped bus definition reports only through setAbsDef. The other signal belongs to dropped
    // abstraction definitions.
    QCOMPARE(busDef.count(), 0);
    QCOMPARE(absDef.count(), abstraction.isEmpty() ? 0 : 1);
    if (!abstraction.isEmpty())
    {
        QCOMPARE(absDef.at(0).at(0).value<VLNV>(), TestLibrary::abstractionDefinition(abstraction));
    }
    QVERIFY(ScriptedUserDialogs::current().requests().isEmpty());
}

void tst_VLNVEditor::severalAbstractionsAskOnlyWhenConnected()
{
    VLNVEditor* vlnvEditor = editor(VLNV::BUSDEFINITION);
    QScopedPointer<QMimeData> data(dragData(QVariant::fromValue(TestLibrary::busDefinition("axi"))));

    // Nothing is connected to setAbsDef yet, so the editor has nobody to tell and must not bother
    // the user.
    sendDrop(vlnvEditor, data.data());
    QVERIFY(ScriptedUserDialogs::current().requests().isEmpty());

    // The spy is itself a connection to the signal, which is what turns the second drop into the
    // connected case.
    QSignalSpy absDef(vlnvEditor, &VLNVEditor::setAbsDef);
    // The answer has to be in place before the drop, because the message is raised while the drop
    // is being handled.
    ScriptedUserDialogs::current().answerButton(QMessageBox::Close);
    sendDrop(vlnvEditor, data.data());
    // With several candidates the editor picks none; it tells the user to choose.
    QCOMPARE(absDef.count(), 0);
    QCOMPARE(ScriptedUserDialogs::current().requests().size(), 1);
    const UserDialogs::Message& message = ScriptedUserDialogs::current().requests().first().message;
    QCOMPARE(message.icon, QMessageBox::Information);
    QCOMPARE(message.buttons, QMessageBox::StandardButtons(QMessageBox::Close));
    QCOMPARE(message.text, QStringLiteral("More than one abstraction definitions exist for the dropped bus "
                                          "definition. Select one manually from the library."));
}

void tst_VLNVEditor::dropAbstractionNamesItsBus()
{
    VLNVEditor* vlnvEditor = editor(VLNV::ABSTRACTIONDEFINITION);
    QSignalSpy busDef(vlnvEditor, &VLNVEditor::setBusDef);
    // The bus is called axi, not axi_lite, so the expected result cannot come from cutting the
    // extension off the dropped name. It has to be the bus the definition refers to.
    QScopedPointer<QMimeData> data(
        dragData(QVariant::fromValue(TestLibrary::abstractionDefinition("axi_lite.absDef"))));
    QVERIFY(sendDragEnter(vlnvEditor, data.data()));
    sendDrop(vlnvEditor, data.data());
    QCOMPARE(busDef.count(), 1);
    QCOMPARE(busDef.at(0).at(0).value<VLNV>(), TestLibrary::busDefinition("axi"));
}

void tst_VLNVEditor::refusedDrops_data()
{
    QTest::addColumn<QVariant>("image");
    QTest::addColumn<bool>("filterHW");

    // The text spells an identifier, but the image data must hold a VLNV, not a string.
    QTest::newRow("not a VLNV") << QVariant(QStringLiteral("acme:ip:timer:1.0")) << false;
    // The type is right here, but the library holds no such document.
    QTest::newRow("vanished document") << QVariant::fromValue(TestLibrary::design("acme:ip:gone.design:1.0")) << true;
    // The editor takes designs and design configurations, so a bus definition is refused by its
    // type alone.
    QTest::newRow("type not edited") << QVariant::fromValue(TestLibrary::busDefinition("apb")) << false;
    QTest::newRow("SW design under HW filter")
        << QVariant::fromValue(TestLibrary::design("acme:sw:stack.swdesign:1.0")) << true;
    QTest::newRow("SW configuration under HW filter")
        << QVariant::fromValue(TestLibrary::designConfiguration("acme:sw:stack.swdesigncfg:1.0")) << true;
}

void tst_VLNVEditor::refusedDrops()
{
    QFETCH(QVariant, image);
    QFETCH(bool, filterHW);

    VLNVEditor* vlnvEditor = editor(VLNV::DESIGN);
    vlnvEditor->addContentType(VLNV::DESIGNCONFIGURATION);
    if (filterHW)
    {
        vlnvEditor->setImplementationFilter(true, CorvenaAttribute::HW);
    }
    QSignalSpy edited(vlnvEditor, &VLNVEditor::vlnvEdited);
    QSignalSpy changed(vlnvEditor, &VLNVEditor::contentChanged);

    QScopedPointer<QMimeData> data(dragData(image));
    // Only rows without the filter say that the enter itself is refused. For the others just the
    // outcome of the drop is checked, wherever the refusal happens.
    if (!filterHW)
    {
        QVERIFY(!sendDragEnter(vlnvEditor, data.data()));
    }
    sendDrop(vlnvEditor, data.data());
    QCOMPARE(edited.count(), 0);
    QCOMPARE(changed.count(), 0);
    QVERIFY(vlnvEditor->getVLNV().getName().isEmpty());
}

void tst_VLNVEditor::getVLNVKeepsOwnType()
{
    VLNVEditor* vlnvEditor = editor(VLNV::COMPONENT);
    vlnvEditor->addContentType(VLNV::DESIGN);
    QScopedPointer<QMimeData> data(dragData(QVariant::fromValue(TestLibrary::design("acme:ip:soc.design:1.0"))));
    QVERIFY(sendDragEnter(vlnvEditor, data.data()));
    sendDrop(vlnvEditor, data.data());
    // An added content type widens what may be dropped, not what the editor returns: the design's
    // name arrives, but the type stays the one given to the constructor.
    QCOMPARE(vlnvEditor->getVLNV().getType(), VLNV::COMPONENT);
    QCOMPARE(vlnvEditor->getVLNV().getName(), QStringLiteral("soc.design"));
    QVERIFY(vlnvEditor->isValid());

    vlnvEditor->setVLNV(VLNV(VLNV::COMPONENT, "only", "", "", ""));
    QVERIFY(!vlnvEditor->isValid());
    // An incomplete identifier is invalid, yet getVLNV() still returns the parts that are filled
    // in.
    QCOMPARE(vlnvEditor->getVLNV().getVendor(), QStringLiteral("only"));
}

void tst_VLNVEditor::fileNamesRefuseWhatTheLibraryWouldNotRead_data()
{
    QTest::addColumn<bool>("naming");
    QTest::addColumn<int>("field");
    // Typed keeps to what the field's validator lets through; otherwise set as a document names it.
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason");
    // The caption of the field replaces %1, so the row for a version expects "Version: begins with
    // a dot, so the library skips it."
    const QString dot = QStringLiteral("%1: begins with a dot, so the library skips it.");

    QTest::newRow("hidden name, typed") << true << 2 << true << ".hidden" << dot.arg("Name");
    QTest::newRow("parent folder as name, typed") << true << 2 << true << ".." << dot.arg("Name");
    QTest::newRow("hidden version, typed") << true << 3 << true << ".1" << dot.arg("Version");
    // Set from code, not by keys, so the check has to catch it without help from the field's
    // validator.
    QTest::newRow("hidden vendor, set") << true << 0 << false << ".acme" << dot.arg("Vendor");
    QTest::newRow("library with a slash, set") << true << 1 << false << "ip/x"
        << "Library: holds \"/\", which separates folders.";
    // The doubled backslashes are C++ escapes: the name holds one backslash, and so does the
    // reason.
    QTest::newRow("name with a backslash, set") << true << 2 << false << "ua\\rt"
        << "Name: holds \"\\\", which separates folders.";
    // Only a leading dot hides a file. An empty reason marks a row that must be valid.
    QTest::newRow("dots inside and at the end, typed") << true << 2 << true << "cat..x." << "";
    // The same text as in the first row, but without file naming it must pass.
    QTest::newRow("reference to a hidden name") << false << 2 << false << ".hidden" << "";
}

// A VLNV that names a new file and its folders refuses a field the next scan of the library
// would pass over, and says why; a reference keeps the names documents already have.
void tst_VLNVEditor::fileNamesRefuseWhatTheLibraryWouldNotRead()
{
    QFETCH(bool, naming);
    QFETCH(int, field);
    QFETCH(bool, typed);
    QFETCH(QString, text);
    QFETCH(QString, reason);

    VLNVEditor* vlnvEditor = editor(VLNV::COMPONENT);
    vlnvEditor->setFileNaming(naming);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.data()));
    // A vendor the library does not hold, so that no completion takes the keys.
    QStringList parts{"vendor.test", "ip", "uart", "1.0"};
    // The other three parts stay filled in, so the validity checked below depends on this field
    // alone. For the version row the editor starts with vendor.test, ip, uart and an empty
    // version, and ".1" is typed.
    parts[field].clear();
    vlnvEditor->setVLNV(VLNV(VLNV::COMPONENT, parts.at(0), parts.at(1), parts.at(2), parts.at(3)));
    AssistedLineEdit* edit = fields(vlnvEditor).at(field);
    if (typed)
    {
        edit->setFocus();
        QTest::keyClicks(edit, text);
    }
    else
    {
        edit->setText(text);
    }

    // Shows that the text got into the field unchanged. Had the validator swallowed a key, the
    // checks below would judge another text.
    QCOMPARE(edit->text(), text);
    QCOMPARE(vlnvEditor->isValid(), reason.isEmpty());
    QCOMPARE(vlnvEditor->fileNameProblem(), reason);
    // The captions end with a colon, a reason with a full stop.
    QStringList shown;
    for (QLabel* label : vlnvEditor->findChildren<QLabel*>())
    {
        // isVisible() is true only in a shown window, which is why the test waits for the window
        // first.
        if (label->isVisible() && !label->text().isEmpty() && label->text().endsWith('.'))
        {
            shown.append(label->text());
        }
    }
    // The reason must appear in exactly one label, and in none once the text is fine.
    QCOMPARE(shown, reason.isEmpty() ? QStringList() : QStringList(reason));
}

QTEST_MAIN(tst_VLNVEditor)
#include "tst_VLNVEditor.moc"
