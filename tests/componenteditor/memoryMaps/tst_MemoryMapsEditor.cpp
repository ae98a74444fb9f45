/*
 * Drives the memory maps page as a user does, with mouse, keys, context menu, clipboard and csv
 * files, and checks what arrives in the component and which signals leave the editor. The helper
 * struct builds a shown editor on its own component and finds cells by map name through the view's
 * sort proxy. File choosers and message boxes are answered by scripted dialogs, whose answers must
 * be queued before the call that asks for them. Dialogs and clipboard are shared by all tests and
 * are therefore reset before each one.
 */
#include "MemoryMapsFixture.h"
#include "support/ScriptedUserDialogs.h"

#include <componenteditor/memoryMaps/MemoryMapsDelegate.h>
#include <componenteditor/memoryMaps/MemoryMapsEditor.h>
#include <componenteditor/memoryMaps/MemoryMapsModel.h>
#include <componenteditor/memoryMaps/MemoryMapsView.h>
#include <componenteditor/memoryMaps/MemoryTableRules.h>

#include <expressions/editors/ReferenceSelector.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using ClipboardSetup = std::function<void(QAbstractItemModel*)>;
// Makes the function type usable as a test column. It takes the model because some clipboard
// contents are made by copying rows from the page under test.
Q_DECLARE_METATYPE(ClipboardSetup)

namespace
{
using M = MemoryMapsModel;

// The fixture is a base class and not a member, so the component and the services exist before the
// editor is built from them and are destroyed after it. Each instance has its own component, so
// one test can use two pages.
struct PageUnderTest : MemoryMapsFixture
{
    MemoryMapsEditor editor{component, finder, parser, formatter, &library, mapValidator};
    // The view and the model are looked up among the editor's children, which must already exist
    // at this point; the member order guarantees it. The editor owns both, so they are not deleted
    // here.
    MemoryMapsView* view = editor.findChild<MemoryMapsView*>();
    MemoryMapsModel* model = editor.findChild<MemoryMapsModel*>();
    QSignalSpy added{&editor, &MemoryMapsEditor::childAdded};
    QSignalSpy removed{&editor, &MemoryMapsEditor::childRemoved};

    PageUnderTest()
    {
        countReferencesOf(&editor);
        // A fixed size keeps free space below the rows, which belowTheRows() relies on.
        editor.resize(900, 400);
        editor.show();
        // Cell rectangles and mouse events need a window that is really shown and laid out.
        QTest::qWaitForWindowExposed(&editor);
        editor.refresh();
    }

    // The cell of the view showing the map, or one of its remaps.
    QModelIndex cell(const QString& mapName, int column, int remapRow = -1) const
    {
        // This is the sort proxy, so a map's row here can differ from its row in the component.
        // Searching by name keeps the tests independent of the sort order.
        QAbstractItemModel* shown = view->model();
        for (int row = 0; row < shown->rowCount(); ++row)
        {
            const QModelIndex mapCell = shown->index(row, 0);
            if (mapCell.data().toString() == mapName)
            {
                // Without a remap row the map's own cell is returned. With one, the cell lies
                // below the map: cell("map", 2, 0) is column 2 of its first remap.
                return remapRow < 0 ? mapCell.sibling(row, column) : shown->index(remapRow, column, mapCell);
            }
        }
        // No map has that name, so the caller gets an invalid index, whose centre would not lie on
        // a row.
        return QModelIndex();
    }

    QPoint centre(const QModelIndex& index) const { return view->visualRect(index).center(); }
    // In viewport coordinates, like centre(), so both can be passed to mouse events on the
    // viewport and to the menu helpers.
    QPoint belowTheRows() const { return QPoint(5, view->viewport()->height() - 5); }

    void select(const QModelIndex& from, const QModelIndex& to)
    {
        // Setting the current cell changes the selection as well, so it comes first and the wanted
        // range then replaces whatever it selected. Both cells must have the same parent.
        view->setCurrentIndex(from);
        view->selectionModel()->select(QItemSelection(from, to), QItemSelectionModel::ClearAndSelect);
    }

