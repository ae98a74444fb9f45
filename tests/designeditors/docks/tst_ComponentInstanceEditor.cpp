/*
 * Tests the dock that shows and edits a selected component instance. DockHarness builds the editor
 * in a dock, a design with the instances u0 and u1, a top component and an edit provider; a test
 * selects a box, changes a field or a model value, and then compares the box, the instance's
 * stored values and the undo history. That history is shared by all parts of the editor, so many
 * tests check that refreshing the display records nothing. The later tests call the array delegate
 * and the completion model directly and measure the columns in a shown dock.
 */
#include "InstanceFixture.h"
#include "designeditors/diagramkit/TestBox.h"
#include "support/HeaderTexts.h"

#include <common/GenericEditProvider.h>
#include <common/NameGroupBox.h>
#include <common/VLNVDisplayer.h>
#include <componenteditor/software/PropertyValueEditor.h>
#include <designeditors/docks/ComponentInstanceEditor.h>
#include <designeditors/docks/ConfigurableElementDelegate.h>
#include <designeditors/docks/ConfigurableElementEditor.h>
#include <designeditors/docks/ConfigurableElementsFilter.h>
#include <designeditors/docks/DesignCompletionModel.h>
#include <designeditors/systemdesign/SWComponentItem.h>
#include <docmodel/component/FileSet.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/SWInstance.h>
#include <expressions/ListParameterFinder.h>
#include <expressions/MultipleParameterFinder.h>
#include <expressions/TopComponentParameterFinder.h>
#include <expressions/editors/ArrayView.h>
#include <expressions/editors/ExpressionEditor.h>

#include <QComboBox>
#include <QDockWidget>
#include <QHeaderView>
#include <QTreeView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QtTest>

using namespace InstanceFixture;

namespace
{
// The dock, the main window's dock widget stand-in around it, and a design of two instances.
struct DockHarness
{
    // Fills the design and the top component before setContext() hands the latter to the editor.
    // The tests count on this content: the instance "other" holds the name u1 that a rename must
    // not take, and uuid_top is 2 in expressions.
    DockHarness()
    {
        design->getComponentInstances()->append(instance);
        design->getComponentInstances()->append(other);
        topComponent->getParameters()->append(parameter("top", "uuid_top", "2"));
        // Two names that differ in case only, so a lookup of file sets that ignored case would
        // pick the wrong one.
        topComponent->getFileSets()->append(QSharedPointer<FileSet>::create("sources"));
        topComponent->getFileSets()->append(QSharedPointer<FileSet>::create("Sources"));
        editor->setContext(topComponent, configuration, editProvider);
    }

    // Selects with the harness's own configuration. A test that needs none has to call
    // setComponentInstance() itself. A null item is allowed and clears the editor.
    void select(ComponentItem* item)
    {
        editor->setComponentInstance(item, editProvider, design, configuration, QString());
    }

    // The fields are told apart by their order in the group: the first line edit is the name, the
    // second the display name. Another line edit placed before them would shift both.
    QLineEdit* nameField() const { return nameGroup()->findChildren<QLineEdit*>().at(0); }
    QLineEdit* displayNameField() const { return nameGroup()->findChildren<QLineEdit*>().at(1); }
    QPlainTextEdit* descriptionField() const { return nameGroup()->findChild<QPlainTextEdit*>(); }
    NameGroupBox* nameGroup() const { return editor->findChild<NameGroupBox*>(); }
    ConfigurableElementEditor* elements() const { return editor->findChild<ConfigurableElementEditor*>(); }
    QComboBox* fileSets() const { return editor->findChild<QComboBox*>(); }

    // Counts the commands by undoing them all, then redoes them, so the design ends as it was.
    // After two edits it undoes twice, redoes twice and returns 2. Commands already undone before
    // the call would be redone as well, so call it while nothing is left to redo. Both loops also
    // make the editor refresh, and a refresh that pushed a command would disturb the count.
    int undoSteps() const
    {
        int steps = 0;
        while (editProvider->canUndo())
        {
            editProvider->undo();
            ++steps;
        }
        while (editProvider->canRedo())
        {
            editProvider->redo();
        }
        return steps;
    }

