/*
 * Tests the attribute editor through its setters and getters and through the combo boxes and
 * labels found among its children. The combo boxes are told apart only by their order: the first
 * holds the product hierarchy, the second the firmness.
 */
#include <common/CorvenaAttributeEditor.h>

#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

class tst_CorvenaAttributeEditor : public QObject
{
    Q_OBJECT

private slots:
    void attributesByIndex();
    void implementationRowShownWhenSet();
    void hierarchyChoiceReportsBoth();
};

void tst_CorvenaAttributeEditor::attributesByIndex()
{
    CorvenaAttributeEditor editor;
    QCOMPARE(editor.title(), QStringLiteral("Corvena attributes"));
    const auto boxes = editor.findChildren<QComboBox*>();
    QCOMPARE(boxes.size(), 2);
    // The COUNT enumerators equal the number of items, so an item's index can serve as its enum
    // value.
    QCOMPARE(boxes.at(0)->count(), int(CorvenaAttribute::HIERARCHY_COUNT));
    QCOMPARE(boxes.at(1)->count(), int(CorvenaAttribute::FIRMNESS_COUNT));
    QCOMPARE(boxes.at(0)->itemText(CorvenaAttribute::SOC), CorvenaAttribute::hierarchyToString(CorvenaAttribute::SOC));

    editor.setAttributes(CorvenaAttribute::CHIP, CorvenaAttribute::FIXED);
    QCOMPARE(editor.getProductHierarchy(), CorvenaAttribute::CHIP);
    QCOMPARE(editor.getFirmness(), CorvenaAttribute::FIXED);

    // A document without the attributes shows no choice and gets none back.
    editor.setAttributes(CorvenaAttribute::HIERARCHY_COUNT, CorvenaAttribute::FIRMNESS_COUNT);
    // The same COUNT values, one past the last item, also stand for an attribute that is not set.
    QCOMPARE(editor.getProductHierarchy(), CorvenaAttribute::HIERARCHY_COUNT);
    QCOMPARE(editor.getFirmness(), CorvenaAttribute::FIRMNESS_COUNT);
}

void tst_CorvenaAttributeEditor::implementationRowShownWhenSet()
{
    CorvenaAttributeEditor editor;
    // A child of a hidden window is never visible, so without this the visibility checks below
    // would say nothing about the row.
    editor.show();
    // Looks the label up anew on each call and gives null if there is none, which the first check
    // rules out before the label is used.
    auto implementationLabel = [&] {
        for (QLabel* label : editor.findChildren<QLabel*>())
        {
            if (label->text() == QStringLiteral("Implementation:"))
            {
                return label;
            }
        }
        return static_cast<QLabel*>(nullptr);
    };
    QVERIFY(implementationLabel());
    QVERIFY(!implementationLabel()->isVisible());
    editor.setImplementation(CorvenaAttribute::SW);
    QVERIFY(implementationLabel()->isVisible());
    bool valueShown = false;
    // The value is found by its text among the visible labels, so its place in the layout may
    // change.
    for (QLabel* label : editor.findChildren<QLabel*>())
    {
        valueShown |= label->isVisible()
            && label->text() == CorvenaAttribute::implementationToString(CorvenaAttribute::SW);
    }
    QVERIFY(valueShown);

    editor.setProductAttributesVisible(false);
    for (QComboBox* box : editor.findChildren<QComboBox*>())
    {
        QVERIFY(!box->isVisible());
    }
}

void tst_CorvenaAttributeEditor::hierarchyChoiceReportsBoth()
{
    CorvenaAttributeEditor editor;
    QSignalSpy content(&editor, &CorvenaAttributeEditor::contentChanged);
    QSignalSpy hierarchy(&editor, &CorvenaAttributeEditor::productHierarchyChanged);
    const auto boxes = editor.findChildren<QComboBox*>();
    boxes.at(0)->setCurrentIndex(CorvenaAttribute::IP);
    boxes.at(1)->setCurrentIndex(CorvenaAttribute::TEMPLATE);
    // Both choices change the content, but only the first changes the hierarchy. A combo box
    // signals only a changed index, so the values chosen must differ from those the editor starts
    // with.
    QCOMPARE(content.count(), 2);
    QCOMPARE(hierarchy.count(), 1);
}

QTEST_MAIN(tst_CorvenaAttributeEditor)
#include "tst_CorvenaAttributeEditor.moc"