    // The menu's entries, "|" for a separator.
    QStringList menuAt(const QPoint& position) const
    {
        // The menu is made for the caller, who has to delete it; here it is read without ever
        // being shown.
        QScopedPointer<QMenu> menu(view->createContextMenu(position));
        QStringList texts;
        for (QAction* action : menu->actions())
        {
            texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
        }
        return texts;
    }

    // Opens the context menu at the position as the user does and triggers its entry.
    bool triggerMenuEntry(const QPoint& position, const QString& text)
    {
        // The event carries the position twice, relative to the viewport and on the screen, as a
        // real right click does.
        QContextMenuEvent event(QContextMenuEvent::Mouse, position, view->viewport()->mapToGlobal(position));
        QApplication::sendEvent(view->viewport(), &event);
        // This works because the view opens its menu without waiting for it to close; a menu run
        // in its own event loop would hold up sendEvent above.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
        {
            return false;
        }
        bool found = false;
        for (QAction* action : menu->actions())
        {
            if (action->text() == text)
            {
                action->trigger();
                found = true;
            }
        }
        // The popup would otherwise stay active and catch the input of the next step.
        menu->close();
        return found;
    }
};
}

class tst_MemoryMapsEditor : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void pageSetUp();
    void headersShowTheirWholeTexts();
    void viewActions();
    void menuPerRowKindAndClipboard_data();
    void menuPerRowKindAndClipboard();
    void pasteElementsAimsAtThePressedRow();
    void keysActOnTheSelection();
    void keysAfterAClickBelowTheRows_data();
    void keysAfterAClickBelowTheRows();
    void doubleClicks();
    void doubleClickOnTheBindingSelectsOnlyASingleInterface();
    void textCopyAndPaste();
    void csvRoundTrip();
    void csvBadInput();
    void delegateEditors();
    void presenceEditsReachTheCounter();
};

void tst_MemoryMapsEditor::init()
{
    // Both the clipboard and the scripted dialogs outlive a test; leftover text or unused answers
    // would change the result of the next one.
    QApplication::clipboard()->clear();
    ScriptedUserDialogs::current().reset();
}

// Checks how the page is wired, when it expands its maps, when it asks for its help page and what
// the export chooser proposes.
void tst_MemoryMapsEditor::pageSetUp()
{
    PageUnderTest t;
    QCOMPARE(t.editor.sizeHint(), QSize(700, 300));
    auto* proxy = qobject_cast<QSortFilterProxyModel*>(t.view->model());
    QVERIFY(proxy);
    QCOMPARE(proxy->sourceModel(), t.model);
    QCOMPARE(proxy->sortCaseSensitivity(), Qt::CaseInsensitive);
    QVERIFY(t.view->isSortingEnabled());
    QVERIFY(qobject_cast<MemoryMapsDelegate*>(t.view->itemDelegate()));
    QVERIFY(t.view->isExpanded(t.cell("map", 0)));

    // A refresh expands the remaps added since.
    t.other->getMemoryRemaps()->append(QSharedPointer<MemoryRemap>(new MemoryRemap(QStringLiteral("late"))));
    // The remap above was added directly to the map, so the model was not told. The refresh must
    // pick it up and expand it without reporting a change of content, as it edits nothing.
    QSignalSpy content(&t.editor, &MemoryMapsEditor::contentChanged);
    t.editor.refresh();
    QVERIFY(t.view->isExpanded(t.cell("other", 0)));
    QCOMPARE(content.count(), 0);

    // The spy is attached after the page was first shown, so it counts just the two showings
    // below; hiding adds nothing.
    QSignalSpy help(&t.editor, &MemoryMapsEditor::helpUrlRequested);
    t.editor.hide();
    t.editor.show();
    t.editor.hide();
    t.editor.show();
    QCOMPARE(help.count(), 2);
    QCOMPARE(help.first().first().toString(), QStringLiteral("componenteditor/memorymaps.html"));

    ScriptedUserDialogs& dialogs = ScriptedUserDialogs::current();
    // An empty path stands for a cancelled chooser. Nothing is written, but the request is kept
    // with its caption, start path and filter.
    dialogs.answerPath(QString());
    t.view->onCSVExport();
    QCOMPARE(dialogs.requests().last().caption, QStringLiteral("Set name and location for csv-file"));
    QCOMPARE(dialogs.requests().last().directory, QStringLiteral("/library/corvena.org/ip/timer/1.0/memMapsList.csv"));
    QCOMPARE(dialogs.requests().last().filter, QStringLiteral("csv-files (*.csv)"));
}