    // Members are initialised in this order, and some need earlier ones: the editor takes the dock
    // as its parent, and "other" reads the VLNV of the component.
    QDockWidget dock;
    ComponentInstanceEditor* editor = new ComponentInstanceEditor(&dock);
    QSharedPointer<Component> component = InstanceFixture::component();
    QSharedPointer<Component> topComponent =
        QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "corvena.org", "ip", "top", "1.0"));
    // Starts with one configured value, uuid_w = 16, which the undo tests expect to get back.
    QSharedPointer<ComponentInstance> instance = InstanceFixture::instance({{"uuid_w", "16"}});
    QSharedPointer<ComponentInstance> other = QSharedPointer<ComponentInstance>::create("u1",
        QSharedPointer<ConfigurableVLNVReference>::create(component->getVlnv()));
    QSharedPointer<Design> design = QSharedPointer<Design>::create();
    QSharedPointer<DesignConfiguration> configuration = InstanceFixture::configuration();
    QSharedPointer<GenericEditProvider> editProvider = QSharedPointer<GenericEditProvider>::create(100);
};

// Stands for the user typing a text and leaving the field. setText() alone does not emit
// editingFinished, so the signal is sent by hand; this also works while the dock is not shown.
void leave(QLineEdit* field, const QString& text)
{
    field->setText(text);
    emit field->editingFinished();
}
}

class tst_ComponentInstanceEditor : public QObject
{
    Q_OBJECT

private slots:
    void showsAndClears();
    void nameEditsAreOneCommandEach();
    void refusesEmptyAndTakenNames_data();
    void refusesEmptyAndTakenNames();
    void descriptionPushesPerKeystroke();
    void configuredValueIsOneUndoStep();
    void valuesFollowUndoAndRedo();
    void withoutConfigurationShowsTheNewInstance();
    void protectionDisablesEditingParts();
    void destroyedItemClears();
    void softwareInstanceFileSet();
    void arrayEditor_data();
    void arrayEditor();
    void completionMarksTopParameters();
    void columnsShowTheirTextsWholeOrElided_data();
    void columnsShowTheirTextsWholeOrElided();
};

void tst_ComponentInstanceEditor::showsAndClears()
{
    DockHarness harness;
    QCOMPARE(harness.editor->windowTitle(), QString("Component Instance Details"));
    // With nothing selected the dock is held to a height of 20.
    QCOMPARE(harness.dock.maximumHeight(), 20);
    // isHidden() tells whether the widget itself was hidden. isVisible() would be false in any
    // case, because the dock is never shown here.
    QVERIFY(harness.editor->findChild<VLNVDisplayer*>()->isHidden());
    QVERIFY(harness.elements()->isHidden());

    // Declared after the harness, so the box is destroyed first, while the editor that shows it
    // still exists. destroyedItemClears() tests what the editor does then.
    TestBox box(harness.instance, harness.component);
    box.setDisplayName("Unit");
    box.setDescription("first");
    harness.select(&box);
    // This is QWIDGETSIZE_MAX, Qt's value for no limit, so the dock can grow again.
    QCOMPARE(harness.dock.maximumHeight(), 16777215);
    QVERIFY(!harness.editor->findChild<VLNVDisplayer*>()->isHidden());
    QVERIFY(!harness.elements()->isHidden());
    QVERIFY(harness.editor->findChild<PropertyValueEditor*>()->isHidden());
    QCOMPARE(harness.nameField()->text(), QString("u0"));
    QCOMPARE(harness.displayNameField()->text(), QString("Unit"));
    QCOMPARE(harness.descriptionField()->toPlainText(), QString("first"));
    // Showing the description is no edit.
    QVERIFY(!harness.editProvider->canUndo());
    // The first top-level row is a group; the parameters are its children and have to be counted
    // below it.
    QCOMPARE(harness.elements()->model()->rowCount(harness.elements()->model()->index(0, 0)), 4);

    harness.editor->clear();
    QCOMPARE(harness.dock.maximumHeight(), 20);

    // Made with the main window as parent before a dock takes it, it leaves the window's height.
    QWidget window;
    new ComponentInstanceEditor(&window);
    QCOMPARE(window.maximumHeight(), QWIDGETSIZE_MAX);
    QVERIFY(harness.nameGroup()->isHidden());
    QCOMPARE(harness.elements()->model()->rowCount(harness.elements()->model()->index(0, 0)), 0);

    // No box clears what was shown.
    harness.select(&box);
    // Selecting the box just before gives the null selection something to clear.
    harness.select(nullptr);
    QCOMPARE(harness.dock.maximumHeight(), 20);
    QVERIFY(harness.nameGroup()->isHidden());
}

