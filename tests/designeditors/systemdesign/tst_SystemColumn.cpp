/*
 * Checks which kinds of item a system column accepts for a given set of flag bits. The data rows
 * pair a flag value with the expected answers, and a single test body builds one item of each kind
 * and asks the column about it.
 */
#include "SystemFixtures.h"

#include <designeditors/systemdesign/SWInterfaceItem.h>
#include <designeditors/systemdesign/SystemColumn.h>

#include <designeditors/framework/GraphicsColumnLayout.h>

#include <docmodel/designconfiguration/InterfaceGraphicsData.h>

#include <QGraphicsScene>
#include <QtTest>

using namespace SystemFixtures;

class tst_SystemColumn : public QObject
{
    Q_OBJECT

private slots:
    void allowedItemsByFlags_data();
    void allowedItemsByFlags();
};

void tst_SystemColumn::allowedItemsByFlags_data()
{
    QTest::addColumn<unsigned int>("flags");
    QTest::addColumn<bool>("mappingBox");
    QTest::addColumn<bool>("swBox");
    QTest::addColumn<bool>("interface");

    // Bit 2 admits mapping boxes and software boxes together, and bit 1 admits interfaces. So 3,
    // which is 2 | 1, admits all three kinds and 0 admits none.
    QTest::newRow("components") << 2u << true << true << false;
    QTest::newRow("interfaces") << 1u << false << false << true;
    QTest::newRow("both") << 3u << true << true << true;
    QTest::newRow("nothing") << 0u << false << false << false;
}

void tst_SystemColumn::allowedItemsByFlags()
{
    QFETCH(unsigned int, flags);
    QGraphicsScene scene;
    GraphicsColumnLayout layout(&scene);
    // The flags go in twice: into the column's description here, and as the argument of
    // isItemAllowed() below.
    SystemColumn column(QSharedPointer<ColumnDesc>::create(QStringLiteral("c"), ColumnTypes::CUSTOM, flags, 200),
        &layout);
    auto hardware = cpu();
    auto software = component();
    HWMappingItem mapping(nullptr, hardware, hwInstance(hardware));
    SWComponentItem box(nullptr, software, swInstance(software));
    SWInterfaceItem top(component(QStringLiteral("top")), QStringLiteral("i"),
        QSharedPointer<InterfaceGraphicsData>::create(QString(), QPointF(), QVector2D()));
    QGraphicsRectItem other;

    QCOMPARE(column.type(), 65548);
    QTEST(column.isItemAllowed(&mapping, flags), "mappingBox");
    QTEST(column.isItemAllowed(&box, flags), "swBox");
    QTEST(column.isItemAllowed(&top, flags), "interface");
    // Even with both bits set a plain rectangle is refused, so the kind of item counts as well as
    // the flags.
    QVERIFY(!column.isItemAllowed(&other, 3u));
}

QTEST_MAIN(tst_SystemColumn)

#include "tst_SystemColumn.moc"