// Every header shows its lines whole beside the sort arrow at the size the page opens with.
void tst_MemoryMapsEditor::headersShowTheirWholeTexts()
{
    PageUnderTest t;
    QHeaderView* header = t.view->header();
    // The size hint used below leaves room for the sort arrow only while the arrow is shown, so
    // this must hold for the comparison to mean anything.
    QVERIFY(header->isSortIndicatorShown());
    for (int section = 0; section < header->count(); ++section)
    {
        // The title is printed on failure to tell which column is too narrow.
        QVERIFY2(header->sectionSize(section) >= header->sectionSizeHint(section),
            qPrintable(t.view->model()->headerData(section, Qt::Horizontal).toString()));
    }
}

// A bare view without a model is enough, since the actions and settings come with the view itself.
void tst_MemoryMapsEditor::viewActions()
{
    MemoryMapsView view;
    // Only direct children count; the actions of nested widgets, such as those of an editor in a
    // cell, are left out.
    const QList<QAction*> actions = view.findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly);
    QStringList texts;
    QStringList tips;
    for (QAction* action : actions)
    {
        texts << action->text();
        tips << action->toolTip();
        QCOMPARE(action->statusTip(), action->toolTip());
    }
    // The list follows the order in which the actions were created, with the remove action first,
    // which the end of this test relies on.
    QCOMPARE(texts, QStringList({"Remove row", "Add memory remap", "Add memory map", "Copy", "Paste", "Clear",
                        "Import csv-file", "Export csv-file", "Copy elements", "Paste elements"}));
    QCOMPARE(tips, QStringList({"Remove a row from the table.", "Add a new memory remap to the selected memory map.",
                       "Add a new row to the table.", "Copy the contents of a cell from the table.",
                       "Paste the contents of a cell to the table.", "Clear the contents of a cell.",
                       "Import a csv-file to the table.", "Export table to a csv-file.", "Copy a row from the table",
                       "Paste a row from the table"}));

    // Contiguous selection keeps the selected cells a rectangle, so they can be copied as lines of
    // equal length.
    QCOMPARE(view.selectionMode(), QAbstractItemView::ContiguousSelection);
    QCOMPARE(view.editTriggers(), QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
            QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    QVERIFY(!view.alternatingRowColors());
    QCOMPARE(view.indentation(), 10);
    QCOMPARE(view.toolTip(), QStringLiteral("Double click to add a new memory map."));

    // The remove action removes the selection only: the base's removal of the clicked row is off.
    QSignalSpy removals(&view, &MemoryMapsView::removeItem);
    actions.first()->trigger();
    QCOMPARE(removals.count(), 0);
}