void tst_ComponentInstanceEditor::nameEditsAreOneCommandEach()
{
    DockHarness harness;
    TestBox box(harness.instance, harness.component);
    harness.select(&box);

    leave(harness.nameField(), "core");
    QCOMPARE(box.name(), QString("core"));
    // Leaving a field unchanged records no step: it would mark the design changed.
    leave(harness.nameField(), "core");
    leave(harness.displayNameField(), "Core");
    leave(harness.displayNameField(), "Core");
    QCOMPARE(box.displayName(), QString("Core"));
    // Four times a field was left, but two of them changed nothing, so there are two commands.
    // undoSteps() has put both edits back, which is why the undo calls below start from "core" and
    // "Core".
    QCOMPARE(harness.undoSteps(), 2);

    harness.editProvider->undo();
    harness.editProvider->undo();
    QCOMPARE(box.name(), QString("u0"));
    QCOMPARE(harness.nameField()->text(), QString("u0"));
    QCOMPARE(harness.displayNameField()->text(), QString());
    QVERIFY(!harness.editProvider->canUndo());
}

void tst_ComponentInstanceEditor::refusesEmptyAndTakenNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << QString();
    // This is the name of the second instance that the harness puts into the design.
    QTest::newRow("another instance's") << QString("u1");
}

void tst_ComponentInstanceEditor::refusesEmptyAndTakenNames()
{
    QFETCH(QString, name);
    DockHarness harness;
    TestBox box(harness.instance, harness.component);
    harness.select(&box);

    leave(harness.nameField(), name);
    // A refused name leaves no command behind, and the field must go back to the box's name
    // instead of keeping the refused text.
    QVERIFY(!harness.editProvider->canUndo());
    QCOMPARE(box.name(), QString("u0"));
    QCOMPARE(harness.nameField()->text(), QString("u0"));

    // Names differing in case only are other names.
    leave(harness.nameField(), "U1");
    QCOMPARE(box.name(), QString("U1"));
}

void tst_ComponentInstanceEditor::descriptionPushesPerKeystroke()
{
    DockHarness harness;
    TestBox box(harness.instance, harness.component);
    harness.select(&box);

    harness.descriptionField()->setFocus();
    QTest::keyClicks(harness.descriptionField(), "abc");
    QCOMPARE(box.description(), QString("abc"));
    // One command for each typed character. The count leaves the text at "abc", so a single undo
    // leads to "ab".
    QCOMPARE(harness.undoSteps(), 3);

    // Undo shows the old text again without recording anything.
    harness.editProvider->undo();
    QCOMPARE(harness.descriptionField()->toPlainText(), QString("ab"));
    // Setting the old text in the field must not count as typing: a new command pushed at this
    // point would have discarded the step to redo.
    QVERIFY(harness.editProvider->canRedo());
    harness.editProvider->redo();
    QCOMPARE(harness.descriptionField()->toPlainText(), QString("abc"));
}

void tst_ComponentInstanceEditor::configuredValueIsOneUndoStep()
{
    DockHarness harness;
    auto* completion = harness.editor->findChild<DesignCompletionModel*>();
    // Before a selection, completion has just the single parameter of the top component.
    QCOMPARE(completion->rowCount(), 1);
    TestBox box(harness.instance, harness.component);
    harness.select(&box);
    // Completion offers the shown instance's parameters beside the top component's.
    QCOMPARE(completion->rowCount(), 7);

    ConfigurableElementsModel* model = harness.elements()->model();
    // Column 1 holds the value, and the parent index is the group. The next check makes sure that
    // this row is "width", as the rest of the test depends on it.
    const QModelIndex width = model->index(0, 1, model->index(0, 0));
    QCOMPARE(width.sibling(width.row(), 0).data().toString(), QString("width"));
    // The expression is stored as written, with the parameter's id, while the cell shows its
    // result: uuid_top is 2, so 2 * 4 reads 8.
    QVERIFY(model->setData(width, "uuid_top * 4"));
    QCOMPARE(valuesOf(*harness.instance->getConfigurableElementValues()),
        (Values{{"uuid_w", "uuid_top * 4"}}));
    // The value is evaluated against the top component's parameters.
    QCOMPARE(width.data().toString(), QString("8"));
    QCOMPARE(harness.undoSteps(), 1);
    harness.editProvider->undo();
    QCOMPARE(valuesOf(*harness.instance->getConfigurableElementValues()),
        (Values{{"uuid_w", "16"}}));
}

