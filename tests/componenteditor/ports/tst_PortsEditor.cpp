/*
 * Drives the ports page as a whole, from mouse clicks, delegate editors and menu slots down to the
 * component's Port objects and its saved XML. Every test that needs the page builds its own
 * PageUnderTest, with rx in row 0 and tx in row 1, and reaches cells through the sort proxy that
 * the view shows. Results are mostly read back from the Port objects, to which the fixture keeps
 * its own pointers. Dialogs are answered from a shared script: init() resets it before a test, and
 * cleanup() fails a test that raised a dialog it had not announced.
 */
#include "expressions/editors/EditorFixture.h"
#include "support/FakeLibrary.h"
#include "support/ScriptedUserDialogs.h"

#include <componenteditor/ports/PortsDelegate.h>
#include <componenteditor/ports/PortsEditor.h>
#include <componenteditor/ports/PortsModel.h>
#include <componenteditor/ports/PortsView.h>
#include <componenteditor/referenceCounter/ParameterReferenceCounter.h>

#include <common/ListEditor.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/ComponentReader.h>
#include <docmodel/component/ComponentWriter.h>
#include <docmodel/component/Model.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/PortValidator.h>
#include <docmodel/component/View.h>

#include <QComboBox>
#include <QDomDocument>
#include <QHeaderView>
#include <QMenu>
#include <QSortFilterProxyModel>
#include <QtTest>

namespace
{
// The ports page over a component in a fake library, its references counted by the editor's
// counter.
struct PageUnderTest
{
    // Declared first because the validator and the counter below are initialised from its parser
    // and finder, and members are built in declaration order.
    EditorFixture fixture;
    QSharedPointer<Component> component{new Component(VLNV(VLNV::COMPONENT, "acme.example", "ip", "uart", "1.0"))};
    FakeLibrary library;
    QSharedPointer<PortValidator> validator{new PortValidator(fixture.parser,
        QSharedPointer<QList<QSharedPointer<View>>>(new QList<QSharedPointer<View>>()))};
    // Uses the same finder as the page, so an id signalled by the page leads to the parameter that
    // a test holds.
    ParameterReferenceCounter counter{fixture.finder};
    QSharedPointer<Port> rx{new Port(QStringLiteral("rx"))};
    QSharedPointer<Port> tx{new Port(QStringLiteral("tx"), DirectionTypes::OUT)};
    // Owned by this struct as a raw pointer. It is deleted in the destructor body, which runs
    // before the library, validator and counter it works with are destroyed.
    PortsEditor* page = nullptr;

    PageUnderTest()
    {
        library.add(component);
        // Expressions store the id uuid_w, not the name WIDTH, so tests write "uuid_w-1" into
        // bounds.
        fixture.add(QStringLiteral("uuid_w"), QStringLiteral("WIDTH"), QStringLiteral("8"));
        rx->setPortTags(QStringLiteral("serial, input"));
        tx->setPortTags(QStringLiteral("serial"));
        // The ports join the component before the page is built. Their order here fixes the row
        // numbers used throughout: rx is 0 and tx is 1.
        component->getPorts()->append({rx, tx});
        page = new PortsEditor(component, &library, fixture.finder, fixture.formatter, validator);
        // The page only signals changes of references. Without these two connections the usage
        // count of WIDTH would stay as it was when a port is removed.
        QObject::connect(page, &ItemEditor::increaseReferences, &counter,
            &ParameterReferenceCounter::increaseReferenceCount);
        QObject::connect(page, &ItemEditor::decreaseReferences, &counter,
            &ParameterReferenceCounter::decreaseReferenceCount);
        // The height leaves free space under the two rows, which menu() needs for its point at y =
        // 380.
        page->resize(1400, 400);
    }
    ~PageUnderTest() { delete page; }

    PortsView* view() const { return page->findChild<PortsView*>(); }
    // The index belongs to the proxy, so the row is the shown row. It suits the view, its delegate
    // and its model, but must not be passed straight to a PortsModel.
    QModelIndex cell(int row, int column) const { return view()->model()->index(row, column); }
};

// Separators become "|", so a comparison covers the grouping of the menu as well as its entries
// and their order.
QStringList actionTexts(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
    {
        texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
    }
    return texts;
}
}