// Each row names a place, fills the clipboard and lists the whole menu, separators included. The
// tests compare complete lists, so a new entry must be added here for every place where it
// appears.
void tst_MemoryMapsEditor::menuPerRowKindAndClipboard_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<ClipboardSetup>("clipboard");
    QTest::addColumn<QStringList>("entries");

    const ClipboardSetup nothing([](QAbstractItemModel*) {});
    const ClipboardSetup copiedMap([](QAbstractItemModel* model) {
        // Row 0 of the source model is the map "map", and the remap copied below is its first
        // child. These are source indexes and not those of the view.
        static_cast<MemoryMapsModel*>(model)->onCopyRows({model->index(0, 0)});
    });
    const ClipboardSetup copiedRemap([](QAbstractItemModel* model) {
        static_cast<MemoryMapsModel*>(model)->onCopyRows({model->index(0, 0, model->index(0, 0))});
    });
    const ClipboardSetup text([](QAbstractItemModel*) { QApplication::clipboard()->setText("map"); });
    // These entries end the menu everywhere, since they concern the whole table and no row.
    const QStringList csv{"|", "Import csv-file", "Export csv-file"};
    const QStringList mapRow{"Add memory map", "Add memory remap", "Remove row", "Paste", "Clear", "Copy", "|",
        "Copy elements"};
    // A remap cannot hold a remap, so this list lacks that entry; otherwise it equals the one for
    // maps.
    const QStringList remapRow{"Add memory map", "Remove row", "Paste", "Clear", "Copy", "|", "Copy elements"};

    QTest::newRow("map row") << "map" << nothing << mapRow + csv;
    QTest::newRow("map row, copied remap") << "map" << copiedRemap << mapRow + QStringList{"Paste elements"} + csv;
    QTest::newRow("remap row") << "remap" << nothing << remapRow + csv;
    QTest::newRow("remap row, copied map") << "remap" << copiedMap << remapRow + QStringList{"Paste elements"} + csv;
    QTest::newRow("empty area") << "empty" << nothing << QStringList{"Add memory map", "Paste"} + csv;
    // A remap needs a map to go to and the empty area names none, so the entry is missing. A
    // copied map, as in the next case, can be appended to the table.
    QTest::newRow("empty area, copied remap") << "empty" << copiedRemap << QStringList{"Add memory map", "Paste"} + csv;
    QTest::newRow("empty area, copied map")
        << "empty" << copiedMap << QStringList{"Add memory map", "Paste", "|", "Paste elements"} + csv;
    // Text on the clipboard does not count as elements. The plain paste entry stands in this menu
    // with or without text.
    QTest::newRow("empty area, copied text") << "empty" << text << QStringList{"Add memory map", "Paste"} + csv;
}

void tst_MemoryMapsEditor::menuPerRowKindAndClipboard()
{
    QFETCH(QString, where);
    QFETCH(ClipboardSetup, clipboard);
    QFETCH(QStringList, entries);

    PageUnderTest t;
    // The menu is built from what the clipboard holds at that moment, so the clipboard has to be
    // filled first.
    clipboard(t.model);
    const QPoint position = where == "map" ? t.centre(t.cell("map", 0))
        : where == "remap"                 ? t.centre(t.cell("map", 0, 0))
                                           : t.belowTheRows();
    QCOMPARE(t.menuAt(position), entries);
}

// The row under the mouse is the target, not the selection: nothing is selected before either
// paste.
void tst_MemoryMapsEditor::pasteElementsAimsAtThePressedRow()
{
    PageUnderTest t;
    // Takes the remap of the first map, so the pastes below go into a map it did not come from.
    t.model->onCopyRows({t.model->index(0, 0, t.model->index(0, 0))});

    QVERIFY(t.triggerMenuEntry(t.centre(t.cell("other", 2)), "Paste elements"));
    // The map had no remap before, so the name rmp is free and is kept.
    QCOMPARE(MemoryTableRules::namesOf(*t.other->getMemoryRemaps()), QStringList{"rmp"});

    // On a remap row the remap goes to that remap's map.
    t.view->expandAll();
    // The pressed row is the remap just pasted, and its parent is the target. Since rmp is now
    // taken there, the second copy becomes rmp_1.
    QVERIFY(t.triggerMenuEntry(t.centre(t.cell("other", 1, 0)), "Paste elements"));
    QCOMPARE(MemoryTableRules::namesOf(*t.other->getMemoryRemaps()), QStringList({"rmp", "rmp_1"}));
    // One reference for each of the two pasted remaps.
    QCOMPARE(t.width->getUsageCount(), 2);
}