// Undo and redo change the values behind the dock: it shows them, and a later edit of another
// parameter writes what the design holds, not what the dock showed before the undo.
void tst_ComponentInstanceEditor::valuesFollowUndoAndRedo()
{
    DockHarness harness;
    TestBox box(harness.instance, harness.component);
    harness.select(&box);
    ConfigurableElementsModel* model = harness.elements()->model();
    // Looks the cell up again on each call, since an undo may change the rows and a plain
    // QModelIndex must not be kept across that. An unknown name gives an invalid index, whose text
    // is empty, so the comparison fails.
    auto valueOf = [model](const QString& name) {
        const QModelIndex group = model->index(0, 0);
        for (int row = 0; row < model->rowCount(group); ++row)
        {
            if (model->index(row, 0, group).data().toString() == name)
            {
                return model->index(row, 1, group);
            }
        }
        return QModelIndex();
    };
    QCOMPARE(valueOf("width").data().toString(), QString("16"));
    QVERIFY(model->setData(valueOf("width"), "32"));
    QCOMPARE(valueOf("width").data().toString(), QString("32"));

    harness.editProvider->undo();
    QCOMPARE(valueOf("width").data().toString(), QString("16"));
    harness.editProvider->redo();
    QCOMPARE(valueOf("width").data().toString(), QString("32"));
    harness.editProvider->undo();
    QCOMPARE(valueOf("width").data().toString(), QString("16"));

    // The instance had no value for "mode", so this adds a second entry. Were the 32 from before
    // the undo still held in the dock, this write would bring it back for uuid_w.
    QVERIFY(model->setData(valueOf("mode"), "2"));
    QCOMPARE(valuesOf(*harness.instance->getConfigurableElementValues()),
        (Values{{"uuid_w", "16"}, {"uuid_m", "2"}}));
    QCOMPARE(valueOf("width").data().toString(), QString("16"));
}

void tst_ComponentInstanceEditor::withoutConfigurationShowsTheNewInstance()
{
    DockHarness harness;
    TestBox first(harness.instance, harness.component);
    harness.select(&first);

    // The value 64 differs from the 16 of the first instance, so a view that still showed the
    // first one would be noticed.
    auto secondInstance = InstanceFixture::instance({{"uuid_w", "64"}});
    secondInstance->setInstanceName("u2");
    TestBox second(secondInstance, harness.component);
    // Passes a null configuration, which select() can't do, after an instance was shown with one.
    harness.editor->setComponentInstance(&second, harness.editProvider, harness.design,
        QSharedPointer<DesignConfiguration>(), QString());

    ConfigurableElementsModel* model = harness.elements()->model();
    const QModelIndex width = model->index(0, 1, model->index(0, 0));
    QCOMPARE(width.data().toString(), QString("64"));
    QVERIFY(model->setData(width, "5"));
    QCOMPARE(valuesOf(*secondInstance->getConfigurableElementValues()), (Values{{"uuid_w", "5"}}));
    // The edit must reach the instance now shown and leave the one shown before untouched.
    QCOMPARE(valuesOf(*harness.instance->getConfigurableElementValues()), (Values{{"uuid_w", "16"}}));
}

void tst_ComponentInstanceEditor::protectionDisablesEditingParts()
{
    DockHarness harness;
    TestBox box(harness.instance, harness.component);
    harness.select(&box);
    harness.editor->setProtection(true);
    QVERIFY(!harness.nameGroup()->isEnabled());
    QVERIFY(!harness.elements()->isEnabled());
    QVERIFY(!harness.fileSets()->isEnabled());
    QVERIFY(!harness.editor->findChild<PropertyValueEditor*>()->isEnabled());
    // The VLNV is just displayed, so protection leaves it enabled.
    QVERIFY(harness.editor->findChild<VLNVDisplayer*>()->isEnabled());
    harness.editor->setProtection(false);
    QVERIFY(harness.nameGroup()->isEnabled());
    QVERIFY(harness.elements()->isEnabled());
}

