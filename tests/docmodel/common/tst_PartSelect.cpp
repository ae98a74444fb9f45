/*
 * Checks that two PartSelect objects do not share one index list: copying builds a new list, while
 * assignment refills the one the target already holds.
 */
#include <docmodel/common/PartSelect.h>

#include <QtTest>

class tst_PartSelect : public QObject
{
    Q_OBJECT

private slots:
    void copyBuildsNewList();
    void assignmentKeepsTheList();
};

void tst_PartSelect::copyBuildsNewList()
{
    PartSelect source("7", "0");
    source.getIndices()->append("1");

    PartSelect copy(source);
    QVERIFY(copy.getIndices() != source.getIndices());
    copy.getIndices()->append("2");
    copy.setLeftRange("3");
    QCOMPARE(*source.getIndices(), QStringList{"1"});
    QCOMPARE(source.getLeftRange(), QString("7"));
    QCOMPARE(copy.getRightRange(), QString("0"));
}

void tst_PartSelect::assignmentKeepsTheList()
{
    PartSelect source("7", "0");
    source.getIndices()->append("1");
    PartSelect target;
    target.getIndices()->append("old");
    // Taken before the assignment, so the checks below can tell a refilled list from a replaced
    // one, and show that "old" is gone.
    const auto heldList = target.getIndices();

    target = source;
    QCOMPARE(target.getIndices(), heldList);
    QCOMPARE(*heldList, QStringList{"1"});
    QCOMPARE(target.getLeftRange(), QString("7"));
    heldList->append("2");
    QCOMPARE(*source.getIndices(), QStringList{"1"});

    // Setting a null list must still leave a list to return.
    target.setIndices(QSharedPointer<QStringList>());
    QVERIFY(target.getIndices());
}

QTEST_GUILESS_MAIN(tst_PartSelect)
#include "tst_PartSelect.moc"