void tst_MemoryMapsEditor::keysActOnTheSelection()
{
    PageUnderTest t;
    // Keys go to the widget with the focus, so the tree takes it before the first key.
    t.view->setFocus();

    // Shift+Enter adds as many maps as rows are selected, at the first selected row.
    t.select(t.cell("map", 1), t.cell("other", 1));
    QTest::keyClick(t.view, Qt::Key_Return, Qt::ShiftModifier);
    // Two selected rows give two new maps, 2 + 2 = 4 in all. The new ones have no names, so the
    // lookups by name below still find the old ones.
    QCOMPARE(t.added.count(), 2);
    QCOMPARE(t.component->getMemoryMaps()->size(), 4);

    // Cut removes the selected rows and copies nothing.
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    t.select(t.cell("map", 0), t.cell("other", 5));
    QTest::keyClick(t.view, Qt::Key_X, Qt::ControlModifier);
    // What remains are the two unnamed maps added above.
    QCOMPARE(t.mapNames(), QStringList({"", ""}));
    QCOMPARE(t.removed.count(), 2);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
    // Cutting the maps also released the references held by what was inside them.
    QCOMPARE(t.width->getUsageCount(), 0);

    // Delete clears every settable cell of the selection.
    PageUnderTest cleared;
    // A second page is used because the first has lost its named maps to the cut.
    cleared.view->setFocus();
    cleared.select(cleared.cell("map", 0), cleared.cell("map", 5));
    QTest::keyClick(cleared.view, Qt::Key_Delete);
    // The selection runs from column 0 to 5. Name, bits, presence and description are emptied,
    // while the map itself stays.
    QCOMPARE(cleared.map->name(), QString());
    QCOMPARE(cleared.map->getAddressUnitBits(), QString());
    QCOMPARE(cleared.map->getIsPresent(), QString());
    QCOMPARE(cleared.map->description(), QString());

    // Copy puts the selected cells on the clipboard as text.
    cleared.select(cleared.cell("other", 0), cleared.cell("other", 3));
    QTest::keyClick(cleared.view, Qt::Key_C, Qt::ControlModifier);
    // Cells are joined by tabs and each row ends with a line break. The empty place between two
    // tabs is the map's address unit bits, which are not given.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("other\tDefault\t\ts1, s2\n"));
}

// The columns give the key, the number of maps afterwards, starting from two, and the text on the
// clipboard at the end.
void tst_MemoryMapsEditor::keysAfterAClickBelowTheRows_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<int>("maps");
    QTest::addColumn<QString>("clipboard");

    // A click below the rows clears the selection and keeps the current cell: the keys that work
    // on the selection find none, those that add append. The tree itself copies its current cell.
    QTest::newRow("copy") << QKeySequence(QKeySequence::Copy) << 2 << "8";
    QTest::newRow("cut") << QKeySequence(QKeySequence::Cut) << 2 << "kept";
    QTest::newRow("delete") << QKeySequence(QKeySequence::Delete) << 2 << "kept";
    // The copied text "kept" is one line, so one map is appended: 2 + 1 = 3. The current cell is
    // not used as the target.
    QTest::newRow("paste") << QKeySequence(QKeySequence::Paste) << 3 << "kept";
    QTest::newRow("add") << QKeySequence(Qt::SHIFT | Qt::Key_Return) << 3 << "kept";
}

void tst_MemoryMapsEditor::keysAfterAClickBelowTheRows()
{
    QFETCH(QKeySequence, keys);
    PageUnderTest t;
    // A known text shows whether a key wrote to the clipboard.
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    // Makes the address unit bits of "map" the current cell; its text is the "8" that the copy row
    // expects.
    QTest::mouseClick(t.view->viewport(), Qt::LeftButton, Qt::NoModifier, t.centre(t.cell("map", 2)));
    QVERIFY(!t.view->selectionModel()->selectedIndexes().isEmpty());
    QTest::mouseClick(t.view->viewport(), Qt::LeftButton, Qt::NoModifier, t.belowTheRows());
    // These checks secure the starting point: no selection, but a current cell that a key might
    // wrongly act on.
    QVERIFY(t.view->selectionModel()->selectedIndexes().isEmpty());
    QVERIFY(t.view->currentIndex().isValid());

    QTest::keySequence(t.view, keys);
    QTEST(t.component->getMemoryMaps()->size(), "maps");
    // The current cell still belongs to this map. Neither Delete nor paste may have touched its
    // name or bits.
    QCOMPARE(t.map->name(), QStringLiteral("map"));
    QCOMPARE(t.map->getAddressUnitBits(), QStringLiteral("8"));
    QTEST(QApplication::clipboard()->text(), "clipboard");
}

// A double click on the empty area appends a map, so the two maps at rows 0 and 1 stay and the new
// one gets row 2.
void tst_MemoryMapsEditor::doubleClicks()
{
    PageUnderTest t;
    QTest::mouseDClick(t.view->viewport(), Qt::LeftButton, Qt::NoModifier, t.belowTheRows());
    QCOMPARE(t.added.count(), 1);
    QCOMPARE(t.added.first().first().toInt(), 2);
    QCOMPARE(t.mapNames(), QStringList({"map", "other", ""}));
}

