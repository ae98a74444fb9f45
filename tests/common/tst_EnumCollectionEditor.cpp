/*
 * Checks that the editor returns its ticked items in the order they were added, and that it shifts
 * upwards when a move would put its lower edge past its parent's bottom margin.
 */
#include <common/EnumCollectionEditor.h>

#include <QCheckBox>
#include <QtTest>

class tst_EnumCollectionEditor : public QObject
{
    Q_OBJECT

private slots:
    void selectedItemsInOrder();
    void movesUpInsideParent_data();
    void movesUpInsideParent();
};

void tst_EnumCollectionEditor::selectedItemsInOrder()
{
    EnumCollectionEditor editor;
    editor.addItem("read", true);
    editor.addItem("write", false);
    editor.addItem("execute", true);
    QCOMPARE(editor.getSelectedItems(), QStringList({"read", "execute"}));
    QCOMPARE(editor.minimumHeight(), editor.sizeHint().height());

    // Box 1 is "write": ticked last yet expected in the middle, so the order of ticking must not
    // matter.
    editor.findChildren<QCheckBox*>().at(1)->setChecked(true);
    QCOMPARE(editor.getSelectedItems(), QStringList({"read", "write", "execute"}));
}

void tst_EnumCollectionEditor::movesUpInsideParent_data()
{
    QTest::addColumn<int>("parentHeight");
    QTest::addColumn<int>("requestedY");
    QTest::addColumn<int>("expectedY");

    QTest::newRow("fits") << 300 << 50 << 50;
    // At 250 the editor, 100 high, would end at 350, past the 295 that the bottom margin leaves,
    // so 195 is expected.
    QTest::newRow("near the bottom moves up") << 300 << 250 << 300 - 5 - 100;
    // Moving up would need 80 - 5 - 100 = -25, above the parent's top edge, so the requested 10 is
    // kept.
    QTest::newRow("taller than parent stays") << 80 << 10 << 10;
}

void tst_EnumCollectionEditor::movesUpInsideParent()
{
    QFETCH(int, parentHeight);
    QFETCH(int, requestedY);
    QFETCH(int, expectedY);

    QWidget table;
    table.setContentsMargins(0, 5, 0, 5);
    table.resize(200, parentHeight);
    table.show();
    EnumCollectionEditor editor(&table);
    editor.setMinimumHeight(0);
    editor.setFixedSize(100, 100);
    editor.show();
    editor.move(10, requestedY);
    QCOMPARE(editor.y(), expectedY);
}

QTEST_MAIN(tst_EnumCollectionEditor)
#include "tst_EnumCollectionEditor.moc"
