/*
 * Checks the tree a widget builds from two components: its rows and texts, its colours and icons,
 * and that filling it again replaces the old content. Each test edits a copy of a fixture
 * component, gives the original and the copy to setComponents, and reads the resulting items back.
 * For the row test the whole tree is flattened to indented lines, so one string list covers
 * nesting, order and all four columns. The expression formatter looks up parameters in the edited
 * copy, which lets a value that is a parameter id appear as that parameter's name.
 */
#include "ComparatorFixtures.h"

#include <docmodel/component/Component.h>
#include <expressions/ComponentParameterFinder.h>
#include <expressions/ExpressionFormatter.h>
#include <wizards/comparators/ComponentDiffWidget.h>

#include <QtTest>

using namespace ComparatorFixtures;

// The difference tree: categories in order of first occurrence, one row per element, values
// shown through the formatter.
class tst_ComponentDiffWidget : public QObject
{
    Q_OBJECT

private slots:
    void rows_data();
    void rows();
    void itemLooks();
    void refillDiscardsEarlierItems();
};

namespace
{
QSharedPointer<Component> uart()
{
    auto component = QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "acme.example", "ip", "uart", "1.0"));
    auto width = parameter("width", "8");
    // A fixed id gives the "default value id" row something to refer to.
    width->setValueId("uuid_width");
    component->getParameters()->append(width);
    component->getPorts()->append(port("clk"));
    component->getPorts()->append(port("data", DirectionTypes::OUT));
    component->getViews()->append(QSharedPointer<View>::create("rtl"));
    return component;
}

// Each item as "column0 | column1 | column2 | column3", children indented by two blanks.
QStringList describeTree(const QTreeWidget& tree)
{
    QStringList rows;
    // The lambda calls itself, so it needs a named std::function type and captures by reference; a
    // plain auto variable could not be used inside its own initializer.
    std::function<void(QTreeWidgetItem*, const QString&)> walk = [&](QTreeWidgetItem* item, const QString& indent) {
        rows.append(indent + QStringList({item->text(0), item->text(1), item->text(2), item->text(3)}).join(" | "));
        for (int i = 0; i < item->childCount(); ++i)
        {
            walk(item->child(i), indent + "  ");
        }
    };
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
    {
        walk(tree.topLevelItem(i), QString());
    }
    return rows;
}
}

void tst_ComponentDiffWidget::rows_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("equal components") << "" << QStringList();
    QTest::newRow("parameters alone") << "parameter value"
                                      << QStringList({"Parameters |  |  | ", "  width | value | 8 | 16"});
    // A changed identity gives no row, so the tree stays as empty as for equal components.
    QTest::newRow("identity alone") << "vlnv" << QStringList();
    QTest::newRow("parameters before ports")
        << "parameter value, port added"
        << QStringList({"Parameters |  |  | ", "  width | value | 8 | 16", "Ports |  |  | ", "  rst |  |  | "});
    QTest::newRow("direction alone") << "direction" << QStringList({"Ports |  |  | ", "  clk | direction | in | out"});
    // Two changed fields of one element move down a level, and the element's own row shows a
    // placeholder with empty values. The detail rows have an empty name: four blanks of indent
    // plus the blank of the separator make the five before the bar.
    QTest::newRow("multiple changes")
        << "parameter value, parameter description, port added"
        << QStringList({"Parameters |  |  | ", "  width | [multiple changes] |  | ",
            "     | description |  | bus width", "     | value | 8 | 16", "Ports |  |  | ", "  rst |  |  | "});
    QTest::newRow("id shown by name") << "default value id"
        << QStringList({"Ports |  |  | ", "  data | default value |  | width"});
    // One rtl view against two gives a view record that is Unchanged. It still opens the Views
    // category but adds no child to it.
    QTest::newRow("unchanged record beside others leaves an empty category")
        << "repeated view, port removed"
        << QStringList({"Ports |  |  | ", "  clk |  |  | ", "Views |  |  | "});
}