void tst_MemoryMapsEditor::doubleClickOnTheBindingSelectsOnlyASingleInterface()
{
    PageUnderTest t;
    QSignalSpy selected(&t.editor, &MemoryMapsEditor::selectBusInterface);
    // A user's double click: the first click presses the cell.
    const auto doubleClick = [&t](const QModelIndex& cell) {
        QTest::mouseClick(t.view->viewport(), Qt::LeftButton, Qt::NoModifier, t.centre(cell));
        QTest::mouseDClick(t.view->viewport(), Qt::LeftButton, Qt::NoModifier, t.centre(cell));
    };
    // This map is bound to two interfaces, s1 and s2, so no single one could be selected.
    doubleClick(t.cell("other", 3));
    // A remap's cell is not a binding of its own, so it selects nothing either.
    doubleClick(t.cell("map", 2, 0));
    QCOMPARE(selected.count(), 0);
    doubleClick(t.cell("map", 3));
    QCOMPARE(selected.count(), 1);
    // The signal carries the interface's name as its argument.
    QCOMPARE(selected.first().first().toString(), QStringLiteral("bus"));
}

// Pasted lines become new maps, at the selected row if there is one and otherwise at the end, with
// names made unique.
void tst_MemoryMapsEditor::textCopyAndPaste()
{
    PageUnderTest t;
    for (const QString& name : {"zeta", "a"})
    {
        t.model->onAddItem(QModelIndex());
        t.model->setData(t.model->index(t.model->rowCount() - 1, 0), name);
    }
    // Drops the signals of the two maps added as preparation.
    t.added.clear();
    t.removed.clear();

    // Three lines, of which the middle one is empty and must not become a map.
    QApplication::clipboard()->setText(QStringLiteral("a\tb\n\nc"));
    // Row 2 of the model is "zeta", but the sorted view may show it elsewhere, so the index is
    // translated before it is selected.
    const QModelIndex third = qobject_cast<QSortFilterProxyModel*>(t.view->model())->mapFromSource(t.model->index(2, 0));
    t.select(third, third);
    t.view->setFocus();
    QTest::keyClick(t.view, Qt::Key_V, Qt::ControlModifier);

    // The name "a" is already used by the last map, so the first line becomes a_1 in row 2. The
    // line "c" follows in row 3 and "zeta" moves on to row 4.
    QCOMPARE(t.mapNames(), QStringList({"map", "other", "a_1", "c", "zeta", "a"}));
    QCOMPARE(t.added.count(), 2);
    QCOMPARE(t.added.at(0).first().toInt(), 2);
    QCOMPARE(t.added.at(1).first().toInt(), 3);
    // The b fell into the remap state column, which a map ignores.
    QCOMPARE(t.model->index(2, 1).data().toString(), QStringLiteral("Default"));

    // With nothing selected, a line is appended.
    t.view->clearSelection();
    // Clearing the selection leaves the current cell in place, so it is reset separately.
    t.view->setCurrentIndex(QModelIndex());
    QApplication::clipboard()->setText(QStringLiteral("map\t\t16"));
    QTest::keyClick(t.view, Qt::Key_V, Qt::ControlModifier);
    // The name "map" is taken and becomes map_1. The two tabs skip the remap state, so 16 lands in
    // the address unit bits.
    QCOMPARE(t.mapNames().last(), QStringLiteral("map_1"));
    QCOMPARE(t.component->getMemoryMaps()->last()->getAddressUnitBits(), QStringLiteral("16"));
}