class tst_PortsEditor : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() by name around each test function, and once per data row
    // for menu().
    void init();
    void cleanup();

    void frame();
    void checkBoxByMouseAndKey();
    void editorsOfTheChoiceColumns();
    void tagEditorOffersEveryTag();
    void menu_data();
    void menu();
    void selectedNamesOnce();
    void referencesAreCounted();
    void newComponentLocksItsPorts();
    void editsSurviveSaving();
    void csvLinesOfAnyLength();
};

void tst_PortsEditor::init()
{
    ScriptedUserDialogs::current().reset();
    ScriptedUserDialogs::current().setFailOnUnexpected(true);
}

void tst_PortsEditor::cleanup()
{
    // Checked after each test, so tests that never mention dialogs also fail if one is requested.
    QCOMPARE(ScriptedUserDialogs::current().unexpectedRequests(), 0);
}

void tst_PortsEditor::frame()
{
    PageUnderTest test;
    // The spy has to exist before show(), because showing the page is what requests the help page.
    // With nothing recorded, last() would be called on an empty list.
    QSignalSpy help(test.page, &ItemEditor::helpUrlRequested);
    test.page->show();
    QCOMPARE(help.last().first().toString(), QString("componenteditor/ports.html"));

    PortsView* view = test.view();
    auto* proxy = qobject_cast<QSortFilterProxyModel*>(view->model());
    QVERIFY(proxy);
    QCOMPARE(proxy->sortCaseSensitivity(), Qt::CaseInsensitive);
    QVERIFY(view->isSortingEnabled());
    QVERIFY(!view->alternatingRowColors());
    QVERIFY(view->verticalHeader()->isVisible());
    // The vertical header carries the port names, so the limit keeps a long name from crowding out
    // the columns.
    QCOMPARE(view->verticalHeader()->maximumWidth(), 300);
    QCOMPARE(view->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
}

void tst_PortsEditor::checkBoxByMouseAndKey()
{
    PageUnderTest test;
    test.page->show();
    // Clicks are aimed by coordinates, so the window must be on screen and laid out before
    // visualRect() is asked for the cell.
    QVERIFY(QTest::qWaitForWindowExposed(test.page));
    PortsView* view = test.view();
    QSignalSpy changed(test.page, &ItemEditor::contentChanged);
    const QModelIndex box = test.cell(0, PortsModel::ADHOC_VISIBILITY);
    // The rectangle is in viewport coordinates, which is why the clicks below go to
    // view->viewport() and not to the view.
    const QRect cell = view->visualRect(box);

    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QVERIFY(test.rx->isAdHocVisible());
    QVERIFY(changed.count() > 0);

    // Outside the box the cell does not toggle.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(cell.left() + 1, cell.center().y()));
    // Still true from the first click; a toggle at the left edge would have turned it back to
    // false.
    QVERIFY(test.rx->isAdHocVisible());

    // A key press carries no position, so the cell must be made current first. The two presses
    // then take the flag from true to false and back to true.
    view->setCurrentIndex(box);
    QTest::keyClick(view, Qt::Key_Space);
    QVERIFY(!test.rx->isAdHocVisible());
    QTest::keyClick(view, Qt::Key_Space);
    QVERIFY(test.rx->isAdHocVisible());
}

void tst_PortsEditor::editorsOfTheChoiceColumns()
{
    PageUnderTest test;
    auto* delegate = qobject_cast<PortsDelegate*>(test.view()->itemDelegate());
    QVERIFY(delegate);
    QStyleOptionViewItem option;

    // The editor is created without a parent, so the scoped pointer is its only owner and deletes
    // it at the end of the test.
    QScopedPointer<QWidget> direction(delegate->createEditor(nullptr, option, test.cell(1, PortsModel::DIRECTION)));
    auto* directionBox = qobject_cast<QComboBox*>(direction.data());
    QVERIFY(directionBox && !directionBox->isEditable());
    QCOMPARE(directionBox->count(), 4);
    delegate->setEditorData(directionBox, test.cell(1, PortsModel::DIRECTION));
    QCOMPARE(directionBox->currentText(), QString("out"));
    // Index 2 is "inout". Starting from "out", the changed port proves that setModelData() writes
    // the box's choice through the proxy into tx.
    directionBox->setCurrentIndex(2);
    delegate->setModelData(directionBox, test.view()->model(), test.cell(1, PortsModel::DIRECTION));
    QCOMPARE(test.tx->getDirection(), DirectionTypes::INOUT);

    QScopedPointer<QWidget> type(delegate->createEditor(nullptr, option, test.cell(0, PortsModel::TYPE_NAME)));
    auto* typeBox = qobject_cast<QComboBox*>(type.data());
    QVERIFY(typeBox && typeBox->isEditable());
    QStringList offered;
    for (int i = 0; i < typeBox->count(); ++i)
    {
        offered << typeBox->itemText(i);
    }
    // The comparison includes the order, so a type added to the list has to go in its alphabetical
    // place here too.
    QCOMPARE(offered, QStringList({"bit", "bit_vector", "boolean", "character", "integer", "natural", "positive",
        "real", "reg", "severity_level", "signed", "std_logic", "std_logic_vector", "std_ulogic",
        "std_ulogic_vector", "string", "time", "unsigned", "wire"}));

    // A type of its own stays in the edit field.
    test.rx->setTypeName("my_record");
    // The name was set on the port behind the model's back, without a dataChanged signal. That is
    // enough here, since setEditorData() reads the cell afresh.
    delegate->setEditorData(typeBox, test.cell(0, PortsModel::TYPE_NAME));
    QCOMPARE(typeBox->currentText(), QString("my_record"));
}

void tst_PortsEditor::tagEditorOffersEveryTag()
{
    PageUnderTest test;
    auto* delegate = qobject_cast<PortsDelegate*>(test.view()->itemDelegate());
    const QModelIndex tags = test.cell(0, PortsModel::TAGS);
    QScopedPointer<QWidget> editor(delegate->createEditor(nullptr, QStyleOptionViewItem(), tags));
    auto* list = qobject_cast<ListEditor*>(editor.data());
    QVERIFY(list);
    QCOMPARE(list->minimumHeight(), 100);
    delegate->setEditorData(list, tags);
    // The port stores its tags as one string, "serial, input", and the editor gets them as
    // separate items without the blank after the comma.
    QCOMPARE(list->items(), QStringList({"serial", "input"}));

    list->setItems({"input", "", "serial", "input", "fast"});
    delegate->setModelData(list, test.view()->model(), tags);
    // The empty item and the second "input" are dropped, and the rest keep the order of their
    // first appearance: five items become three tags.
    QCOMPARE(test.rx->getPortTags(), QString("input, serial, fast"));
}

void tst_PortsEditor::menu_data()
{
    QTest::addColumn<bool>("onCell");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("on a cell") << true
                               << QStringList({"Add row", "Remove row", "Clear", "Cut", "Copy", "Paste", "|",
                                      "New bus interface", "|", "Import csv-file", "Export csv-file"});
    // With no cell under the point, the actions that need a row or a cell are left out, and so is
    // the bus menu.
    QTest::newRow("below the last row") << false
                                        << QStringList({"Add row", "|", "Import csv-file", "Export csv-file"});
}

void tst_PortsEditor::menu()
{
    QFETCH(bool, onCell);
    QFETCH(QStringList, expected);
    PageUnderTest test;
    test.page->show();
    PortsView* view = test.view();
    const QPoint position = onCell ? view->visualRect(test.cell(0, 1)).center() : QPoint(5, 380);

    // The caller owns the returned menu. It is inspected without being opened, so the test does
    // not block.
    QScopedPointer<QMenu> menu(view->createContextMenu(position));
    QCOMPARE(actionTexts(menu.data()), expected);
    if (onCell)
    {
        // Separators count as actions: six entries and one separator come before "New bus
        // interface", which puts it at index 7.
        const QMenu* busMenu = menu->actions().at(7)->menu();
        QVERIFY(busMenu);
        QCOMPARE(actionTexts(busMenu), QStringList({"Create new bus definition", "Use existing bus definition"}));
    }
}

void tst_PortsEditor::selectedNamesOnce()
{
    PageUnderTest test;
    PortsView* view = test.view();
    QSignalSpy create(view, &PortsView::createBus);
    // The page asks for the new bus definition each time; cancelled here.
    const auto cancel = [](QDialog& dialog) { dialog.reject(); };
    // One answer for each of the two onCreateNewBus calls below. With a single answer the second
    // dialog would count as unexpected.
    ScriptedUserDialogs::current().answerDialog(cancel);
    ScriptedUserDialogs::current().answerDialog(cancel);

    QMetaObject::invokeMethod(view, "onCreateNewBus");
    // With nothing selected the signal still goes out, carrying an empty list.
    QCOMPARE(create.last().first().toStringList(), QStringList());

    view->selectionModel()->select(test.cell(1, 2), QItemSelectionModel::Select);
    view->selectionModel()->select(test.cell(1, 5), QItemSelectionModel::Select);
    view->selectionModel()->select(test.cell(0, 3), QItemSelectionModel::Select);
    QMetaObject::invokeMethod(view, "onCreateNewBus");
    // Three selected cells cover two ports, and tx is named once although two of its cells are
    // selected. It also comes first, as it was selected first, despite being in row 1.
    QCOMPARE(create.last().first().toStringList(), QStringList({"tx", "rx"}));
}

void tst_PortsEditor::referencesAreCounted()
{
    PageUnderTest test;
    QSharedPointer<Parameter> width = test.fixture.parameters->first();
    test.rx->setLeftBound("uuid_w-1");
    test.rx->setRightBound("0");
    test.rx->setDefaultValue("uuid_w");
    // The port was filled directly, past the model, so nothing has been counted yet. Two increases
    // stand for the two uses of uuid_w, in the left bound and in the default value.
    width->increaseUsageCount();
    width->increaseUsageCount();

    test.view()->setCurrentIndex(test.cell(0, 1));
    QMetaObject::invokeMethod(test.view(), "onRemoveAction");

    QCOMPARE(test.component->getPorts()->size(), 1);
    // Removing the row must release each use, not each parameter once: 2 - 2 = 0. A single release
    // would leave 1.
    QCOMPARE(width->getUsageCount(), 0);
}

void tst_PortsEditor::newComponentLocksItsPorts()
{
    PageUnderTest test;
    QSharedPointer<Component> imported(new Component(*test.component));
    // A phantom port is exempt from locking, which the last check below relies on. It lands in row
    // 2, after the ports copied from rx and tx.
    imported->getPorts()->append(QSharedPointer<Port>(new Port("spare", DirectionTypes::PHANTOM)));
    QSignalSpy changed(test.page, &ItemEditor::contentChanged);

    test.page->setComponent(imported);

    QCOMPARE(changed.count(), 1);
    const QAbstractItemModel* model = test.view()->model();
    QCOMPARE(model->rowCount(), 3);
    // The lock covers single cells, not the row: the name of an imported port is fixed while its
    // bounds stay open to editing.
    QVERIFY(!(model->flags(test.cell(0, PortsModel::NAME)) & Qt::ItemIsEditable));
    QVERIFY(model->flags(test.cell(0, PortsModel::LEFT_BOUND)) & Qt::ItemIsEditable);
    QVERIFY(model->flags(test.cell(2, PortsModel::NAME)) & Qt::ItemIsEditable);
}

void tst_PortsEditor::editsSurviveSaving()
{
    PageUnderTest test;
    QAbstractItemModel* model = test.view()->model();
    // The edits go through the proxy, as those of a delegate do, and not straight to the port.
    QVERIFY(model->setData(test.cell(0, PortsModel::NAME), "rxd"));
    QVERIFY(model->setData(test.cell(0, PortsModel::LEFT_BOUND), "uuid_w-1"));
    QVERIFY(model->setData(test.cell(0, PortsModel::RIGHT_BOUND), "0"));
    QVERIFY(model->setData(test.cell(0, PortsModel::TYPE_NAME), "std_logic_vector"));
    QVERIFY(model->setData(test.cell(0, PortsModel::ARRAY_LEFT), "3"));
    QVERIFY(model->setData(test.cell(0, PortsModel::TAGS), "serial, fast"));
    QVERIFY(model->setData(test.cell(0, PortsModel::ADHOC_VISIBILITY), Qt::Checked, Qt::CheckStateRole));
    QVERIFY(model->setData(test.cell(0, PortsModel::DESCRIPTION), "Receive\nline"));
    QVERIFY(model->setData(test.cell(1, PortsModel::DEFAULT_VALUE), "1"));

    QByteArray text;
    QXmlStreamWriter writer(&text);
    // The component is written to memory, parsed as XML and read into a new Component, so the
    // checks below see what was saved and not the edited objects.
    ComponentWriter().writeComponent(writer, test.component);
    QDomDocument document;
    QVERIFY(document.setContent(text));
    const QSharedPointer<Component> saved = ComponentReader().createComponentFrom(document);
    QVERIFY(saved);
    const QSharedPointer<Port> rxd = saved->getModel()->getPort("rxd");
    QVERIFY(rxd);
    QCOMPARE(rxd->getLeftBound(), QString("uuid_w-1"));
    QCOMPARE(rxd->getRightBound(), QString("0"));
    QCOMPARE(rxd->getTypeName(), QString("std_logic_vector"));
    // Nobody set this value: choosing the type filled in its library.
    QCOMPARE(rxd->getTypeDefinition("std_logic_vector"), QString("IEEE.std_logic_1164.all"));
    QCOMPARE(rxd->getArrayLeft(), QString("3"));
    // The right array bound was not edited either; entering "3" on the left filled the empty right
    // side with "0".
    QCOMPARE(rxd->getArrayRight(), QString("0"));
    QCOMPARE(rxd->getPortTags(), QString("serial, fast"));
    QVERIFY(rxd->isAdHocVisible());
    QCOMPARE(rxd->description(), QString("Receive\nline"));
    QCOMPARE(saved->getModel()->getPort("tx")->getDefaultValue(), QString("1"));
}

void tst_PortsEditor::csvLinesOfAnyLength()
{
    PageUnderTest test;
    QTemporaryDir folder;
    QFile file(folder.filePath("ports.csv"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
    // The header names 14 fields. The first line stops after the name, the second has two fields
    // too many, and the third holds an unknown direction and an "n/a" bound.
    file.write("#;Name;Direction;Left;Right;Width;Type;Definition;Default;Array left;Array right;Tags;Ad-hoc;"
               "Description\n"
               "1;short\n"
               "2;long;out;3;0;4;std_logic_vector;;;;;;true;A port;extra;parts\n"
               "3;odd;sideways;n/a\n");
    // Closing flushes the buffered text to disk, so the import reads complete lines.
    file.close();

    test.view()->onCSVImport(file.fileName());

    const auto ports = test.component->getPorts();
    // Two ports from the fixture plus three imported ones; the header line adds none and the short
    // line is not skipped.
    QCOMPARE(ports->size(), 5);
    QCOMPARE(ports->at(2)->name(), QString("short"));
    // A field missing from the line leaves the port's default, here the direction "in".
    QCOMPARE(ports->at(2)->getDirection(), DirectionTypes::IN);
    QCOMPARE(ports->at(3)->name(), QString("long"));
    QCOMPARE(ports->at(3)->getLeftBound(), QString("3"));
    QVERIFY(ports->at(3)->isAdHocVisible());
    QCOMPARE(ports->at(3)->description(), QString("A port"));
    // An unknown direction does not reject the line; the port is kept and marked invalid.
    QCOMPARE(ports->at(4)->getDirection(), DirectionTypes::DIRECTION_INVALID);
    QCOMPARE(test.cell(4, PortsModel::LEFT_BOUND).data().toString(), QString());
}

// The test class is declared in this source file, so its moc output has to be included here for
// the meta-object to be built.
QTEST_MAIN(tst_PortsEditor)
#include "tst_PortsEditor.moc"
