/*
 * Tests the COM property table apart from its tab: how ComPropertyModel colours, fills, edits and
 * copies its rows, and which combo boxes ComPropertyDelegate offers for two of the columns. Each
 * test builds its own model on the stack, so no state passes from one to the next and their order
 * does not matter. The editor test joins the two classes, taking a value from the model into a
 * combo box and back.
 */
#include "support/WidgetTexts.h"

#include <definitioneditors/ComPropertyDelegate.h>
#include <definitioneditors/ComPropertyModel.h>

#include <common/UiColors.h>
#include <docmodel/designconfiguration/ComProperty.h>

#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QtTest>

// The COM property table: default values judged by their type, the mandatory columns, edits
// and the editors of the cells.
class tst_ComPropertyModel : public QObject
{
    Q_OBJECT

private slots:
    void defaultValueColour_data();
    void defaultValueColour();
    void newRowShowsDefaults();
    void edits_data();
    void edits();
    void copiesAreDeep();
    void editors_data();
    void editors();
};

void tst_ComPropertyModel::defaultValueColour_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("fits");

    QTest::newRow("integer 12") << "integer" << "12" << true;
    QTest::newRow("negative integer") << "integer" << "-3" << true;
    QTest::newRow("integer abc") << "integer" << "abc" << false;
    QTest::newRow("hexadecimal is no base-10 integer") << "integer" << "0x1F" << false;
    // An empty text is no integer and so is marked as an error, while the last row shows that an
    // empty value fits a type the model does not know.
    QTest::newRow("empty integer") << "integer" << "" << false;
    QTest::newRow("address") << "ip_address" << "192.168.0.1" << true;
    QTest::newRow("lowest address") << "ip_address" << "0.0.0.0" << true;
    QTest::newRow("255 is the largest part") << "ip_address" << "255.255.255.255" << true;
    QTest::newRow("256 is too large") << "ip_address" << "256.1.1.1" << false;
    QTest::newRow("three parts") << "ip_address" << "1.2.3" << false;
    QTest::newRow("five parts") << "ip_address" << "1.2.3.4.5" << false;
    // Guards the separators: if a dot in the pattern matched any character, the "a" would pass as
    // one, and the text would read as the four parts 1, 2, 3 and 4.
    QTest::newRow("a dot is no wildcard") << "ip_address" << "1a2.3.4" << false;
    QTest::newRow("string takes anything") << "string" << "0x1F" << true;
    QTest::newRow("unknown type takes anything") << "handle" << "" << true;
}

void tst_ComPropertyModel::defaultValueColour()
{
    QFETCH(QString, type);
    QFETCH(QString, value);
    QFETCH(bool, fits);

    auto property = QSharedPointer<ComProperty>::create();
    property->setType(type);
    property->setDefaultValue(value);
    ComPropertyModel model;
    model.setProperties(QSharedPointer<QList<QSharedPointer<ComProperty>>>::create(QList<QSharedPointer<ComProperty>>{property}));

    // The rule and the colour are checked on the same value, so the table cannot mark a value
    // differently from what fitsType() says.
    QCOMPARE(ComPropertyModel::fitsType(value, type), fits);
    QCOMPARE(model.index(0, ComPropertyModel::DEFAULT_VALUE).data(Qt::ForegroundRole).value<QColor>(),
        fits ? UiColors::REGULAR_TEXT : UiColors::ERROR_TEXT);
    // The error colour belongs to the default value's cell; the type beside it stays regular even
    // when the two do not match.
    QCOMPARE(model.index(0, ComPropertyModel::TYPE).data(Qt::ForegroundRole).value<QColor>(), UiColors::REGULAR_TEXT);
}

