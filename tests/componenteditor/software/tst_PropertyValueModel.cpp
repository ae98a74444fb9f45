/*
 * Exercises the table model for named property values, the delegate that edits its name cells and
 * the editor widget built on them. Two text parsers turn short strings into allowed properties and
 * stored values, which are fed to the object under test before its rows, flags and colours are
 * read back through the item model interface. Where signals are counted, the place at which the
 * spy is created matters: one made before the setters proves them silent, one made after them
 * counts just the later edits.
 */
#include <componenteditor/software/PropertyValueDelegate.h>
#include <componenteditor/software/PropertyValueEditor.h>
#include <componenteditor/software/PropertyValueModel.h>
#include <docmodel/designconfiguration/ComProperty.h>

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QFont>
#include <QSignalSpy>
#include <QtTest>

namespace
{
// "name:required:type:default" entries joined by ";".
QList<QSharedPointer<ComProperty>> allowed(const QString& text)
{
    QList<QSharedPointer<ComProperty>> properties;
    for (const QString& entry : text.split(QLatin1Char(';'), Qt::SkipEmptyParts))
    {
        // Empty parts are kept here, so "port:1:integer:" still gives four fields with an empty
        // default. An entry with fewer than three colons would make the at() calls below run out
        // of range.
        const QStringList fields = entry.split(QLatin1Char(':'));
        auto property = QSharedPointer<ComProperty>::create();
        property->setName(fields.at(0));
        // Any text other than "1" means optional.
        property->setRequired(fields.at(1) == QLatin1String("1"));
        property->setType(fields.at(2));
        property->setDefaultValue(fields.at(3));
        properties.append(property);
    }
    return properties;
}

// "name=value" entries joined by ";".
QMap<QString, QString> values(const QString& text)
{
    // The map sorts by name, so the order in the text is lost: "port=80;extra=1" yields extra
    // first, and the expected rows follow that order.
    QMap<QString, QString> map;
    for (const QString& entry : text.split(QLatin1Char(';'), Qt::SkipEmptyParts))
    {
        // The value is all that follows the first "=", so it may itself contain "=", and "n="
        // stores an empty value.
        map.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    }
    return map;
}

// A cell that gives no foreground colour converts to an invalid QColor, which differs from red, so
// it counts as not red.
bool isRed(const QModelIndex& index)
{
    return index.data(Qt::ForegroundRole).value<QColor>() == QColor(Qt::red);
}
}

class tst_PropertyValueModel : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the slot with the _data suffix first and then runs its namesake once for each
    // row it added.
    void showsRowsAgainstAllowedProperties_data();
    void showsRowsAgainstAllowedProperties();
    void addsAtMostOneBlankRow();
    void keepsRequiredRows();
    void laterEqualNameWins();
    void nameEditorOffersOptionalNames();
    void editorForwardsChanges();
};

void tst_PropertyValueModel::showsRowsAgainstAllowedProperties_data()
{
    QTest::addColumn<QString>("values");
    QTest::addColumn<QString>("allowed");
    // Each row "name|value|marks": B bold, L name locked, N name red, V value red.
    QTest::addColumn<QStringList>("rows");

    // With nothing stored, both required properties appear. The empty default of port is no
    // integer, hence the V on top of B and L.
    QTest::newRow("required added with defaults") << "" << "mode:1:string:fast;port:1:integer:"
        << QStringList{"mode|fast|BL", "port||BLV"};
    // The name extra is not in the allowed list, so it turns red while its value is left unmarked.
    // The missing required mode comes after the stored rows.
    QTest::newRow("stored values kept, unknown name red") << "port=80;extra=1" << "mode:1:string:fast;port:1:integer:"
        << QStringList{"extra|1|N", "port|80|BL", "mode|fast|BL"};
    QTest::newRow("negative integer") << "n=-3" << "n:0:integer:" << QStringList{"n|-3|"};
    QTest::newRow("integer with a letter") << "n=1a" << "n:0:integer:" << QStringList{"n|1a|V"};
    QTest::newRow("empty integer") << "n=" << "n:0:integer:" << QStringList{"n||V"};
    // 4294967296 is 2 to the power 32 and consists of digits alone, so a check of the characters
    // without a range check would let it through.
    QTest::newRow("integer past 32 bits") << "n=4294967296" << "n:0:integer:" << QStringList{"n|4294967296|V"};
    QTest::newRow("address part above 255") << "ip=192.168.0.256" << "ip:0:ip_address:"
        << QStringList{"ip|192.168.0.256|V"};
    QTest::newRow("address of four parts") << "ip=10.0.0.255" << "ip:0:ip_address:" << QStringList{"ip|10.0.0.255|"};
    QTest::newRow("address of three parts") << "ip=10.0.1" << "ip:0:ip_address:" << QStringList{"ip|10.0.1|V"};
    QTest::newRow("other types take anything") << "s=" << "s:0:string:" << QStringList{"s||"};
    // The string entry comes first and accepts "x"; had the later integer entry been used, the
    // value would be marked V.
    QTest::newRow("first allowed of a name decides") << "n=x" << "n:0:string:;n:0:integer:"
        << QStringList{"n|x|"};
}

