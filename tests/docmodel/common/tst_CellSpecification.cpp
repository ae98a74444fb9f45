/*
 * Drives a single CellSpecification through a chain of setters and checks that choosing a function
 * drops the class and the other way round. Each step builds on the state left by the one before,
 * so the order of the calls matters.
 */
#include <docmodel/common/CellSpecification.h>

#include <QtTest>

class tst_CellSpecification : public QObject
{
    Q_OBJECT

private slots:
    void functionAndClassExcludeEachOther();
};

void tst_CellSpecification::functionAndClassExcludeEachOther()
{
    CellSpecification cell;
    QCOMPARE(cell.getCellStrength(), 3);
    QCOMPARE(cell.getCellClass(), 2);

    // Class 1 differs from the default 2, so the return to 2 shows that setting the function reset
    // it.
    cell.setCellClass(1);
    cell.setCellFunction("nd2");
    QCOMPARE(cell.getCellClass(), 2);
    QCOMPARE(cell.getCellFunction(), QString("nd2"));

    cell.setCellClass(0);
    QCOMPARE(cell.getCellFunction(), QString());
    QCOMPARE(cell.getCellClass(), 0);

    // Again a value other than the default, so that the copy cannot pass by merely being default
    // constructed.
    cell.setCellStrength(1);
    const CellSpecification copy(cell);
    QCOMPARE(copy.getCellStrength(), 1);
    QCOMPARE(copy.getCellClass(), 0);

    // A function named in the attribute "other" is one like any other, and a new function or a
    // class is the program's choice.
    cell.setOtherCellFunction("buf");
    QVERIFY(cell.isOtherCellFunction());
    QCOMPARE(cell.getCellFunction(), QString("buf"));
    QCOMPARE(cell.getCellClass(), 2);
    QVERIFY(CellSpecification(cell).isOtherCellFunction());
    cell.setCellFunction("buf");
    QVERIFY(!cell.isOtherCellFunction());
    cell.setOtherCellFunction("inv");
    cell.setCellClass(1);
    QVERIFY(!cell.isOtherCellFunction());
}

QTEST_GUILESS_MAIN(tst_CellSpecification)
#include "tst_CellSpecification.moc"
