/*
 * Checks the XML attributes of ColumnDesc, its clone and the rule that ties width to minimum
 * width.
 */
#include <docmodel/designconfiguration/ColumnDesc.h>

#include "support/XmlFixture.h"

#include <QtTest>

class tst_ColumnDesc : public QObject
{
    Q_OBJECT

private slots:
    void element();
    void widthNeverBelowMinimum();
};

void tst_ColumnDesc::element()
{
    // The allowed items are a bit mask, written as the number 12 for the two flags. The width
    // starts at the given minimum, 160.
    ColumnDesc column("Buses", ColumnTypes::BUSES, ColumnTypes::CHANNEL | ColumnTypes::BRIDGE, 160);
    column.setPosition(400);
    QCOMPARE(column.type(), QString("corvena:column"));
    QCOMPARE(XmlFixture::written([&](QXmlStreamWriter& writer) { column.write(writer); }),
        QString(R"(<corvena:column name="Buses" contentType="1" allowedItems="12" minWidth="160" width="160" x="400"/>)"));

    // A default column uses 119 as both minimum and starting width.
    const ColumnDesc bare;
    QCOMPARE(XmlFixture::written([&](QXmlStreamWriter& writer) { bare.write(writer); }),
        QString(R"(<corvena:column name="" contentType="0" allowedItems="0" minWidth="119" width="119" x="0"/>)"));

    const QScopedPointer<ColumnDesc> clone(column.clone());
    QCOMPARE(clone->name(), QString("Buses"));
    QCOMPARE(clone->getAllowedItems(), 12u);
    QCOMPARE(clone->getPosition(), 400u);
}

void tst_ColumnDesc::widthNeverBelowMinimum()
{
    ColumnDesc column;
    // A width below the minimum is raised to it, so 0 gives 119.
    column.setWidth(0);
    QCOMPARE(column.getWidth(), 119u);

    // Raising the minimum leaves the current width at 119. The limit applies at the next
    // setWidth() call, where 200 becomes 300 and 350 is kept.
    column.setMinimumWidth(300);
    QCOMPARE(column.getWidth(), 119u);
    column.setWidth(200);
    QCOMPARE(column.getWidth(), 300u);
    column.setWidth(350);
    QCOMPARE(column.getWidth(), 350u);
}

QTEST_GUILESS_MAIN(tst_ColumnDesc)
#include "tst_ColumnDesc.moc"
