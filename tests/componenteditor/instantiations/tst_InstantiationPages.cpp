/*
 * Drives the instantiation pages of the component editor with key clicks, delegate editors and
 * view signals, then checks what reached the component. The pages edit the instantiation objects
 * that the tests hold, so results are read straight from those objects, or after a round trip
 * through XML. Counts of contentChanged tell edits apart from refreshes, which must stay silent.
 * The scripted dialogs are one shared object, so init() resets them before each run.
 */
#include "InstantiationFixture.h"
#include "support/ScriptedUserDialogs.h"

#include <common/EditableListView.h>
#include <common/EditableTableView.h>
#include <common/ListManagerModel.h>
#include <common/VLNVEditor.h>
#include <componenteditor/instantiations/ComponentInstantiationDisplayer.h>
#include <componenteditor/instantiations/ComponentInstantiationEditor.h>
#include <componenteditor/instantiations/ComponentInstantiationsEditor.h>
#include <componenteditor/instantiations/DesignConfigurationInstantiationEditor.h>
#include <componenteditor/instantiations/DesignConfigurationInstantiationsEditor.h>
#include <componenteditor/instantiations/DesignInstantiationEditor.h>
#include <componenteditor/instantiations/DesignInstantiationsEditor.h>
#include <componenteditor/instantiations/FileSetRefEditor.h>
#include <componenteditor/instantiations/InstantiationsEditor.h>
#include <docmodel/component/ComponentReader.h>
#include <docmodel/component/ComponentWriter.h>
#include <docmodel/component/DesignConfigurationInstantiation.h>
#include <docmodel/component/DesignInstantiation.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDomDocument>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTextEdit>
#include <QtTest>
#include <QXmlStreamWriter>

// Stands for the program's main window, found by its class name.
class MainWindow : public QWidget
{
    Q_OBJECT
};

namespace
{
// Writes the component to XML in memory and parses it back, so the result holds only what both the
// writer and the reader carry. It is null when the text does not parse as XML, so a caller checks
// the pointer before use.
QSharedPointer<Component> reread(QSharedPointer<Component> component)
{
    QByteArray text;
    QXmlStreamWriter writer(&text);
    ComponentWriter().writeComponent(writer, component);
    QDomDocument document;
    return document.setContent(text) ? ComponentReader().createComponentFrom(document) : QSharedPointer<Component>();
}

// Finds a page's input field by its visible caption, which must match the label text exactly,
// colon included. The result is null when no label matches or when the item after the label is not
// a line edit.
QLineEdit* fieldAfter(QWidget& page, const QString& caption)
{
    const QList<QLabel*> labels = page.findChildren<QLabel*>();
    for (QLabel* label : labels)
    {
        if (label->text() == caption)
        {
            // The search goes by position in the layout: with the label at item 4, the field is
            // item 5. This needs the label to lie directly in its parent's own layout, with its
            // field added right after it.
            auto* grid = label->parentWidget()->layout();
            const int at = grid->indexOf(label);
            return qobject_cast<QLineEdit*>(grid->itemAt(at + 1)->widget());
        }
    }
    return nullptr;
}
}

class tst_InstantiationPages : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and every data row, so answers or requests
    // left by one run cannot reach the next.
    void init() { ScriptedUserDialogs::current().reset(); }

    void singlePageWritesUserEditsOnly();
    void fileSetReferencesAreChosenAmongFileSets();
    void editedInstantiationSurvivesSaving();
    void displayer_data();
    void displayer();

    void referenceFollowsEveryKeystroke_data();
    void referenceFollowsEveryKeystroke();
    void descriptionEditorCommitsOnReturn();
    void instantiationsPageForwardsTheRows();
    void summaryTablesShowRowsAddedOnTheOtherTable();
};

