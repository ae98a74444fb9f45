/*
 * Checks that MemoryMap and AddressSpace copy deeply, and what assignment and the list setters do
 * to list objects that a caller already holds. The tests build a source with nested elements and
 * null entries, copy or assign it, then change the copy and look back at the source. The lists are
 * handed out as shared pointers, so list identity is compared as well as content: a pointer
 * fetched before an assignment has to show the new entries afterwards. The setters differ from one
 * another in this respect.
 */
#include <docmodel/component/AddressBlock.h>
#include <docmodel/component/AddressSpace.h>
#include <docmodel/component/MemoryMap.h>

#include <QtTest>

class tst_MemoryMap : public QObject
{
    Q_OBJECT

private slots:
    void copiesAreDeep();
    void assignmentRefillsItsOwnLists();
    void listSetters();
    void addressSpaceCopies();

private:
    // Builds a map with something to copy at each nesting level: a block with a parameter, and a
    // remap with a block of its own. Both lists end in a null pointer, so each holds two entries
    // of which one is usable. The block gets no range and its parameter no name, which is why the
    // tests expect empty strings in the source.
    static QSharedPointer<MemoryMap> fullMap()
    {
        QSharedPointer<MemoryMap> map(new MemoryMap("m"));
        map->setAddressUnitBits("8");
        map->setShared(true);
        QSharedPointer<AddressBlock> block(new AddressBlock("b", "0"));
        block->getParameters()->append(QSharedPointer<Parameter>(new Parameter()));
        map->getMemoryBlocks()->append(block);
        map->getMemoryBlocks()->append(QSharedPointer<MemoryBlockBase>());
        QSharedPointer<MemoryRemap> remap(new MemoryRemap("r", "boot"));
        remap->getMemoryBlocks()->append(QSharedPointer<MemoryBlockBase>(new AddressBlock("rb")));
        map->getMemoryRemaps()->append(remap);
        map->getMemoryRemaps()->append(QSharedPointer<MemoryRemap>());
        return map;
    }
};

void tst_MemoryMap::copiesAreDeep()
{
    const QSharedPointer<MemoryMap> source = fullMap();
    MemoryMap copy(*source);

    // Copying drops null entries: two entries in the source list leave one here.
    QCOMPARE(copy.getMemoryBlocks()->size(), 1);
    QCOMPARE(copy.getMemoryRemaps()->size(), 1);
    QCOMPARE(copy.getShared(), QString("true"));
    QCOMPARE(copy.getMemoryRemaps()->first()->getRemapState(), QString("boot"));

    // The edits reach three depths: the block, its parameter and a block inside a remap. If the
    // copy shared the element at one of them, the source would show the change below.
    copy.getMemoryBlocks()->first().dynamicCast<AddressBlock>()->setRange("99");
    copy.getMemoryBlocks()->first()->getParameters()->first()->setName("changed");
    copy.getMemoryRemaps()->first()->getMemoryBlocks()->first()->setName("changed");
    const QSharedPointer<AddressBlock> sourceBlock = source->getMemoryBlocks()->first().dynamicCast<AddressBlock>();
    QCOMPARE(sourceBlock->getRange(), QString());
    QCOMPARE(sourceBlock->getParameters()->first()->name(), QString());
    QCOMPARE(source->getMemoryRemaps()->first()->getMemoryBlocks()->first()->name(), QString("rb"));
}

void tst_MemoryMap::assignmentRefillsItsOwnLists()
{
    MemoryMap target("t");
    target.getMemoryBlocks()->append(QSharedPointer<MemoryBlockBase>(new AddressBlock("old")));
    // Fetched before the assignment, so that comparing the pointers later tells whether the list
    // objects were kept or replaced.
    const QSharedPointer<QList<QSharedPointer<MemoryBlockBase>>> heldBlocks = target.getMemoryBlocks();
    const QSharedPointer<QList<QSharedPointer<MemoryRemap>>> heldRemaps = target.getMemoryRemaps();

    target = *fullMap();
    QCOMPARE(target.getMemoryBlocks(), heldBlocks);
    // One old entry and two incoming ones, one of them null, leave a single block.
    QCOMPARE(heldBlocks->size(), 1);
    QCOMPARE(heldBlocks->first()->name(), QString("b"));
    QCOMPARE(target.getMemoryRemaps(), heldRemaps);
    QCOMPARE(heldRemaps->size(), 1);

    // Source and target are the same object here: clearing the list before reading it would leave
    // 0 blocks.
    target = target;
    QCOMPARE(target.getMemoryBlocks()->size(), 1);
}