void tst_ComponentInstanceEditor::destroyedItemClears()
{
    DockHarness harness;
    // Made on the heap so that it can be destroyed in the middle of the test, while the editor
    // still shows it. The harness does not own it.
    auto* box = new TestBox(harness.instance, harness.component);
    harness.select(box);
    delete box;
    QCOMPARE(harness.dock.maximumHeight(), 20);
    QVERIFY(harness.nameGroup()->isHidden());
    // Nothing reaches the destroyed box any more.
    leave(harness.nameField(), "gone");
    // The name field is hidden but still exists and can still send its signal, as just done. That
    // must not lead to a command on the deleted box.
    QVERIFY(!harness.editProvider->canUndo());
}

// A software instance is edited through the file set list and the property values, and the
// configurable elements stay hidden. The reference starts as "missing", which names no file set,
// to see that showing and undoing treat such a value with care.
void tst_ComponentInstanceEditor::softwareInstanceFileSet()
{
    DockHarness harness;
    auto swComponent = QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "corvena.org", "sw", "app", "1.0"));
    auto swInstance = QSharedPointer<SWInstance>::create();
    swInstance->setInstanceName("app0");
    swInstance->setFileSetRef("missing");
    SWComponentItem box(nullptr, swComponent, swInstance);
    box.setFileSetRef("missing");
    harness.select(&box);

    QComboBox* fileSets = harness.fileSets();
    QVERIFY(!fileSets->parentWidget()->isHidden());
    QVERIFY(!harness.editor->findChild<PropertyValueEditor*>()->isHidden());
    QVERIFY(harness.elements()->isHidden());
    // An entry for no file set comes first, followed by the two sets of the top component.
    QCOMPARE(fileSets->count(), 3);
    // The unknown reference is shown as the empty entry, but the box keeps it: the last undo below
    // brings "missing" back.
    QCOMPARE(fileSets->currentIndex(), 0);

    fileSets->setCurrentIndex(2);
    QCOMPARE(box.getFileSetRef(), QString("Sources"));
    fileSets->setCurrentIndex(0);
    QCOMPARE(box.getFileSetRef(), QString());
    // Two selections, two commands, both applied again by the count. The box therefore has an
    // empty reference when the undo calls start.
    QCOMPARE(harness.undoSteps(), 2);

    harness.editProvider->undo();
    // The list follows the undo to "Sources" and not to "sources", so the names are matched with
    // their case.
    QCOMPARE(fileSets->currentText(), QString("Sources"));
    // Moving the selection back recorded nothing; redo is still there.
    QVERIFY(harness.editProvider->canRedo());
    harness.editProvider->undo();
    QCOMPARE(box.getFileSetRef(), QString("missing"));
    QCOMPARE(fileSets->currentIndex(), 0);
}

void tst_ComponentInstanceEditor::arrayEditor_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("firstIndex");

    // The bounds may run either way and both count: 7 down to 0 gives 7 - 0 + 1 = 8 rows. The
    // first index is the lower bound, here 0. A row count of -1 marks the bounds that get no array
    // editor.
    QTest::newRow("7 down to 0") << "7" << "0" << 8 << 0;
    QTest::newRow("2 up to 4") << "2" << "4" << 3 << 2;
    // uuid_top would evaluate to 2, but a bound that is not a plain number still leads to the
    // ordinary expression editor.
    QTest::newRow("expression bound") << "uuid_top" << "0" << -1 << 0;
    // The bounds 0 and 65536 would mean 65537 elements.
    QTest::newRow("too many elements") << "0" << "65536" << -1 << 0;
    // One more than the largest 32-bit int, so the bound can't be held in an int.
    QTest::newRow("beyond int") << "0" << "2147483648" << -1 << 0;
}

