/*
 * Exercises a port and its two alternative bodies, a wire and a transactional part. A new port has
 * a wire; giving it a transactional part removes the wire, and from then on the wire setters have
 * no effect. Type names, bounds and arrays are read and set through the port or directly on a
 * body, with much attention to which calls create or remove objects as a side effect. Visibility,
 * tags and the default position live in the port's list of vendor extensions, so those tests count
 * its entries. The last two tests check that copies and assigned ports share no elements.
 */
#include <docmodel/common/CorvenaValue.h>
#include <docmodel/common/GenericVendorExtension.h>
#include <docmodel/component/Port.h>

#include <QDomDocument>
#include <QtTest>

// Body rules, per-view types, arrays, tool data and copies of a port.
class tst_Port : public QObject
{
    Q_OBJECT

private slots:
    void newPortHasWireWithDirection();
    void boundsWithoutVectorCreateNothing();
    void wireBoundReadLeavesEmptyVector();
    void setLeftBoundCreatesVectorWithZeroRight();
    void setPortSize_data();
    void setPortSize();
    void transactionalPortIgnoresWireSetters();
    void portWithoutBodyGetsWireFromSetters();
    void setTypeNameKeepsOneEntryPerUnlistedView();
    void setTypeNameWithEmptyViewRenamesFirst();
    void setTypeDefinitionReplacesList();
    void hasTypeNeedsNamedEntryForView();
    void arrayAccessors();
    void adHocVisibility();
    void portTags();
    void defaultPositionIsAppendedOnce();
    void setInitiativeKeepsOnlyKnownNames();
    void setTransTypeDefsWithHeldListKeepsEntries();
    void setTransTypeDefsEmptiesOldList();
    void copyIsIndependent();
    void assignmentReplacesBodies();
};

void tst_Port::newPortHasWireWithDirection()
{
    Port port(QStringLiteral("data"), DirectionTypes::OUT);
    QVERIFY(port.getWire());
    QVERIFY(!port.getTransactional());
    QCOMPARE(port.getDirection(), DirectionTypes::OUT);
    // The vector is missing until a bound is set, which keeps a scalar port apart from one with
    // explicit bounds 0 and 0.
    QVERIFY(!port.getWire()->getVector());
    QVERIFY(port.getArrays()->isEmpty());
    QVERIFY(port.getVendorExtensions()->isEmpty());
    QVERIFY(!port.isAdHocVisible());
    QCOMPARE(port.getDefaultPos(), QPointF(0, 0));
    // A wire made on its own has no valid direction, so the OUT above was passed on by the port.
    QCOMPARE(Wire().getDirection(), DirectionTypes::DIRECTION_INVALID);
}

// Reading bounds through the port answers "0" for a missing vector or a missing wire and leaves
// both missing.
void tst_Port::boundsWithoutVectorCreateNothing()
{
    Port port(QStringLiteral("p"));
    QCOMPARE(port.getLeftBound(), QStringLiteral("0"));
    QCOMPARE(port.getRightBound(), QStringLiteral("0"));
    QVERIFY(!port.getWire()->getVector());

    port.setWire(QSharedPointer<Wire>());
    QCOMPARE(port.getLeftBound(), QStringLiteral("0"));
    QCOMPARE(port.getDirection(), DirectionTypes::DIRECTION_INVALID);
    QVERIFY(!port.getWire());
}

// Reading a bound on the wire itself does change it: a vector with two empty bounds is created.
// The port's own getters, tested above, avoid this.
void tst_Port::wireBoundReadLeavesEmptyVector()
{
    Wire wire;
    QCOMPARE(wire.getVectorLeftBound(), QString());
    QVERIFY(wire.getVector());
    QCOMPARE(wire.getVector()->getLeft(), QString());
    QCOMPARE(wire.getVector()->getRight(), QString());
}

// Setting one bound has to create the vector, and the other bound is then filled with "0", so 7
// gives the range 7 to 0.
void tst_Port::setLeftBoundCreatesVectorWithZeroRight()
{
    Port port(QStringLiteral("p"));
    port.setLeftBound(QStringLiteral("7"));
    QCOMPARE(port.getLeftBound(), QStringLiteral("7"));
    QCOMPARE(port.getRightBound(), QStringLiteral("0"));
}

