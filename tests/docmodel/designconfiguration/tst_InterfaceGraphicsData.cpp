/*
 * Checks how InterfaceGraphicsData stores a name, a position and a direction, and how it writes
 * and reads them as XML. Two cases get special attention: an object without a position, which must
 * still be writable and copyable, and copies, which must not share their position with the source.
 */
#include <docmodel/designconfiguration/InterfaceGraphicsData.h>

#include "support/XmlFixture.h"

#include <QtTest>

class tst_InterfaceGraphicsData : public QObject
{
    Q_OBJECT

private slots:
    void element();
    void reading_data();
    void reading();
    void withoutPositionObject();
    void copiesOwnTheirPosition();
};

namespace
{
QString written(const InterfaceGraphicsData& data)
{
    return XmlFixture::written([&](QXmlStreamWriter& writer) { data.write(writer); });
}

InterfaceGraphicsData read(const QString& xml)
{
    return InterfaceGraphicsData(XmlFixture::root(XmlFixture::parse(xml)));
}
}

void tst_InterfaceGraphicsData::element()
{
    // Coordinates are written as whole numbers cut toward zero: 15.7 becomes 15 and -3.2 becomes
    // -3, not -4. Reading the text back therefore does not restore the fractions.
    const InterfaceGraphicsData data("clk", QPointF(15.7, -3.2), QVector2D(0, -1));
    const QString expected = R"(<corvena:interfaceGraphics><corvena:name>clk</corvena:name><corvena:position x="15" y="-3"/><corvena:direction x="0" y="-1"/></corvena:interfaceGraphics>)";
    QCOMPARE(written(data), expected);
    QCOMPARE(data.type(), QString("corvena:interfaceGraphics"));
    QCOMPARE(written(read(expected)), expected);
}

void tst_InterfaceGraphicsData::reading_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<bool>("hasPosition");
    QTest::addColumn<QVector2D>("direction");

    QTest::newRow("full") << R"(<g><corvena:position x="10" y="20"/><corvena:direction x="-1" y="0"/></g>)"
                          << QPointF(10, 20) << true << QVector2D(-1, 0);
    // An element at 0, 0 cannot be told apart from an absent one through hasPosition().
    QTest::newRow("origin counts as no position") << R"(<g><corvena:position x="0" y="0"/></g>)" << QPointF()
                                                  << false << QVector2D();
    QTest::newRow("nothing") << "<g/>" << QPointF() << false << QVector2D();
}

void tst_InterfaceGraphicsData::reading()
{
    QFETCH(QString, xml);
    QFETCH(QPointF, position);
    QFETCH(bool, hasPosition);
    QFETCH(QVector2D, direction);

    const InterfaceGraphicsData data = read(xml);
    QCOMPARE(data.getPosition(), position);
    QCOMPARE(data.hasPosition(), hasPosition);
    QCOMPARE(data.getDirection(), direction);
    // The zero vector stands for no direction, so the expected flag follows from the vector and
    // needs no column of its own.
    QCOMPARE(data.hasDirection(), !direction.isNull());
}

void tst_InterfaceGraphicsData::withoutPositionObject()
{
    // Without a position the whole element is left out, while the direction is still written as 0,
    // 0.
    InterfaceGraphicsData data = read("<g><corvena:name>a</corvena:name></g>");
    const QString expected = R"(<corvena:interfaceGraphics><corvena:name>a</corvena:name><corvena:direction x="0" y="0"/></corvena:interfaceGraphics>)";
    QCOMPARE(written(data), expected);
    const InterfaceGraphicsData copy(data);
    QCOMPARE(written(copy), expected);

    // Setting a position has to work although none was read. The copy was taken before this call
    // and must stay without one.
    data.setPosition(QPointF(4, 5));
    QCOMPARE(data.getPosition(), QPointF(4, 5));
    QVERIFY(written(data).contains(R"(<corvena:position x="4" y="5"/>)"));
    QVERIFY(!copy.hasPosition());
}

void tst_InterfaceGraphicsData::copiesOwnTheirPosition()
{
    InterfaceGraphicsData original("a", QPointF(1, 2), QVector2D(1, 0));
    const QScopedPointer<InterfaceGraphicsData> clone(original.clone());
    // Both copies are moved before the original is looked at, so a shared position would show up
    // there as 9, 9 or 7, 7.
    clone->setPosition(QPointF(9, 9));
    InterfaceGraphicsData assigned("b", QPointF(), QVector2D());
    assigned = original;
    assigned.setPosition(QPointF(7, 7));

    QCOMPARE(original.getPosition(), QPointF(1, 2));
    QCOMPARE(clone->getDirection(), QVector2D(1, 0));
    QCOMPARE(assigned.getName(), QString("a"));
}

QTEST_GUILESS_MAIN(tst_InterfaceGraphicsData)
#include "tst_InterfaceGraphicsData.moc"
