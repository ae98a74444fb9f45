/*
 * Checks the list of items offered for removal, first on the model alone and then through the
 * dialog, whose view sits on a sorting proxy. A row is a VLNV or a file; repeats are dropped on
 * adding, and a locked row cannot be unchecked. getItemsToRemove() returns the rows that are
 * checked at that moment.
 */
#include <common/ObjectRemoveDialog.h>
#include <common/UiColors.h>

#include <QtTest>

class tst_ObjectRemoveDialog : public QObject
{
    Q_OBJECT

private slots:
    void duplicatesAreDroppedByKind();
    void lockedRowsStayCheckedAndGrey();
    void documentsAreListedFirst();
};

void tst_ObjectRemoveDialog::duplicatesAreDroppedByKind()
{
    ObjectRemoveModel model;
    model.addVLNV(VLNV(VLNV::COMPONENT, "corvena.org", "ip", "cpu", "1.0"));
    // Equal to the first VLNV, as these are compared without regard to case, and the first
    // spelling is kept. File paths do respect case, so five additions leave three rows: one VLNV
    // and two files.
    model.addVLNV(VLNV(VLNV::COMPONENT, "Corvena.org", "IP", "Cpu", "1.0"));
    model.addFile("/lib/cpu.1.0.xml");
    model.addFile("/lib/cpu.1.0.xml");
    model.addFile("/lib/CPU.1.0.xml");
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("corvena.org:ip:cpu:1.0"));
    QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("VLNV object"));
    QCOMPARE(model.index(1, 1).data().toString(), QStringLiteral("File"));
}

void tst_ObjectRemoveDialog::lockedRowsStayCheckedAndGrey()
{
    ObjectRemoveDialog dialog;
    const VLNV chosen(VLNV::COMPONENT, "v", "l", "chosen", "1.0");
    dialog.addVLNV(chosen, true);
    dialog.addFile("/lib/extra.txt");

    // The view shows the proxy, whose rows are sorted. The source model keeps the order of adding,
    // so row 0 is the locked VLNV and row 1 the file.
    ObjectRemoveModel* model = qobject_cast<ObjectRemoveModel*>(
        qobject_cast<QSortFilterProxyModel*>(dialog.view()->model())->sourceModel());
    QVERIFY(!model->setData(model->index(0, 0), Qt::Unchecked, Qt::CheckStateRole));
    QCOMPARE(model->index(0, 0).data(Qt::ForegroundRole).value<QColor>(), UiColors::DISABLED_TEXT);
    QCOMPARE(model->index(1, 0).data(Qt::ForegroundRole).value<QColor>(), UiColors::REGULAR_TEXT);

    dialog.selectAllBox()->setChecked(false);
    // Clearing the box unchecks the file but passes over the locked row.
    QCOMPARE(dialog.getItemsToRemove().size(), 1);
    QCOMPARE(dialog.getItemsToRemove().first().vlnv, chosen);
    dialog.selectAllBox()->setChecked(true);
    QCOMPARE(dialog.getItemsToRemove().size(), 2);

    QVERIFY(model->setData(model->index(1, 0), Qt::Unchecked, Qt::CheckStateRole));
    QCOMPARE(dialog.getItemsToRemove().size(), 1);
}

void tst_ObjectRemoveDialog::documentsAreListedFirst()
{
    ObjectRemoveDialog dialog;
    dialog.addFile("/lib/a.txt");
    dialog.addVLNV(VLNV(VLNV::COMPONENT, "v", "l", "b", "1.0"));
    // The file was added first, yet the sorted view puts the VLNV on top.
    QCOMPARE(dialog.view()->model()->index(0, 1).data().toString(), QStringLiteral("VLNV object"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Select items to be removed"));
}

QTEST_MAIN(tst_ObjectRemoveDialog)
#include "tst_ObjectRemoveDialog.moc"