void tst_PropertyValueModel::showsRowsAgainstAllowedProperties()
{
    QFETCH(QString, values);
    QFETCH(QString, allowed);
    QFETCH(QStringList, rows);

    PropertyValueModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy changes(&model, &PropertyValueModel::contentChanged);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    // The fetched strings hide the helper functions of the same names, so the leading "::" is
    // needed to reach the helpers.
    model.setPropertyValues(::values(values));
    model.setAllowedProperties(::allowed(allowed));

    // One reset for each setter. The required rows added by the second setter must not be reported
    // as an edit by the user.
    QCOMPARE(resets.count(), 2);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(model.rowCount(), rows.size());
    for (int row = 0; row < rows.size(); ++row)
    {
        // Empty parts are kept, so "s||" still splits into three fields and at(2) is an empty set
        // of marks.
        const QStringList expected = rows.at(row).split(QLatin1Char('|'));
        const QModelIndex name = model.index(row, PropertyValueModel::NAME);
        const QModelIndex value = model.index(row, PropertyValueModel::VALUE);
        const QString marks = expected.at(2);
        QCOMPARE(name.data().toString(), expected.at(0));
        QCOMPARE(value.data().toString(), expected.at(1));
        QCOMPARE(name.data(Qt::FontRole).value<QFont>().bold(), marks.contains(QLatin1Char('B')));
        QCOMPARE(!(name.flags() & Qt::ItemIsEditable), marks.contains(QLatin1Char('L')));
        QCOMPARE(isRed(name), marks.contains(QLatin1Char('N')));
        QCOMPARE(isRed(value), marks.contains(QLatin1Char('V')));
        // Locking concerns the name alone: the value of a required row can still be edited.
        QVERIFY(value.flags() & Qt::ItemIsEditable);
    }
}

void tst_PropertyValueModel::addsAtMostOneBlankRow()
{
    PropertyValueModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setAllowedProperties(allowed("speed:0:integer:1"));
    QSignalSpy changes(&model, &PropertyValueModel::contentChanged);

    // The first call adds a nameless row. The second finds it still nameless and adds nothing, so
    // there is one row and one signal.
    model.onAddItem(QModelIndex());
    model.onAddItem(QModelIndex());
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(changes.count(), 1);

    QVERIFY(model.setData(model.index(0, 0), QStringLiteral("speed")));
    // Once the blank row is named, another may be added. It goes in at the given index, pushing
    // "speed" down to row 1.
    model.onAddItem(model.index(0, 0));
    QCOMPARE(model.rowCount(), 2);
    QVERIFY(model.index(0, 0).data().toString().isEmpty());
}

void tst_PropertyValueModel::keepsRequiredRows()
{
    PropertyValueModel model;
    model.setPropertyValues(values("speed=2"));
    model.setAllowedProperties(allowed("mode:1:string:fast;speed:0:integer:1"));
    QSignalSpy changes(&model, &PropertyValueModel::contentChanged);

    // Row 0 is the stored speed and row 1 is mode, added because it is required. Removing row 1 is
    // refused without a signal.
    model.onRemoveItem(model.index(1, 0));
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(changes.count(), 0);

    model.onRemoveItem(model.index(0, 0));
    QCOMPARE(model.getPropertyValues(), values("mode=fast"));
    QCOMPARE(changes.count(), 1);

    // A new list that does not allow a row leaves it in place.
    model.setAllowedProperties(allowed("other:0:string:"));
    QCOMPARE(model.rowCount(), 1);
    // The property other is optional, so it brings no row of its own, and mode is now an unknown
    // name.
    QVERIFY(isRed(model.index(0, 0)));
}

void tst_PropertyValueModel::laterEqualNameWins()
{
    PropertyValueModel model;
    model.setPropertyValues(values("a=1;b=2"));
    // Renaming b leaves two rows called a, with values 1 and 2. Collecting them into a map lets
    // the lower row replace the upper one.
    QVERIFY(model.setData(model.index(1, 0), QStringLiteral("a")));
    QCOMPARE(model.getPropertyValues(), values("a=2"));
}

void tst_PropertyValueModel::nameEditorOffersOptionalNames()
{
    PropertyValueModel model;
    PropertyValueDelegate delegate;
    const auto properties = allowed("mode:1:string:;speed:0:integer:;size:0:integer:");
    model.setPropertyValues(values("ghost=1;speed=3"));
    model.setAllowedProperties(properties);
    delegate.setAllowedProperties(properties);

    QWidget parent;
    // The editor is declared after its parent widget, so the scoped pointer deletes it first and
    // the parent does not delete it again.
    QScopedPointer<QWidget> editor(delegate.createEditor(&parent, QStyleOptionViewItem(), model.index(0, 0)));
    auto* combo = qobject_cast<QComboBox*>(editor.data());
    QVERIFY(combo);
    // The required mode is left out, while speed is offered although row 1 already uses it.
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(0), QStringLiteral("speed"));
    QCOMPARE(combo->itemText(1), QStringLiteral("size"));

    delegate.setEditorData(combo, model.index(1, 0));
    QCOMPARE(combo->currentText(), QStringLiteral("speed"));
    // Row 0 is ghost, which is not among the choices, so nothing is selected. Writing that state
    // back clears the name.
    delegate.setEditorData(combo, model.index(0, 0));
    QCOMPARE(combo->currentIndex(), -1);
    delegate.setModelData(combo, &model, model.index(0, 0));
    QVERIFY(model.index(0, 0).data().toString().isEmpty());
}

void tst_PropertyValueModel::editorForwardsChanges()
{
    PropertyValueEditor editor;
    QCOMPARE(editor.title(), QStringLiteral("Property values"));
    QSignalSpy changes(&editor, &PropertyValueEditor::contentChanged);
    // Both setters run with the spy already attached, and the required c with its default 3 must
    // still appear among the values.
    editor.setData(values("b=2;a=1"));
    editor.setAllowedProperties(allowed("c:1:string:3"));
    QCOMPARE(changes.count(), 0);
    QCOMPARE(editor.getPropertyValues(), values("a=1;b=2;c=3"));
}

QTEST_MAIN(tst_PropertyValueModel)
#include "tst_PropertyValueModel.moc"