void tst_Port::setPortSize_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("left");

    // The left bound is the size less one, here 8 - 1 = 7, and the right bound is 0.
    QTest::newRow("eight bits") << 8 << "7";
    QTest::newRow("one bit") << 1 << "0";
    // Sizes below one are held at 0; plain subtraction would give -1 here and -5 for the next row.
    QTest::newRow("zero") << 0 << "0";
    QTest::newRow("negative") << -4 << "0";
}

void tst_Port::setPortSize()
{
    QFETCH(int, size);
    QFETCH(QString, left);

    Port port(QStringLiteral("p"));
    port.setPortSize(size);
    QCOMPARE(port.getLeftBound(), left);
    QCOMPARE(port.getRightBound(), QStringLiteral("0"));
}

void tst_Port::transactionalPortIgnoresWireSetters()
{
    Port port(QStringLiteral("t"));
    // A port has one body at a time, so this call also drops the wire made by the constructor.
    port.setTransactional(QSharedPointer<Transactional>::create());
    QVERIFY(!port.getWire());

    // Each of these setters creates a wire on a port without a body or works on an existing one.
    // With a transactional part present they must do neither.
    port.setDirection(DirectionTypes::OUT);
    port.setDefaultValue(QStringLiteral("1"));
    port.setLeftBound(QStringLiteral("3"));
    port.setRightBound(QStringLiteral("0"));
    port.setPortSize(8);
    QVERIFY(!port.getWire());
    QCOMPARE(port.getDirection(), DirectionTypes::DIRECTION_INVALID);
    QCOMPARE(port.getDefaultValue(), QString());

    // These two setters apply to both kinds of body, so here they are passed on to the
    // transactional part instead of being ignored.
    port.setTypeName(QStringLiteral("tlm"), QStringLiteral("tlmView"));
    port.setAllLogicalDirectionsAllowed(true);
    QVERIFY(!port.getWire());
    QCOMPARE(port.getTransactional()->getTypeName(QStringLiteral("tlmView")), QStringLiteral("tlm"));
    QVERIFY(port.getTransactional()->getAllLogicalInitiativesAllowed());
    QVERIFY(port.allLogicalDirectionsAllowed());
}

// With neither body present, a wire setter creates the wire it needs.
void tst_Port::portWithoutBodyGetsWireFromSetters()
{
    Port port(QStringLiteral("p"));
    port.setWire(QSharedPointer<Wire>());
    port.setDefaultValue(QStringLiteral("0"));
    QVERIFY(port.getWire());
    // The new wire keeps the invalid direction of a bare wire, not one chosen by the port.
    QCOMPARE(port.getDirection(), DirectionTypes::DIRECTION_INVALID);
    QCOMPARE(port.getDefaultValue(), QStringLiteral("0"));
}

void tst_Port::setTypeNameKeepsOneEntryPerUnlistedView()
{
    Wire wire;
    wire.setTypeName(QStringLiteral("T"), QStringLiteral("V"));
    QCOMPARE(wire.getWireTypeDefs()->size(), 1);
    QCOMPARE(wire.getWireTypeDefs()->first()->getViewRefs(), QStringList{QStringLiteral("V")});

    // View W is not listed yet. The entry for V gives way to it, so the list stays at one entry
    // instead of growing to two.
    wire.setTypeName(QStringLiteral("U"), QStringLiteral("W"));
    QCOMPARE(wire.getWireTypeDefs()->size(), 1);
    QCOMPARE(wire.getTypeName(QStringLiteral("W")), QStringLiteral("U"));
    QCOMPARE(wire.getWireTypeDefs()->first()->getViewRefs(), QStringList{QStringLiteral("W")});

    // An empty type name for an unlisted view leaves no entry at all.
    wire.setTypeName(QString(), QStringLiteral("unlisted"));
    QVERIFY(wire.getWireTypeDefs()->isEmpty());
}

void tst_Port::setTypeNameWithEmptyViewRenamesFirst()
{
    Wire wire;
    wire.getWireTypeDefs()->append(QSharedPointer<WireTypeDef>::create(QStringLiteral("a"), QStringLiteral("v1")));
    wire.getWireTypeDefs()->append(QSharedPointer<WireTypeDef>::create(QStringLiteral("b"), QStringLiteral("v2")));

    // Without a view the first entry is renamed, and the second keeps its name, so no entry is
    // added or removed.
    wire.setTypeName(QStringLiteral("renamed"));
    QCOMPARE(wire.getWireTypeDefs()->size(), 2);
    QCOMPARE(wire.getWireTypeDefs()->at(0)->getTypeName(), QStringLiteral("renamed"));
    QCOMPARE(wire.getWireTypeDefs()->at(1)->getTypeName(), QStringLiteral("b"));
}

