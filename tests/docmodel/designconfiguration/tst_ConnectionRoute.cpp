/*
 * Checks that a ConnectionRoute writes its name, off-page flag and points in the order added, and
 * that a clone carries the same three values. Each data row gives the points and the flag for a
 * route called bus, together with the exact element text.
 */
#include <docmodel/designconfiguration/ConnectionRoute.h>

#include "support/XmlFixture.h"

#include <QtTest>

class tst_ConnectionRoute : public QObject
{
    Q_OBJECT

private slots:
    void element_data();
    void element();
};

void tst_ConnectionRoute::element_data()
{
    QTest::addColumn<QList<QPointF>>("points");
    QTest::addColumn<bool>("offpage");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no points") << QList<QPointF>() << false
                               << R"(<corvena:route corvena:connRef="bus" corvena:offPage="false"/>)";
    // Coordinates keep six significant digits: 1234567 becomes 1.23457e+06 and loses its last
    // digit, while 12.5 and 0.25 stay exact.
    QTest::newRow("general notation, six digits")
        << QList<QPointF>({QPointF(120, 40), QPointF(12.5, -3), QPointF(1234567, 0.25)}) << true
        << R"(<corvena:route corvena:connRef="bus" corvena:offPage="true"><corvena:position x="120" y="40"/><corvena:position x="12.5" y="-3"/><corvena:position x="1.23457e+06" y="0.25"/></corvena:route>)";
}

void tst_ConnectionRoute::element()
{
    QFETCH(QList<QPointF>, points);
    QFETCH(bool, offpage);
    QFETCH(QString, expected);

    ConnectionRoute route("bus");
    route.setOffpage(offpage);
    for (const QPointF& point : points)
    {
        route.addPoint(point);
    }
    QCOMPARE(route.type(), QString("corvena:route"));
    QCOMPARE(XmlFixture::written([&](QXmlStreamWriter& writer) { route.write(writer); }), expected);

    // clone returns a raw pointer that the caller owns, so the scoped pointer deletes it.
    const QScopedPointer<ConnectionRoute> clone(route.clone());
    QCOMPARE(clone->name(), QString("bus"));
    QCOMPARE(clone->isOffpage(), offpage);
    QCOMPARE(clone->getRoute(), points);
}

QTEST_GUILESS_MAIN(tst_ConnectionRoute)
#include "tst_ConnectionRoute.moc"