// Tells apart three ways a field changes: a refresh and a setText from code must neither write to
// the instantiation nor report, while typing must do both.
void tst_InstantiationPages::singlePageWritesUserEditsOnly()
{
    InstantiationFixture fixture;
    const QSharedPointer<ComponentInstantiation> instantiation = fixture.addInstantiation("rtl");
    instantiation->setLanguage("vhdl");
    instantiation->setModuleName("timer_core");
    ComponentInstantiationEditor page(fixture.component, fixture.library.handler(), instantiation, fixture.finder,
        fixture.parser, fixture.formatter);
    QSignalSpy changed(&page, &ItemEditor::contentChanged);

    // The page fills its fields from the instantiation here. A report at this point would mark a
    // component as edited merely because its page was opened.
    page.refresh();
    QCOMPARE(changed.count(), 0);
    QLineEdit* module = fieldAfter(page, "Module name:");
    QVERIFY(module);
    QCOMPARE(module->text(), QStringLiteral("timer_core"));
    // QLineEdit does not emit textEdited for setText, only for user input, which is the difference
    // checked here: the field shows the new text while the instantiation keeps timer_core.
    module->setText("untouched");
    QCOMPARE(instantiation->getModuleName(), QStringLiteral("timer_core"));
    QCOMPARE(changed.count(), 0);

    // Clearing from code is silent too. The four clicks then store c, co, cor and core with one
    // report each, so the count goes from 0 to exactly 4.
    module->clear();
    QTest::keyClicks(module, "core");
    QCOMPARE(instantiation->getModuleName(), QStringLiteral("core"));
    QCOMPARE(changed.count(), 4);

    QLineEdit* library = fieldAfter(page, "Library:");
    QTest::keyClicks(library, "work");
    QCOMPARE(instantiation->getLibraryName(), QStringLiteral("work"));

    // Unlike setText on a line edit, setChecked emits toggled even when called from code, so this
    // counts as an edit. Strictness is kept apart from the language name, which must stay vhdl.
    page.findChild<QCheckBox*>()->setChecked(true);
    QVERIFY(instantiation->isLanguageStrict());
    QCOMPARE(instantiation->getLanguage(), QStringLiteral("vhdl"));

    // The change is made behind the page's back, so the field can show it only after a refresh.
    // The spy is emptied first because the edits above have already been counted.
    instantiation->setArchitectureName("rtl_arch");
    changed.clear();
    page.refresh();
    QCOMPARE(changed.count(), 0);
    QCOMPARE(fieldAfter(page, "Architecture:")->text(), QStringLiteral("rtl_arch"));
}