void tst_Port::setTypeDefinitionReplacesList()
{
    Wire wire;
    wire.setTypeName(QStringLiteral("old"), QStringLiteral("rtl"));
    // Unlike setTypeName, this discards the whole list and starts over with one entry. The type
    // set for view "rtl" is therefore gone below.
    wire.setTypeDefinition(QStringLiteral("logic"), QStringLiteral("ieee.std_logic_1164.all"));

    QCOMPARE(wire.getWireTypeDefs()->size(), 1);
    QCOMPARE(wire.getTypeDefinition(QStringLiteral("logic")), QStringLiteral("ieee.std_logic_1164.all"));
    // Asked without a view, the wire answers with the new entry; asked for "rtl", it finds none.
    QCOMPARE(wire.getTypeName(), QStringLiteral("logic"));
    QCOMPARE(wire.getTypeName(QStringLiteral("rtl")), QString());

    wire.getWireTypeDefs()->append(QSharedPointer<WireTypeDef>::create(QStringLiteral("bare")));
    QCOMPARE(wire.getTypeDefinition(QStringLiteral("bare")), QString());
    // The entry "bare" has no definition, so it is left out of the list rather than added as an
    // empty string.
    QCOMPARE(wire.getTypeDefinitions(), QStringList{QStringLiteral("ieee.std_logic_1164.all")});

    Wire withoutList;
    // A wire may be left with a null list. Queries must cope with it, and setting a definition
    // creates a new list.
    withoutList.setWireTypeDefs(QSharedPointer<QList<QSharedPointer<WireTypeDef>>>());
    QVERIFY(!withoutList.hasTypeDefinition());
    withoutList.setTypeDefinition(QStringLiteral("t"), QStringLiteral("d"));
    QCOMPARE(withoutList.getTypeDefinition(QStringLiteral("t")), QStringLiteral("d"));
}

void tst_Port::hasTypeNeedsNamedEntryForView()
{
    Wire wire;
    // An entry that names a view but no type does not count as a type, either in general or for
    // that view.
    wire.getWireTypeDefs()->append(QSharedPointer<WireTypeDef>::create(QString(), QStringLiteral("V")));
    QVERIFY(!wire.hasType());
    QVERIFY(!wire.hasType(QStringLiteral("V")));

    wire.getWireTypeDefs()->append(QSharedPointer<WireTypeDef>::create(QStringLiteral("logic"), QStringLiteral("W")));
    QVERIFY(wire.hasType());
    // The named entry belongs to W, so it must not answer for V.
    QVERIFY(!wire.hasType(QStringLiteral("V")));
    QVERIFY(wire.hasType(QStringLiteral("W")));
}

void tst_Port::arrayAccessors()
{
    Port port(QStringLiteral("p"));
    // Setting an empty left bound still creates an array when there is none, and the right bound
    // starts as "0".
    port.setArrayLeft(QString());
    QCOMPARE(port.getArrays()->size(), 1);
    QCOMPARE(port.getArrayLeft(), QString());
    QCOMPARE(port.getArrayRight(), QStringLiteral("0"));

    port.setArrayLeft(QStringLiteral("3"));
    QCOMPARE(port.getArrayLeft(), QStringLiteral("3"));
    // The right bound was "0", which alone would keep the array. It is emptied directly so that
    // the next call leaves both bounds empty.
    port.getArrays()->first()->setRight(QString());
    port.setArrayLeft(QString());
    QVERIFY2(port.getArrays()->isEmpty(), "a first array left without bounds is removed");

    // The new array gets "0" as its left bound, the mirror of the case above.
    port.setArrayRight(QStringLiteral("5"));
    QCOMPARE(port.getArrayLeft(), QStringLiteral("0"));
    port.getArrays()->append(QSharedPointer<Array>::create(QStringLiteral("9"), QStringLiteral("8")));
    // Only the first array is changed. Its left bound is still "0", so it stays, and the count
    // remains two.
    port.setArrayRight(QString());
    QCOMPARE(port.getArrays()->size(), 2);
    QCOMPARE(port.getArrayRight(), QString());
    QCOMPARE(port.getArrays()->at(1)->getRight(), QStringLiteral("8"));

    port.getArrays()->first()->setLeft(QString());
    // Both bounds of the first array are now empty, so it is removed and the array 9 to 8 moves to
    // the front, where the accessors read it.
    port.setArrayRight(QString());
    QCOMPARE(port.getArrays()->size(), 1);
    QCOMPARE(port.getArrayLeft(), QStringLiteral("9"));
}