void tst_MemoryMap::listSetters()
{
    MemoryMap map("m");
    QVERIFY(!map.hasMemoryBlocks());
    map.getMemoryBlocks()->append(QSharedPointer<MemoryBlockBase>(new AddressBlock("b")));
    QVERIFY(map.hasMemoryBlocks());

    const QSharedPointer<QList<QSharedPointer<MemoryBlockBase>>> blocks = map.getMemoryBlocks();
    // The map receives its own list. The setter fills that list in place, so emptying it first
    // would lose block b.
    map.setMemoryBlocks(blocks);
    QCOMPARE(map.getMemoryBlocks()->size(), 1);
    map.setMemoryBlocks(QSharedPointer<QList<QSharedPointer<MemoryBlockBase>>>(new QList<QSharedPointer<MemoryBlockBase>>()));
    // The pointer held from before sees the change: setMemoryBlocks() exchanges the content and
    // keeps the list object.
    QVERIFY(blocks->isEmpty());

    map.getMemoryRemaps()->append(QSharedPointer<MemoryRemap>(new MemoryRemap("r")));
    const QSharedPointer<QList<QSharedPointer<MemoryRemap>>> remaps = map.getMemoryRemaps();
    map.setMemoryRemaps(QSharedPointer<QList<QSharedPointer<MemoryRemap>>>(new QList<QSharedPointer<MemoryRemap>>()));
    // Here the held list keeps its entry, so after setMemoryRemaps() a pointer fetched earlier
    // does not reflect the new content.
    QCOMPARE(remaps->size(), 1);
}

void tst_MemoryMap::addressSpaceCopies()
{
    AddressSpace source("s", "16", "32");
    source.setIsPresent("1");
    source.getSegments()->append(QSharedPointer<Segment>(new Segment("seg", "0", "8")));
    source.getSegments()->append(QSharedPointer<Segment>());
    QSharedPointer<MemoryMapBase> local(new MemoryMapBase("local"));
    local->getMemoryBlocks()->append(QSharedPointer<MemoryBlockBase>(new AddressBlock("b")));
    source.setLocalMemoryMap(local);

    AddressSpace copy(source);
    QCOMPARE(copy.getIsPresent(), QString("1"));
    QCOMPARE(copy.getSegments()->size(), 1);
    copy.getSegments()->first()->setRange("4");
    copy.getLocalMemoryMap()->getMemoryBlocks()->first()->setName("changed");
    QCOMPARE(source.getSegments()->first()->getRange(), QString("8"));
    QCOMPARE(local->getMemoryBlocks()->first()->name(), QString("b"));

    AddressSpace target("t");
    const QSharedPointer<QList<QSharedPointer<Segment>>> heldSegments = target.getSegments();
    heldSegments->append(QSharedPointer<Segment>(new Segment("old")));
    target = source;
    QCOMPARE(target.getSegments(), heldSegments);
    QCOMPARE(heldSegments->size(), 1);
    QCOMPARE(heldSegments->first()->name(), QString("seg"));
    // The target owns a separate local map instead of sharing the one of the source.
    QVERIFY(target.getLocalMemoryMap() != local);

    const QSharedPointer<QList<QSharedPointer<Segment>>> segments = target.getSegments();
    target.setSegments(QSharedPointer<QList<QSharedPointer<Segment>>>(new QList<QSharedPointer<Segment>>()));
    // The setter leaves the former list alone, although the assignment above refilled that same
    // list in place.
    QCOMPARE(segments->size(), 1);
}

// The Q_OBJECT class is defined in this source file, so its moc output has to be included after
// it.
QTEST_GUILESS_MAIN(tst_MemoryMap)
#include "tst_MemoryMap.moc"