// Calls the delegate by hand, as a view would during an edit: it creates the editor, fills it,
// places it and writes it back. The steps share one editor, and the last one has to reach the
// stored values of the instance.
void tst_ComponentInstanceEditor::arrayEditor()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(int, rows);
    QFETCH(int, firstIndex);

    DockHarness harness;
    // The harness's component has "table" as its fourth parameter. Its bounds are set before the
    // selection, so the dock reads them when it shows the instance.
    QSharedPointer<Parameter> table = harness.component->getParameters()->at(3);
    table->setAttribute("corvena:arrayLeft", left);
    table->setAttribute("corvena:arrayRight", right);
    TestBox box(harness.instance, harness.component);
    harness.dock.resize(400, 600);
    harness.select(&box);

    ConfigurableElementsView* view = harness.elements()->view();
    // The view sorts the groups by name.
    QModelIndex parameters;
    for (int row = 0; row < view->model()->rowCount(); ++row)
    {
        if (view->model()->index(row, 0).data().toString() == "Parameters")
        {
            parameters = view->model()->index(row, 0);
        }
    }
    QModelIndex value;
    for (int row = 0; row < view->model()->rowCount(parameters); ++row)
    {
        if (view->model()->index(row, 0, parameters).data().toString() == "table")
        {
            value = view->model()->index(row, 1, parameters);
        }
    }
    QVERIFY(value.isValid());

    // Taken from the view, so that the test uses the delegate the dock has set up itself.
    auto* delegate = qobject_cast<ConfigurableElementDelegate*>(view->itemDelegate());
    QVERIFY(delegate);
    QStyleOptionViewItem option;
    option.rect = QRect(10, 30, 100, 20);
    QWidget area;
    area.resize(300, 400);
    // Declared after its parent widget, so the editor is deleted first and the parent does not
    // delete it a second time.
    QScopedPointer<QWidget> editor(delegate->createEditor(&area, option, value));
    auto* scrollArea = qobject_cast<QScrollArea*>(editor.data());
    if (rows < 0)
    {
        // Without usable bounds there is no scroll area, and the remaining checks do not apply.
        QVERIFY(!scrollArea);
        QVERIFY(qobject_cast<ExpressionEditor*>(editor.data()));
        return;
    }
    QVERIFY(scrollArea);
    delegate->setEditorData(editor.data(), value);
    auto* arrayView = qobject_cast<ArrayView*>(scrollArea->widget());
    QCOMPARE(arrayView->model()->rowCount(), rows);
    QCOMPARE(arrayView->model()->index(0, 0).data().toInt(), firstIndex);

    delegate->updateEditorGeometry(editor.data(), option, value);
    // The editor reaches from the cell's left edge to the right edge of the area: 300 - 10 = 290.
    QCOMPARE(editor->width(), 290);
    // For 8 rows this gives 8 * (3 * 7 + 6) = 216, for 3 rows 8 * (3 * 2 + 6) = 96. Both fit below
    // y = 30 in an area 400 high, so the editor stays at the cell's position.
    const int wanted = 8 * (3 * (rows - 1) + 6);
    QCOMPARE(editor->height(), wanted);
    QCOMPARE(editor->pos(), QPoint(10, 30));

    // A short area moves the editor up and cuts it to the area.
    area.resize(300, 100);
    delegate->updateEditorGeometry(editor.data(), option, value);
    QCOMPARE(editor->height(), qMin(wanted, 100));
    // With 8 rows the wanted 216 is cut to 100 and the editor starts at 0. With 3 rows it keeps
    // its 96 and moves from 30 up to 100 - 96 = 4.
    QCOMPARE(editor->y(), qMax(100 - wanted, 0));

    // Leaving writes the whole array back in braces.
    delegate->setModelData(editor.data(), view->model(), value);
    const QString written = valuesOf(*harness.instance->getConfigurableElementValues()).value("uuid_t");
    // One comma fewer than there are rows, so 8 rows need 7: no element may be dropped, even if it
    // was never edited.
    QVERIFY2(written.startsWith('{') && written.endsWith('}') && written.count(',') == rows - 1, qPrintable(written));
}

void tst_ComponentInstanceEditor::completionMarksTopParameters()
{
    auto top = QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "corvena.org", "ip", "top", "1.0"));
    top->getParameters()->append(parameter("top", "uuid_top", "2"));
    // The model gets this finder on its own as well as inside designFinder. The combined finder
    // supplies the rows, and the separate one belongs to the parameters that are to carry an icon.
    auto topFinder = QSharedPointer<TopComponentParameterFinder>::create(top);
    auto list = QSharedPointer<QList<QSharedPointer<Parameter>>>::create();
    list->append(parameter("own", "uuid_own", "1"));
    auto listFinder = QSharedPointer<ListParameterFinder>::create();
    listFinder->setParameterList(list);
    auto designFinder = QSharedPointer<MultipleParameterFinder>::create();
    designFinder->addFinder(listFinder);
    designFinder->addFinder(topFinder);

    DesignCompletionModel model(topFinder, designFinder);
    QCOMPARE(model.rowCount(), 2);
    for (int row = 0; row < 2; ++row)
    {
        const QModelIndex name = model.index(row, 0);
        // Rows are told apart by name, so the test does not depend on the order of the finders.
        const bool fromTop = name.data().toString() == "top";
        QCOMPARE(!name.data(Qt::DecorationRole).value<QIcon>().isNull(), fromTop);
        // The icon belongs to the first column; the next one must offer no decoration at all.
        QVERIFY(!model.index(row, 1).data(Qt::DecorationRole).isValid());
    }
    QVERIFY(!model.data(QModelIndex(), Qt::DecorationRole).isValid());
}