void tst_Port::adHocVisibility()
{
    Port port(QStringLiteral("p"));
    // Hiding a port that is not visible must not add an extension.
    port.setAdHocVisible(false);
    QVERIFY(port.getVendorExtensions()->isEmpty());

    port.setAdHocVisible(true);
    // Repeating the call must not add a second entry, since the count below is the only trace of a
    // duplicate.
    port.setAdHocVisible(true);
    QCOMPARE(port.getVendorExtensions()->size(), 1);
    QVERIFY(port.isAdHocVisible());

    // Visibility is stored as the presence of an extension, so switching it off removes the entry.
    port.setAdHocVisible(false);
    QVERIFY(!port.isAdHocVisible());
    QVERIFY(port.getVendorExtensions()->isEmpty());
}

void tst_Port::portTags()
{
    Port port(QStringLiteral("p"));
    // With no tags present, even an empty value adds an extension.
    port.setPortTags(QString());
    QCOMPARE(port.getVendorExtensions()->size(), 1);
    QCOMPARE(port.getPortTags(), QString());

    // The same call now finds the extension and removes it, so the effect of an empty value
    // depends on what is there.
    port.setPortTags(QString());
    QVERIFY(port.getVendorExtensions()->isEmpty());

    port.setPortTags(QStringLiteral("clock"));
    // The second value replaces the first within the one extension, and tags are not joined to the
    // old text.
    port.setPortTags(QStringLiteral("clock,reset"));
    QCOMPARE(port.getVendorExtensions()->size(), 1);
    QCOMPARE(port.getPortTags(), QStringLiteral("clock,reset"));
}

void tst_Port::defaultPositionIsAppendedOnce()
{
    QDomDocument document;
    Port port(QStringLiteral("p"));
    // An unrelated extension comes first, to show that it is neither replaced nor mistaken for a
    // position.
    port.getVendorExtensions()->append(
        QSharedPointer<GenericVendorExtension>::create(document.createElement(QStringLiteral("x:foreign"))));

    port.setDefaultPos(QPointF(10, 20));
    // The second call updates the position already in the list, giving two entries in total and
    // not three.
    port.setDefaultPos(QPointF(30, 40));
    QCOMPARE(port.getVendorExtensions()->size(), 2);
    QCOMPARE(port.getVendorExtensions()->last()->type(), QStringLiteral("corvena:position"));
    QCOMPARE(port.getDefaultPos(), QPointF(30, 40));
}

void tst_Port::setInitiativeKeepsOnlyKnownNames()
{
    Transactional transactional;
    transactional.setInitiative(QStringLiteral("requires"));
    // Names are matched with their case, so "Provides" is ignored, as is the empty name. The
    // earlier value stays in both cases.
    transactional.setInitiative(QStringLiteral("Provides"));
    transactional.setInitiative(QString());
    QCOMPARE(transactional.getInitiative(), QStringLiteral("requires"));
}

void tst_Port::setTransTypeDefsWithHeldListKeepsEntries()
{
    Transactional transactional;
    transactional.setTypeName(QStringLiteral("tlm"), QStringLiteral("v"));
    // The setter empties the list it held, as the next test shows. When it is given that same
    // list, it must not clear it, or the entry would be lost.
    transactional.setTransTypeDefs(transactional.getTransTypeDef());
    QCOMPARE(transactional.getTransTypeDef()->size(), 1);
    QCOMPARE(transactional.getTypeName(QStringLiteral("v")), QStringLiteral("tlm"));
}

void tst_Port::setTransTypeDefsEmptiesOldList()
{
    Transactional transactional;
    transactional.setTypeName(QStringLiteral("tlm"), QStringLiteral("v"));
    const auto oldList = transactional.getTransTypeDef();
    auto newList = QSharedPointer<QList<QSharedPointer<WireTypeDef>>>::create();
    transactional.setTransTypeDefs(newList);
    // The old list is emptied in place, so anyone still holding it sees no entries. The new list
    // is adopted by pointer, not copied.
    QVERIFY(oldList->isEmpty());
    QCOMPARE(transactional.getTransTypeDef(), newList);
}

