/*
 * Drives the function list model without a view and checks its rows, its change signals and its
 * independence from the documents it reads and writes. One helper builds a definition from a list
 * of names and the other reads the model back into such a list, so the cases compare plain string
 * lists. The _data slots feed the test of the same name, where a row of -1 stands for an invalid
 * index. The moc include at the end is needed because the Q_OBJECT class is declared in a source
 * file.
 */
#include <definitioneditors/ApiFunctionModel.h>

#include <docmodel/designconfiguration/ApiDefinition.h>
#include <docmodel/designconfiguration/ApiFunction.h>

#include <QSignalSpy>
#include <QtTest>

namespace
{
QSharedPointer<ApiDefinition> definitionWith(const QStringList& names)
{
    auto api = QSharedPointer<ApiDefinition>::create();
    for (const QString& name : names)
    {
        auto function = QSharedPointer<ApiFunction>::create();
        function->setName(name);
        api->getFunctions()->append(function);
    }
    return api;
}

// Counts with functionCount(), not rowCount(): the hint of an empty list is a row too, but
// functionAt() gives null for it.
QStringList names(const ApiFunctionModel& model)
{
    QStringList shown;
    for (int row = 0; row < model.functionCount(); ++row)
    {
        shown.append(model.functionAt(model.index(row))->name());
    }
    return shown;
}
}

// The function list: its placeholder row, insertions, swaps and the deep copies it works on.
class tst_ApiFunctionModel : public QObject
{
    Q_OBJECT

private slots:
    void placeholderBecomesTheFirstFunction();
    void addItem_data();
    void addItem();
    void moveItem_data();
    void moveItem();
    void removeLastShowsThePlaceholder();
    void copiesAreDeep();
};

void tst_ApiFunctionModel::placeholderBecomesTheFirstFunction()
{
    ApiFunctionModel model;
    model.readFunctions(definitionWith({}));
    QCOMPARE(model.rowCount(), 1);
    const QModelIndex placeholder = model.index(0);
    QCOMPARE(placeholder.data().toString(), QStringLiteral("Double click to add new item."));
    QCOMPARE(placeholder.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::lightGray));
    QVERIFY(!model.functionAt(placeholder));

    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(&model, &ApiFunctionModel::contentChanged);
    // A write under a role other than the edit role is refused and must not create a function.
    QVERIFY(!model.setData(placeholder, "ignored", Qt::DisplayRole));
    QCOMPARE(model.functionCount(), 0);
    QVERIFY(model.setData(placeholder, "open_port"));
    QCOMPARE(model.rowCount(), 1);
    // The hint row itself turns into the function, so the row count stays 1 and no insertion may
    // be announced.
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(names(model), QStringList{"open_port"});
    QCOMPARE(model.functionAt(placeholder)->getReturnValueType(), QStringLiteral("void"));
}

void tst_ApiFunctionModel::addItem_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("after");

    QTest::newRow("below the rows appends") << QStringList{"a", "b"} << -1 << QStringList{"a", "b", "function"};
    QTest::newRow("on a row inserts before it") << QStringList{"a", "b"} << 1 << QStringList{"a", "function", "b"};
    QTest::newRow("empty list") << QStringList() << -1 << QStringList{"function"};
    // The hint makes row 0 exist although the list is empty; adding there must leave the function
    // alone, not the function plus the hint.
    QTest::newRow("on the placeholder") << QStringList() << 0 << QStringList{"function"};
}

void tst_ApiFunctionModel::addItem()
{
    QFETCH(QStringList, before);
    QFETCH(int, row);
    ApiFunctionModel model;
    model.readFunctions(definitionWith(before));
    QSignalSpy changed(&model, &ApiFunctionModel::contentChanged);
    model.addItem(row < 0 ? QModelIndex() : model.index(row));
    QTEST(names(model), "after");
    QCOMPARE(model.rowCount(), names(model).size());
    QCOMPARE(changed.count(), 1);
}

void tst_ApiFunctionModel::moveItem_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QStringList>("after");

    // A swap exchanges the two ends and leaves b in place; a move would give b, c, a.
    QTest::newRow("onto another row swaps") << 0 << 2 << QStringList{"c", "b", "a"};
    QTest::newRow("below the rows sends to the end") << 0 << -1 << QStringList{"b", "c", "a"};
    QTest::newRow("onto itself") << 1 << 1 << QStringList{"a", "b", "c"};
    QTest::newRow("from nowhere") << -1 << 1 << QStringList{"a", "b", "c"};
}

void tst_ApiFunctionModel::moveItem()
{
    QFETCH(int, from);
    QFETCH(int, to);
    ApiFunctionModel model;
    model.readFunctions(definitionWith({"a", "b", "c"}));
    model.moveItem(from < 0 ? QModelIndex() : model.index(from), to < 0 ? QModelIndex() : model.index(to));
    QTEST(names(model), "after");
}

void tst_ApiFunctionModel::removeLastShowsThePlaceholder()
{
    ApiFunctionModel model;
    model.readFunctions(definitionWith({"a", "b"}));
    model.remove(model.index(0));
    QCOMPARE(names(model), QStringList{"b"});
    model.remove(model.index(0));
    QCOMPARE(model.functionCount(), 0);
    QCOMPARE(model.rowCount(), 1);
    // No function stands behind the hint row, so removing it does nothing and the row stays.
    model.remove(model.index(0));
    QCOMPARE(model.rowCount(), 1);
}

void tst_ApiFunctionModel::copiesAreDeep()
{
    const auto source = definitionWith({"a"});
    ApiFunctionModel model;
    model.readFunctions(source);
    model.setData(model.index(0), "renamed");
    QCOMPARE(source->getFunctions()->first()->name(), QStringLiteral("a"));

    auto target = definitionWith({"old", "older"});
    model.writeFunctions(target);
    // Writing replaces the target's list: old and older give way to the model's single function.
    QCOMPARE(target->getFunctions()->size(), 1);
    QCOMPARE(target->getFunctions()->first()->name(), QStringLiteral("renamed"));
    // This second edit tells a copy from a shared object: were the function shared, the target
    // would now read "again".
    model.setData(model.index(0), "again");
    QCOMPARE(target->getFunctions()->first()->name(), QStringLiteral("renamed"));
}

QTEST_MAIN(tst_ApiFunctionModel)
#include "tst_ApiFunctionModel.moc"