void tst_ComPropertyModel::newRowShowsDefaults()
{
    ComPropertyModel model;
    QSignalSpy changed(&model, &ComPropertyModel::contentChanged);
    model.onAddItem(QModelIndex());
    QCOMPARE(changed.count(), 1);
    QStringList shown;
    for (int column = 0; column < model.columnCount(); ++column)
    {
        shown.append(model.index(0, column).data().toString());
    }
    // A new property is required and of type string from the start, so the name is the one
    // mandatory column still empty.
    QCOMPARE(shown, QStringList({"", "true", "string", "", ""}));
    for (int column = 0; column < model.columnCount(); ++column)
    {
        // Columns 0 to 2 (name, required, type) are mandatory and tinted; default value and
        // description stay white.
        QCOMPARE(model.index(0, column).data(Qt::BackgroundRole).value<QColor>(),
            column <= 2 ? QColor("LemonChiffon") : QColor(Qt::white));
    }
    QCOMPARE(model.headerData(3, Qt::Horizontal).toString(), QStringLiteral("Default Value"));
}

void tst_ComPropertyModel::edits_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    QTest::newRow("name") << 0 << "node_id" << "node_id";
    QTest::newRow("required false") << 1 << "false" << "false";
    QTest::newRow("required true") << 1 << "true" << "true";
    QTest::newRow("type") << 2 << "integer" << "integer";
    QTest::newRow("default value") << 3 << "12" << "12";
    QTest::newRow("description") << 4 << "the node" << "the node";
}

void tst_ComPropertyModel::edits()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    ComPropertyModel model;
    // Two rows are added and the second is edited, so a model that always wrote to the first row
    // would be caught.
    model.onAdd();
    model.onAdd();
    const QModelIndex cell = model.index(1, column);
    // The first call passes the display role, which must be refused; the second uses setData()'s
    // default, the edit role.
    QVERIFY(!model.setData(cell, text, Qt::DisplayRole));
    QVERIFY(model.setData(cell, text));
    QTEST(cell.data().toString(), "shown");
    if (column == 1)
    {
        // The cell shows text, but the property stores a bool, so the stored value is checked as
        // well.
        QCOMPARE(model.getProperties().at(1)->isRequired(), text == "true");
    }
    // With two rows, row 2 lies past the end; its index is invalid and must be refused.
    QVERIFY(!model.setData(model.index(2, column), text));
}

void tst_ComPropertyModel::copiesAreDeep()
{
    auto properties = QSharedPointer<QList<QSharedPointer<ComProperty>>>::create();
    properties->append(QSharedPointer<ComProperty>::create());
    ComPropertyModel model;
    model.setProperties(properties);
    model.setData(model.index(0, 0), "renamed");
    // The model edits its own copies, so the caller's property keeps its empty name until the
    // changes are fetched with getProperties().
    QVERIFY(properties->first()->name().isEmpty());
    QCOMPARE(model.getProperties().first()->name(), QStringLiteral("renamed"));
}

void tst_ComPropertyModel::editors_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<bool>("editable");

    QTest::newRow("required") << 1 << QStringList{"false", "true"} << false;
    QTest::newRow("type") << 2 << QStringList{"integer", "ip_address", "string"} << true;
}

void tst_ComPropertyModel::editors()
{
    QFETCH(int, column);
    QFETCH(bool, editable);
    ComPropertyModel model;
    model.onAdd();
    ComPropertyDelegate delegate;
    QWidget parent;
    // The editor also has a parent widget. The scoped pointer is declared after the parent and so
    // deletes the editor first, which takes it off the parent's list of children and avoids a
    // second deletion.
    QScopedPointer<QWidget> editor(delegate.createEditor(&parent, QStyleOptionViewItem(), model.index(0, column)));
    auto* combo = qobject_cast<QComboBox*>(editor.data());
    QVERIFY(combo);
    QTEST(itemTexts(*combo), "items");
    QCOMPARE(combo->isEditable(), editable);

    delegate.setEditorData(combo, model.index(0, column));
    QCOMPARE(combo->currentText(), model.index(0, column).data().toString());
    // Item 0 differs from a new row's value in both cases, "false" against "true" and "integer"
    // against "string", so the last check passes only if setModelData() really writes.
    combo->setCurrentIndex(0);
    delegate.setModelData(combo, &model, model.index(0, column));
    QCOMPARE(model.index(0, column).data().toString(), combo->itemText(0));
}

QTEST_MAIN(tst_ComPropertyModel)
#include "tst_ComPropertyModel.moc"