void tst_Port::copyIsIndependent()
{
    QDomDocument document;
    Port source(QStringLiteral("p"), DirectionTypes::IN);
    source.setLeftBound(QStringLiteral("7"));
    source.setTypeName(QStringLiteral("logic"), QStringLiteral("rtl"));
    source.setArrayLeft(QStringLiteral("3"));
    source.setPortTags(QStringLiteral("tag"));
    // Appended after the tags, this is the last extension, which is the one the copy removes
    // below.
    source.getVendorExtensions()->append(
        QSharedPointer<GenericVendorExtension>::create(document.createElement(QStringLiteral("x:foreign"))));

    Port copy(source);
    // Every change is made on the copy, at the level of the wire, its vector, its type entries,
    // the arrays and the extensions. Any object still shared would alter the values checked on the
    // source.
    copy.getWire()->setDirection(DirectionTypes::OUT);
    copy.setLeftBound(QStringLiteral("15"));
    copy.getWire()->getWireTypeDefs()->first()->setTypeName(QStringLiteral("bit"));
    copy.getArrays()->first()->setLeft(QStringLiteral("9"));
    copy.setPortTags(QStringLiteral("changed"));
    copy.getVendorExtensions()->removeLast();

    QCOMPARE(source.getDirection(), DirectionTypes::IN);
    QCOMPARE(source.getLeftBound(), QStringLiteral("7"));
    QCOMPARE(source.getTypeName(QStringLiteral("rtl")), QStringLiteral("logic"));
    QCOMPARE(source.getArrayLeft(), QStringLiteral("3"));
    QCOMPARE(source.getPortTags(), QStringLiteral("tag"));
    // The source keeps both its tags and the foreign element, so the list itself is separate as
    // well.
    QCOMPARE(source.getVendorExtensions()->size(), 2);

    Port transactionalSource(QStringLiteral("t"));
    auto transactional = QSharedPointer<Transactional>::create();
    transactional->setProtocol(QSharedPointer<Protocol>::create());
    transactional->setTypeName(QStringLiteral("tlm"), QStringLiteral("v"));
    transactionalSource.setTransactional(transactional);

    Port transactionalCopy(transactionalSource);
    QVERIFY(transactionalCopy.getTransactional() != transactional);
    // The protocol and the type list are held by pointer inside the transactional part, so copying
    // must go one level deeper than the part itself.
    QVERIFY(transactionalCopy.getTransactional()->getProtocol() != transactional->getProtocol());
    QVERIFY(transactionalCopy.getTransactional()->getTransTypeDef() != transactional->getTransTypeDef());
    QVERIFY(!transactionalCopy.getWire());
}

void tst_Port::assignmentReplacesBodies()
{
    Port source(QStringLiteral("source"));
    source.setTransactional(QSharedPointer<Transactional>::create());
    source.getArrays()->append(QSharedPointer<Array>::create(QStringLiteral("1"), QStringLiteral("0")));

    // The target starts with a wire and the source has none, so assignment must remove the wire as
    // well as bring in the transactional part.
    Port target(QStringLiteral("target"), DirectionTypes::OUT);
    const auto targetArrays = target.getArrays();
    target = source;

    QCOMPARE(target.name(), QStringLiteral("source"));
    QVERIFY(!target.getWire());
    QVERIFY(target.getTransactional());
    QVERIFY(target.getTransactional() != source.getTransactional());
    // The array list object is kept and refilled, so a pointer taken earlier stays valid, while
    // the arrays in it are new copies.
    QCOMPARE(target.getArrays(), targetArrays);
    QCOMPARE(targetArrays->size(), 1);
    QVERIFY(targetArrays->first() != source.getArrays()->first());

    Transactional transactional;
    transactional.setTypeName(QStringLiteral("a"), QStringLiteral("v"));
    Transactional other;
    // The same rule holds for a transactional part assigned directly: the held type list stays and
    // receives copied entries.
    const auto heldList = other.getTransTypeDef();
    other = transactional;
    QCOMPARE(other.getTransTypeDef(), heldList);
    QCOMPARE(heldList->size(), 1);
    QVERIFY(heldList->first() != transactional.getTransTypeDef()->first());
}

QTEST_GUILESS_MAIN(tst_Port)

#include "tst_Port.moc"