// Covers the hint row, the choice of a file set through the delegate, and the colour that tells
// whether a reference names an existing file set.
void tst_InstantiationPages::fileSetReferencesAreChosenAmongFileSets()
{
    InstantiationFixture fixture;
    const QSharedPointer<ComponentInstantiation> instantiation = fixture.addInstantiation("rtl");
    ComponentInstantiationEditor page(fixture.component, fixture.library.handler(), instantiation, fixture.finder,
        fixture.parser, fixture.formatter);
    auto* references = page.findChild<FileSetRefEditor*>();
    QVERIFY(references);
    ListManagerModel* model = references->model();
    // With no references stored, the model still has one row, the grey hint. Its edit role gives
    // no value, so the hint text cannot end up in an editor as if it were a reference.
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(model->index(0, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::lightGray));
    QVERIFY(!model->index(0, 0).data(Qt::EditRole).isValid());

    // The hint row's editor chooses among the file sets whatever the letter case of the cell.
    EditableListView* view = references->view();
    // The delegate is called directly instead of opening the cell in the view. The scoped pointer
    // owns the editor and, being declared after the page, deletes it before the page and its
    // viewport go.
    QScopedPointer<QWidget> editor(view->itemDelegate()->createEditor(view->viewport(), QStyleOptionViewItem(),
        model->index(0, 0)));
    auto* choice = qobject_cast<QComboBox*>(editor.data());
    QVERIFY(choice);
    QCOMPARE(choice->count(), 1);
    QCOMPARE(choice->itemText(0), QStringLiteral("rtl"));
    // Committing a choice on the hint row turns it into a real reference, so the list goes from
    // empty to exactly one entry.
    choice->setCurrentIndex(0);
    view->itemDelegate()->setModelData(choice, model, model->index(0, 0));
    QCOMPARE(*instantiation->getFileSetReferences(), QStringList({"rtl"}));

    // Letter case counts differently in two places. The editor still selects entry 0, rtl, for the
    // cell text RTL, but the colour check is exact and paints the cell red.
    model->setData(model->index(0, 0), "RTL");
    view->itemDelegate()->setEditorData(choice, model->index(0, 0));
    QCOMPARE(choice->currentIndex(), 0);
    QCOMPARE(model->index(0, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    // No refresh follows the append: the colour is worked out from the component's current file
    // sets when it is asked for, so red turns to black at once.
    fixture.component->getFileSets()->append(QSharedPointer<FileSet>::create(QStringLiteral("RTL")));
    QCOMPARE(model->index(0, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
}

// Checks that values entered on the page are still there after the component is written and read
// again, not only in the objects in memory.
void tst_InstantiationPages::editedInstantiationSurvivesSaving()
{
    InstantiationFixture fixture;
    const QSharedPointer<ComponentInstantiation> instantiation = fixture.addInstantiation("rtl");
    ComponentInstantiationEditor page(fixture.component, fixture.library.handler(), instantiation, fixture.finder,
        fixture.parser, fixture.formatter);
    QTest::keyClicks(fieldAfter(page, "Language:"), "verilog");
    QTest::keyClicks(fieldAfter(page, "Module name:"), "timer_core");
    QTest::keyClicks(fieldAfter(page, "Configuration:"), "cfg");
    // The reference list is still empty, so row 0 is the hint row and writing to it creates the
    // first reference.
    page.findChild<FileSetRefEditor*>()->model()->setData(
        page.findChild<FileSetRefEditor*>()->model()->index(0, 0), "rtl");
    // This parameter goes into the list past the page, and the refresh brings the page up to date.
    // Its value has the form of a parameter id and must come back as that raw text.
    instantiation->getModuleParameters()->append(InstantiationFixture::moduleParameter("g", "uuid_width"));
    page.refresh();

    const QSharedPointer<Component> stored = reread(fixture.component);
    QVERIFY(stored);
    // The size is checked before first() is called, which needs a list with at least one element.
    QCOMPARE(stored->getComponentInstantiations()->size(), 1);
    const QSharedPointer<ComponentInstantiation> read = stored->getComponentInstantiations()->first();
    QCOMPARE(read->name(), QStringLiteral("rtl"));
    QCOMPARE(read->getLanguage(), QStringLiteral("verilog"));
    QCOMPARE(read->getModuleName(), QStringLiteral("timer_core"));
    QCOMPARE(read->getConfigurationName(), QStringLiteral("cfg"));
    QCOMPARE(*read->getFileSetReferences(), QStringList({"rtl"}));
    QCOMPARE(read->getModuleParameters()->size(), 1);
    QCOMPARE(read->getModuleParameters()->first()->getValue(), QStringLiteral("uuid_width"));
}

// The last two columns hold the expected label texts. The file set text is also the input: the
// test splits "rtl, sim" into two references, and the displayer has to join them the same way.
void tst_InstantiationPages::displayer_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<bool>("strict");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("fileSets");
    QTest::newRow("none") << false << false << "" << "";
    QTest::newRow("plain") << true << false << "vhdl" << "rtl";
    QTest::newRow("strict, two file sets") << true << true << "vhdl (strict)" << "rtl, sim";
}

void tst_InstantiationPages::displayer()
{
    QFETCH(bool, present);
    QFETCH(bool, strict);
    QFETCH(QString, language);
    QFETCH(QString, fileSets);
    QWidget window;
    ComponentInstantiationDisplayer displayer(&window);
    // In the row "none" this pointer stays null, and the displayer must accept that and hide
    // itself.
    QSharedPointer<ComponentInstantiation> instantiation;
    if (present)
    {
        instantiation = QSharedPointer<ComponentInstantiation>::create("rtl");
        instantiation->setLanguage("vhdl");
        instantiation->setLanguageStrictness(strict);
        instantiation->setModuleName("core");
        instantiation->getFileSetReferences()->append(fileSets.split(", "));
    }
    displayer.setInstantiation(instantiation);
    displayer.refresh();
    // The window is never shown, so isVisible() would be false in every row. isHidden() tells only
    // whether the displayer itself was hidden.
    QCOMPARE(displayer.isHidden(), !present);
    if (present)
    {
        QStringList texts;
        for (QLabel* label : displayer.findChildren<QLabel*>())
        {
            texts << label->text();
        }
        QVERIFY(texts.contains(language));
        QVERIFY(texts.contains(fileSets));
        QVERIFY(texts.contains(QStringLiteral("core")));
    }
}

// The rows vary the kind of reference and whether a widget of the class MainWindow exists. The
// expected results do not depend on that widget.
void tst_InstantiationPages::referenceFollowsEveryKeystroke_data()
{
    QTest::addColumn<bool>("withMainWindow");
    QTest::addColumn<bool>("configuration");
    QTest::newRow("configuration, no main window") << false << true;
    QTest::newRow("configuration, main window") << true << true;
    QTest::newRow("design, main window") << true << false;
}

void tst_InstantiationPages::referenceFollowsEveryKeystroke()
{
    QFETCH(bool, withMainWindow);
    QFETCH(bool, configuration);
    InstantiationFixture fixture;
    QScopedPointer<MainWindow> window(withMainWindow ? new MainWindow() : nullptr);
    if (window)
    {
        window->show();
    }
    // Both instantiations are created, but the page edits only the one its row asks for. The page
    // is declared last, so it is destroyed before the instantiations, the window and the fixture.
    auto configurationInstance = QSharedPointer<DesignConfigurationInstantiation>::create("cfg");
    auto designInstance = QSharedPointer<DesignInstantiation>::create("dsg");
    QScopedPointer<DocumentInstantiationEditor> page;
    if (configuration)
    {
        page.reset(new DesignConfigurationInstantiationEditor(fixture.component, configurationInstance,
            fixture.library.handler()));
    }
    else
    {
        page.reset(new DesignInstantiationEditor(fixture.component, designInstance, fixture.library.handler()));
    }
    QSignalSpy changed(page.data(), &ItemEditor::contentChanged);
    QLineEdit* vendor = page->referenceEditor()->findChildren<QLineEdit*>().first();

    // Two clicks must give two reports, with the vendor stored as a and then ac. The reference is
    // therefore written while its other parts are still empty, without waiting for a complete one.
    QTest::keyClicks(vendor, "ac");
    QCOMPARE(changed.count(), 2);
    const VLNV stored = configuration ? VLNV(*configurationInstance->getDesignConfigurationReference()) :
        VLNV(*designInstance->getDesignReference());
    QCOMPARE(stored.getVendor(), QStringLiteral("ac"));
    // Nobody types the type of the reference: the page has to supply it, according to the kind of
    // document it refers to.
    QCOMPARE(stored.getType(), configuration ? VLNV::DESIGNCONFIGURATION : VLNV::DESIGN);
}

// Checks the multi-line cell editor, where Shift with Return breaks the line and Return alone ends
// the editing.
void tst_InstantiationPages::descriptionEditorCommitsOnReturn()
{
    InstantiationFixture fixture;
    fixture.component->getDesignInstantiations()->append(QSharedPointer<DesignInstantiation>::create("dsg"));
    DesignInstantiationsEditor page(fixture.component, fixture.library.handler(), fixture.validator);
    page.resize(600, 300);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    EditableTableView* view = page.view();
    const QModelIndex description = view->model()->index(0, 3);
    view->edit(description);
    // An item view makes its cell editors children of the viewport, so the open one is looked up
    // there.
    auto* editor = view->viewport()->findChild<QTextEdit*>();
    QVERIFY(editor);
    QTest::keyClicks(editor, "one");
    QTest::keyClick(editor, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(editor, "two");
    QTest::keyClick(editor, Qt::Key_Return);
    // The commit can arrive by a queued call after the key press, so the check keeps the event
    // loop running until the text is there or the time runs out.
    QTRY_COMPARE(fixture.component->getDesignInstantiations()->first()->description(), QStringLiteral("one\ntwo"));
    // A table row has room for one line, so the cell shows the first line followed by dots, while
    // the component keeps both lines.
    QCOMPARE(description.data().toString(), QStringLiteral("one..."));

    QVERIFY(!(view->model()->flags(view->model()->index(0, 2)) & Qt::ItemIsEditable));
    QCOMPARE(view->dragDropMode(), QAbstractItemView::DropOnly);
    QVERIFY(view->showDropIndicator());
}

// Checks that the combined page passes on what its three tables report, both as signals with a row
// and as a general contentChanged.
void tst_InstantiationPages::instantiationsPageForwardsTheRows()
{
    InstantiationFixture fixture;
    InstantiationsEditor page(fixture.component, fixture.finder, fixture.library.handler(), fixture.validator);
    QSignalSpy components(&page, &InstantiationsEditor::componentInstanceAdded);
    QSignalSpy configurations(&page, &InstantiationsEditor::designConfigurationInstanceAdded);
    QSignalSpy designs(&page, &InstantiationsEditor::designInstanceAdded);
    QSignalSpy componentsGone(&page, &InstantiationsEditor::componentInstanceRemoved);
    QSignalSpy designsGone(&page, &InstantiationsEditor::designInstanceRemoved);
    QSignalSpy changed(&page, &ItemEditor::contentChanged);

    // The views' own signals are emitted directly, as if the user had asked for a new row. The
    // invalid index stands for no selected cell.
    emit page.componentInstantiations()->view()->addItem(QModelIndex());
    emit page.designConfigurationInstantiations()->view()->addItem(QModelIndex());
    emit page.designInstantiations()->view()->addItem(QModelIndex());
    emit page.designInstantiations()->view()->addItem(QModelIndex());
    QCOMPARE(components.count(), 1);
    QCOMPARE(configurations.count(), 1);
    QCOMPARE(designs.count(), 2);
    // The signal carries the row of the new element: the second design lands in row 1. The four
    // additions, 1 + 1 + 2, must also give four change reports.
    QCOMPARE(designs.last().first().toInt(), 1);
    QCOMPARE(changed.count(), 4);

    EditableTableView* designTable = page.designInstantiations()->view();
    emit designTable->removeItem(designTable->model()->index(0, 0));
    emit page.componentInstantiations()->view()->removeItem(
        page.componentInstantiations()->view()->model()->index(0, 0));
    // One of the two designs is left and the only component instantiation is gone, so each removal
    // has reached its own list.
    QCOMPARE(designsGone.count(), 1);
    QCOMPARE(componentsGone.count(), 1);
    QVERIFY(fixture.component->getComponentInstantiations()->isEmpty());
    QCOMPARE(fixture.component->getDesignInstantiations()->size(), 1);
}

// Two pages work on the same component, each with its own table. The order matters: a page is
// refreshed after the other one has changed the list and before its rows are counted.
void tst_InstantiationPages::summaryTablesShowRowsAddedOnTheOtherTable()
{
    InstantiationFixture fixture;
    InstantiationsEditor page(fixture.component, fixture.finder, fixture.library.handler(), fixture.validator);
    ComponentInstantiationsEditor ownPage(fixture.component, fixture.library.handler(), fixture.finder,
        fixture.validator);

    emit page.componentInstantiations()->view()->addItem(QModelIndex());
    emit page.componentInstantiations()->view()->addItem(QModelIndex());
    QCOMPARE(page.componentInstantiations()->view()->model()->rowCount(), 2);

    // This page was built while the list was empty, and the refresh must bring it to the two rows
    // added elsewhere. Its removal then leaves 2 - 1 = 1 row for the first page to show.
    ownPage.refresh();
    QCOMPARE(ownPage.view()->model()->rowCount(), 2);
    emit ownPage.view()->removeItem(ownPage.view()->model()->index(0, 0));
    page.refresh();
    QCOMPARE(page.componentInstantiations()->view()->model()->rowCount(), 1);
    QCOMPARE(fixture.component->getComponentInstantiations()->size(), 1);
}

// Both classes with Q_OBJECT are defined in this source file, so the code that moc generates for
// them has to be included at its end.
QTEST_MAIN(tst_InstantiationPages)
#include "tst_InstantiationPages.moc"