void tst_ComponentInstanceEditor::columnsShowTheirTextsWholeOrElided_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("roomy");
    QTest::newRow("roomy dock") << 900 << true;
    QTest::newRow("narrow dock") << 260 << false;
}

// A parameter's long name and its value: where the dock has room, every column is as wide as its
// header and rows ask; where it has not, the columns stay within the view, their texts elided and
// whole in the tool tips.
void tst_ComponentInstanceEditor::columnsShowTheirTextsWholeOrElided()
{
    QFETCH(int, width);
    QFETCH(bool, roomy);
    DockHarness harness;
    const QString longName = "clock_frequency_of_the_peripheral_bus";
    // Added before the selection, so that the columns are laid out with the long name among their
    // rows.
    harness.component->getParameters()->append(parameter(longName, "uuid_clk", "100000000"));
    harness.dock.setWidget(harness.editor);
    harness.dock.resize(width, 700);
    harness.dock.show();
    // Column widths depend on the real size of the viewport, so the dock has to be on screen
    // before anything is measured.
    QVERIFY(QTest::qWaitForWindowExposed(&harness.dock));
    TestBox box(harness.instance, harness.component);
    harness.select(&box);
    // Lets pending layout and resize events run, so that the widths read below are final.
    QApplication::processEvents();

    QTreeView* view = harness.elements()->view();
    QHeaderView* header = view->header();
    // Sections that add up to no more than the viewport leave nothing to scroll to sideways.
    QVERIFY2(header->length() <= view->viewport()->width(),
        qPrintable(QString("%1 in %2").arg(header->length()).arg(view->viewport()->width())));
    const QVector<int> columns{ConfigurableElementsModel::NAME, ConfigurableElementsModel::VALUE,
        ConfigurableElementsModel::DEFAULT_VALUE};
    // The widths chosen by the dock are saved first, since the loop below resizes the columns to
    // measure them.
    QVector<int> shown;
    for (int column : columns)
    {
        shown.append(header->sectionSize(column));
    }
    for (int i = 0; i < columns.size(); ++i)
    {
        const QString title = view->model()->headerData(columns.at(i), Qt::Horizontal).toString();
        // As wide as the header and the rows ask for.
        view->resizeColumnToContents(columns.at(i));
        if (roomy)
        {
            // The section now has the width its contents ask for, and the saved width must be at
            // least that. In the narrow dock this is not expected, and the tool tip has to give
            // the whole title instead.
            QVERIFY2(shown.at(i) >= header->sectionSize(columns.at(i)), qPrintable(title));
        }
        QCOMPARE(view->model()->headerData(columns.at(i), Qt::Horizontal, Qt::ToolTipRole).toString(), title);
    }
    for (int i = 0; i < columns.size(); ++i)
    {
        // Puts the dock's own widths back, so that the search for cut header texts judges its
        // layout and not the one made by measuring.
        header->resizeSection(columns.at(i), shown.at(i));
    }
    QVERIFY2(cutHeaderTexts(*header).isEmpty(), qPrintable(cutHeaderTexts(*header).join('\n')));
    // Parameters lie below their groups, so the search has to be recursive. It compares the full
    // name, which the model keeps even where the view shows it elided.
    const QModelIndexList named = view->model()->match(view->model()->index(0, 0), Qt::DisplayRole, longName, 1,
        Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(named.size(), 1);
    QCOMPARE(named.first().data(Qt::ToolTipRole).toString(), longName);
}

QTEST_MAIN(tst_ComponentInstanceEditor)
#include "tst_ComponentInstanceEditor.moc"