// Writes the table to a file and reads it back. Semicolons and a line break inside the cells must
// survive, although both also separate cells and lines.
void tst_MemoryMapsEditor::csvRoundTrip()
{
    PageUnderTest t;
    t.map->setDescription(QStringLiteral("Timer; first part\nsecond line"));
    t.map->setName(QStringLiteral("map;0"));
    // The interface refers to the map by name, so it must follow the new name for the binding to
    // stay.
    t.component->getBusInterfaces()->first()->getSlave()->setMemoryMapRef(QStringLiteral("map;0"));
    QTemporaryDir folder;
    const QString path = folder.filePath("maps.csv");

    ScriptedUserDialogs::current().answerPath(path);
    t.view->onCSVExport();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    // A plain split that knows nothing of quoted cells, so the two-line description counts as two
    // entries here.
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    QCOMPARE(lines.first(), QStringLiteral("Memory map name;Remap state;Address unit bits (AUB);"
                                           "Slave interface binding;Is present, ") +
            QChar(0x0192) + "(x);Description;");
    // The header, the two maps with the description's two lines, and the final line end: no remaps.
    QCOMPARE(lines.size(), 5);
    // Closed before the import opens the same file.
    file.close();

    ScriptedUserDialogs::current().answerPath(path);
    t.view->onCSVImport();
    QCOMPARE(t.added.count(), 2);
    // The file holds the maps in the view's order, whichever that is.
    QStringList importedNames = t.mapNames().mid(2);
    importedNames.sort();
    QCOMPARE(importedNames, QStringList({"map;0", "other"}));
    // The name now occurs twice, and the last one is the imported map.
    const QSharedPointer<MemoryMap> imported = t.component->getMemoryMaps()->at(t.mapNames().lastIndexOf("map;0"));
    QCOMPARE(imported->getAddressUnitBits(), QStringLiteral("8"));
    QCOMPARE(imported->getIsPresent(), QStringLiteral("ON"));
    QCOMPARE(imported->description(), QStringLiteral("Timer; first part\nsecond line"));
    QVERIFY(imported->getMemoryRemaps()->isEmpty());
    // One chooser for the export and one for the import. A message box would have been recorded as
    // a third request.
    QVERIFY(ScriptedUserDialogs::current().requests().size() == 2);
}

// Cancelled choosers, a path that cannot be opened and lines of the wrong length must leave the
// table usable.
void tst_MemoryMapsEditor::csvBadInput()
{
    PageUnderTest t;
    ScriptedUserDialogs& dialogs = ScriptedUserDialogs::current();
    QTemporaryDir folder;

    // Cancelled choosers do nothing.
    dialogs.answerPath(QString());
    t.view->onCSVExport();
    dialogs.answerPath(QString());
    t.view->onCSVImport();
    QCOMPARE(dialogs.requests().at(1).caption, QStringLiteral("Open file"));

    // The folder does not exist, so the file can be neither created for writing nor opened for
    // reading.
    const QString missing = folder.filePath("no/such/folder/maps.csv");
    // Each failure shows one message box, which needs its answer in advance. With a path passed
    // in, no chooser opens.
    dialogs.answerButton(QMessageBox::Ok);
    t.view->onCSVExport(missing);
    dialogs.answerButton(QMessageBox::Ok);
    t.view->onCSVImport(missing);
    // Two choosers and two message boxes. The boxes are therefore requests 2 and 3.
    QCOMPARE(dialogs.requests().size(), 4);
    QCOMPARE(dialogs.requests().at(2).message.icon, QMessageBox::Critical);
    QCOMPARE(dialogs.requests().at(2).message.title, QStringLiteral("Error opening file"));
    // The message for writing ends with the system's reason, the one for reading does not.
    QCOMPARE(dialogs.requests().at(2).message.text, "Could not open file " + missing + " for writing. No such file or directory.");
    QCOMPARE(dialogs.requests().at(3).message.text, "Could not open file " + missing + " for reading");
    QCOMPARE(t.mapNames(), QStringList({"map", "other"}));

    // Short and long lines write what they hold; empty lines add nothing.
    const QString path = folder.filePath("odd.csv");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
    // The first line is skipped as the header. "short" gives just a name. In the long line x and y
    // fall into the remap state and the binding, which a map does not take from text, 16 becomes
    // the bits, 1 the presence and "text" the description; the cells after the sixth have no
    // column and are dropped.
    file.write("header;\n\nshort\n\nlong;x;16;y;1;text;extra;more;\n");
    file.close();
    t.view->onCSVImport(path);
    QCOMPARE(t.mapNames(), QStringList({"map", "other", "short", "long"}));
    QCOMPARE(t.component->getMemoryMaps()->last()->getAddressUnitBits(), QStringLiteral("16"));
    QCOMPARE(t.component->getMemoryMaps()->last()->description(), QStringLiteral("text"));
}