void tst_ComponentDiffWidget::rows()
{
    QFETCH(QString, change);
    QFETCH(QStringList, rows);
    const auto reference = uart();
    const auto subject = QSharedPointer<Component>::create(*reference);
    auto width = subject->getParameters()->first();
    // The tests look for parts of the text, so one row can combine edits: "parameter value, port
    // added" sets 16 and appends rst.
    if (change.contains("parameter value")) width->setValue("16");
    if (change.contains("parameter description")) width->setDescription("bus width");
    if (change.contains("vlnv")) subject->setVlnv(VLNV(VLNV::COMPONENT, "acme.example", "ip", "uart", "2.0"));
    if (change.contains("port added")) subject->getPorts()->append(port("rst"));
    if (change.contains("port removed")) subject->getPorts()->removeFirst();
    if (change.contains("direction")) subject->getPorts()->first()->setDirection(DirectionTypes::OUT);
    // Index 1 is the data port. The stored value is the id, while the expected row shows "width".
    if (change.contains("default value id")) subject->getPorts()->at(1)->setDefaultValue("uuid_width");
    if (change.contains("repeated view")) subject->getViews()->append(QSharedPointer<View>::create("rtl"));

    ComponentDiffWidget widget(QSharedPointer<ExpressionFormatter>::create(
        QSharedPointer<ComponentParameterFinder>::create(subject)));
    widget.setComponents(reference, subject);
    QCOMPARE(describeTree(widget), rows);
}

void tst_ComponentDiffWidget::itemLooks()
{
    const auto reference = uart();
    const auto subject = QSharedPointer<Component>::create(*reference);
    // The order matters: once clk is gone, data is the first port, and turning it from out to in
    // makes it the modified one. With rst appended, the category holds one removed, one modified
    // and one added port.
    subject->getPorts()->removeFirst();
    subject->getPorts()->first()->setDirection(DirectionTypes::IN);
    subject->getPorts()->append(port("rst"));

    ComponentDiffWidget widget(QSharedPointer<ExpressionFormatter>::create(
        QSharedPointer<ComponentParameterFinder>::create(subject)));
    QCOMPARE(widget.columnCount(), 4);
    QTreeWidgetItem* header = widget.headerItem();
    QCOMPARE(QStringList({header->text(0), header->text(1), header->text(2), header->text(3)}),
        QStringList({"Name", "Changed element", "Previous value", "Updated value"}));

    widget.setComponents(reference, subject);
    QTreeWidgetItem* ports = widget.topLevelItem(0);
    for (int column = 0; column < 4; ++column)
    {
        QCOMPARE(ports->background(column).color(), QColor(230, 230, 230));
    }
    QCOMPARE(ports->childCount(), 3);
    QVERIFY(!ports->isExpanded());

    // Icons and names run in parallel, in the expected row order: removed and modified ports as
    // they stand in the reference, then added ones.
    const QStringList icons = {":/icons/common/graphics/remove.png", ":/icons/common/graphics/star.png",
        ":/icons/common/graphics/add.png"};
    const QStringList names = {"clk", "data", "rst"};
    for (int i = 0; i < 3; ++i)
    {
        QCOMPARE(ports->child(i)->text(0), names.at(i));
        // QIcon has no equality operator, so both icons are rendered at the same size and compared
        // as images.
        const QImage expected = QIcon(icons.at(i)).pixmap(16, 16).toImage();
        // A resource that failed to load would give a null image, and two null images would
        // compare equal. This check keeps the next one meaningful.
        QVERIFY(!expected.isNull());
        QCOMPARE(ports->child(i)->icon(0).pixmap(16, 16).toImage(), expected);
    }
}

void tst_ComponentDiffWidget::refillDiscardsEarlierItems()
{
    const auto reference = uart();
    const auto subject = QSharedPointer<Component>::create(*reference);
    subject->getPorts()->removeFirst();
    ComponentDiffWidget widget(QSharedPointer<ExpressionFormatter>::create(
        QSharedPointer<ComponentParameterFinder>::create(subject)));
    widget.setComponents(reference, subject);
    // The second fill must leave one Ports category, not two.
    widget.setComponents(reference, subject);
    QCOMPARE(widget.topLevelItemCount(), 1);
    // The same component on both sides has no differences, so this fill must also clear the rows
    // of the last one.
    widget.setComponents(reference, reference);
    QCOMPARE(widget.topLevelItemCount(), 0);
}

// Widgets need a QApplication, which this macro creates before the tests run.
QTEST_MAIN(tst_ComponentDiffWidget)
#include "tst_ComponentDiffWidget.moc"
