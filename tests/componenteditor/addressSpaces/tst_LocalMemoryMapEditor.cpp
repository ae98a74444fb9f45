/*
 * Checks LocalMemoryMapEditor by itself, without the component editor around it. EditorUnderTest
 * builds the editor on the fixture's space "cpu" and writes its signals to one list, events. The
 * tests tick the box, edit the block table or change the space directly, then compare the space
 * with that list. The main rule is that only a toggle or a table edit may change the space or send
 * a signal, while building and refreshing the editor must do neither.
 */
#include "AddressSpacesFixture.h"

#include <common/NameGroupEditor.h>
#include <componenteditor/addressSpaces/LocalMemoryMapEditor.h>
#include <componenteditor/memoryMaps/MemoryMapModel.h>

#include <QLineEdit>
#include <QTableView>
#include <QtTest>

namespace
{
struct EditorUnderTest
{
    LocalMemoryMapEditor editor;
    QStringList events;

    explicit EditorUnderTest(AddressSpacesFixture& f) :
        editor(f.cpu, f.component, &f.library, f.finder, f.formatter, f.localMapValidator)
    {
        // The inner lambda keeps just the pointer to the name, so note() must be given string
        // literals. The connections are made after the editor is built, so signals from its
        // construction are not in events.
        const auto note = [this](const char* name) { return [this, name]() { events << name; }; };
        QObject::connect(&editor, &LocalMemoryMapEditor::contentChanged, note("content"));
        QObject::connect(&editor, &LocalMemoryMapEditor::graphicsChanged, note("graphics"));
        QObject::connect(&editor, &LocalMemoryMapEditor::itemAdded, [this](int row) {
            events << "added " + QString::number(row);
        });
        QObject::connect(&editor, &LocalMemoryMapEditor::itemRemoved, [this](int row) {
            events << "removed " + QString::number(row);
        });
    }

    QTableView* view() const { return editor.findChild<QTableView*>(); }
    MemoryMapModel* model() const { return editor.findChild<MemoryMapModel*>(); }
    // Reads the model of the view, not MemoryMapModel, so the names come in the order displayed
    // and not in the order stored.
    QStringList shownNames() const
    {
        QStringList names;
        for (int row = 0; row < view()->model()->rowCount(); ++row)
        {
            names << view()->model()->index(row, 0).data().toString();
        }
        return names;
    }
};
}

class tst_LocalMemoryMapEditor : public QObject
{
    Q_OBJECT

private slots:
    void spaceWithoutMapGetsOneByTicking();
    void namedEmptyMapStaysWithTheSpace();
    void blocksAreListedByBaseAddress();
    void addedAndRemovedBlocksRedraw();
    void newAddressUnitBitsLeaveTheBlocksAlone();
};

void tst_LocalMemoryMapEditor::spaceWithoutMapGetsOneByTicking()
{
    AddressSpacesFixture f;
    f.cpu->setLocalMemoryMap(QSharedPointer<MemoryMapBase>());
    EditorUnderTest t(f);
    QCOMPARE(t.editor.title(), QStringLiteral("Local memory map"));
    QVERIFY(t.editor.isCheckable());
    QVERIFY(!t.editor.isChecked());
    QVERIFY(!t.view()->isEnabled());
    QCOMPARE(t.view()->model()->rowCount(), 0);
    t.editor.refresh();
    QVERIFY(!f.cpu->hasLocalMemoryMap());
    QVERIFY(t.events.isEmpty());

    // The user's toggle reaches the space and the tab at once.
    t.editor.setChecked(true);
    const QSharedPointer<MemoryMapBase> held = f.cpu->getLocalMemoryMap();
    QVERIFY(held);
    QCOMPARE(t.events, QStringList({"content", "graphics"}));
    // The name marks this object. After unticking and ticking, the same map has to come back, and
    // comparing the shared pointers compares the object itself, not its content.
    held->setName("named");
    t.editor.setChecked(false);
    QVERIFY(!f.cpu->hasLocalMemoryMap());
    t.editor.setChecked(true);
    QCOMPARE(f.cpu->getLocalMemoryMap(), held);
    QCOMPARE(f.cpu->getLocalMemoryMap()->name(), QStringLiteral("named"));
}

void tst_LocalMemoryMapEditor::namedEmptyMapStaysWithTheSpace()
{
    AddressSpacesFixture f;
    // The map object and its name stay; only the blocks go. The box must still be ticked, since it
    // stands for the map and not for its blocks.
    f.local->getMemoryBlocks()->clear();
    EditorUnderTest t(f);
    // Viewing never drops a map the schema allows empty.
    QVERIFY(t.editor.isChecked());
    t.editor.refresh();
    QCOMPARE(f.cpu->getLocalMemoryMap(), f.local);
    QVERIFY(t.events.isEmpty());

    // A space changed behind the box: refresh shows it and writes nothing.
    f.cpu->setLocalMemoryMap(QSharedPointer<MemoryMapBase>());
    t.editor.refresh();
    QVERIFY(!t.editor.isChecked());
    QVERIFY(t.events.isEmpty());
    // The space no longer held the map, so the editor must have kept it from the time it was
    // built.
    t.editor.setChecked(true);
    QCOMPARE(f.cpu->getLocalMemoryMap(), f.local);
}

void tst_LocalMemoryMapEditor::blocksAreListedByBaseAddress()
{
    AddressSpacesFixture f;
    f.local->getMemoryBlocks()->prepend(makeBlock("high", "'h10000", "16"));
    EditorUnderTest t(f);
    QVERIFY(t.editor.isChecked());
    QVERIFY(t.view()->isEnabled());
    QCOMPARE(t.shownNames(), QStringList({"blk", "high"}));
    // Sorting is a matter of the view alone: "high" is shown last but stays first in the map's own
    // list.
    QCOMPARE(f.local->getMemoryBlocks()->first()->name(), QStringLiteral("high"));
}

void tst_LocalMemoryMapEditor::addedAndRemovedBlocksRedraw()
{
    AddressSpacesFixture f;
    EditorUnderTest t(f);
    t.model()->onAddItem(QModelIndex());
    // The fixture's one block has row 0, so the new one is added at row 1. contains() leaves the
    // order and number of the other signals open.
    QVERIFY(t.events.contains("added 1"));
    QVERIFY(t.events.contains("graphics"));
    QCOMPARE(f.local->getMemoryBlocks()->size(), 2);
    // Without clearing, the "graphics" entry left by the addition would satisfy the check after
    // the removal.
    t.events.clear();
    t.model()->onRemoveItem(t.model()->index(1, 0));
    QVERIFY(t.events.contains("removed 1"));
    QVERIFY(t.events.contains("graphics"));
}

void tst_LocalMemoryMapEditor::newAddressUnitBitsLeaveTheBlocksAlone()
{
    AddressSpacesFixture f;
    EditorUnderTest t(f);
    const QSharedPointer<AddressBlock> block = f.local->getMemoryBlocks()->first().dynamicCast<AddressBlock>();
    const QString before = block->getRange() + block->getBaseAddress() + block->getWidth();
    // The signal is sent by hand, as if from the surrounding page. It must neither rewrite the
    // block's texts nor come back as a content or graphics change.
    emit t.editor.assignNewAddressUnitBits("16");
    QCOMPARE(block->getRange() + block->getBaseAddress() + block->getWidth(), before);
    QVERIFY(t.events.isEmpty());
}

QTEST_MAIN(tst_LocalMemoryMapEditor)

#include "tst_LocalMemoryMapEditor.moc"