// Calls the delegate directly with indexes of the source model, so the steps of an edit can be
// checked one by one without the view's own handling.
void tst_MemoryMapsEditor::delegateEditors()
{
    PageUnderTest t;
    auto* delegate = qobject_cast<MemoryMapsDelegate*>(t.view->itemDelegate());
    QStyleOptionViewItem option;

    // An expression read from a file survives an editor opened and left unchanged.
    t.map->setAddressUnitBits(QStringLiteral("8*2"));
    const QModelIndex aub = t.model->index(0, M::ADDRESS_UNIT_BITS);
    // The editor's parent is the viewport. The scoped pointer is declared after the page, so the
    // editor is deleted first and not twice.
    QScopedPointer<QWidget> editor(delegate->createEditor(t.view->viewport(), option, aub));
    auto* lineEdit = qobject_cast<QLineEdit*>(editor.data());
    QVERIFY(lineEdit);
    delegate->setEditorData(lineEdit, aub);
    // Nothing was typed, so the expression must come back as it was. Converting it to a number
    // here would lose "8*2".
    delegate->setModelData(lineEdit, t.model, aub);
    QCOMPARE(t.map->getAddressUnitBits(), QStringLiteral("8*2"));

    int position = 0;
    QString letters = QStringLiteral("a");
    // The validator works on a modifiable text and cursor position, which is why both are
    // variables.
    QCOMPARE(lineEdit->validator()->validate(letters, position), QValidator::Invalid);
    // Cleared, the bits are not given, which means 8; 0 would be invalid.
    lineEdit->setText(QString());
    delegate->setModelData(lineEdit, t.model, aub);
    QCOMPARE(t.map->getAddressUnitBits(), QString());
    // Typed digits are stored as a number, so the leading zero disappears.
    lineEdit->setText(QStringLiteral("07"));
    delegate->setModelData(lineEdit, t.model, aub);
    QCOMPARE(t.map->getAddressUnitBits(), QStringLiteral("7"));

    // The remap state placeholder reads as no state; a state that names nothing shows in red.
    t.remap->setRemapState(QString());
    const QModelIndex state = t.model->index(0, M::REMAP_STATE, t.model->index(0, 0));
    // The names are set before the editor is created, as its list is filled from them.
    delegate->setRemapStateNames({"low", "high", "sleep"});
    QScopedPointer<QWidget> stateEditor(delegate->createEditor(t.view->viewport(), option, state));
    auto* selector = qobject_cast<ReferenceSelector*>(stateEditor.data());
    QVERIFY(selector);
    delegate->setEditorData(selector, state);
    QCOMPARE(selector->currentText(), QString());
    // The three states and the empty placeholder.
    QCOMPARE(selector->count(), 4);
    delegate->setModelData(selector, t.model, state);
    QCOMPARE(t.remap->getRemapState(), QString());

    t.remap->setRemapState(QStringLiteral("gone"));
    // The state "gone" is not among the three names, yet it is shown as the current entry, so
    // opening the editor does not lose it. The red text and the icon mark it.
    delegate->setEditorData(selector, state);
    QCOMPARE(selector->currentText(), QStringLiteral("gone"));
    QCOMPARE(selector->itemData(selector->currentIndex(), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    QVERIFY(!selector->itemIcon(selector->currentIndex()).isNull());
}

// Follows one reference signal from the delegate through the editor to the parameter's usage
// count.
void tst_MemoryMapsEditor::presenceEditsReachTheCounter()
{
    PageUnderTest t;
    auto* delegate = qobject_cast<MemoryMapsDelegate*>(t.view->itemDelegate());
    QSignalSpy increased(&t.editor, &MemoryMapsEditor::increaseReferences);
    // Emitted by hand, so the test covers the connections alone and not how an edit in a cell
    // causes the signal.
    emit delegate->increaseReferences(QStringLiteral("uuid_on"));
    // One signal in, one out: a doubled connection would count the reference twice.
    QCOMPARE(increased.count(), 1);
    QCOMPARE(t.on->getUsageCount(), 1);
}

// Creates the QApplication that the widgets and the clipboard need, then runs the slots.
QTEST_MAIN(tst_MemoryMapsEditor)
#include "tst_MemoryMapsEditor.moc"
