/*
 * Checks when a cached verdict about an item model is asked for again. Each case wraps a model in
 * a CachedValidity, hands value() a validator and counts how often that validator really runs. The
 * model is then changed, left alone or absent, and the count and the returned answer show whether
 * the cache was used. ValidityGeneration is compared directly in one case, as the mark that tells
 * one model from another.
 */
#include <componenteditor/memoryMaps/CachedValidity.h>
#include <componenteditor/memoryMaps/ValidityGeneration.h>

#include <QStandardItemModel>
#include <QStringListModel>
#include <QtTest>

#include <functional>

namespace
{
// A model of three rows, the last with a child.
void fill(QStandardItemModel& model)
{
    for (const char* name : {"a", "b", "c"})
    {
        model.appendRow(new QStandardItem(name));
    }
    // The child gives the model a second level, so that an insertion below a row can be tried as
    // well as one at the top.
    model.item(2)->appendRow(new QStandardItem("c1"));
}

// A validator that counts its runs and gives the answer it is set to.
struct CountingValidator
{
    int runs = 0;
    bool answer = true;

    std::function<bool()> function()
    {
        // The function holds a pointer to this object, so the validator must outlive it and must
        // not be moved meanwhile.
        return [this]() {
            ++runs;
            return answer;
        };
    }
};
}

using ModelChange = std::function<void(QStandardItemModel&)>;
// Needed for the test data: a column's values travel as QVariant, which takes a std::function only
// once it is a declared metatype.
Q_DECLARE_METATYPE(ModelChange)

class tst_CachedValidity : public QObject
{
    Q_OBJECT

private slots:
    void validatorRunsAgainOnlyAfterAModelChange_data();
    void validatorRunsAgainOnlyAfterAModelChange();
    void movedRowCountsAsAChange();
    void withoutAModelEveryRequestAsks();
    void forgottenAnswerIsAskedAgain();
    void eachModelCountsItsOwnChanges();
};

void tst_CachedValidity::validatorRunsAgainOnlyAfterAModelChange_data()
{
    QTest::addColumn<ModelChange>("change");
    QTest::newRow("data changed") << ModelChange([](QStandardItemModel& m) { m.item(0)->setText("renamed"); });
    QTest::newRow("row inserted") << ModelChange([](QStandardItemModel& m) { m.appendRow(new QStandardItem("d")); });
    QTest::newRow("child inserted") << ModelChange(
        [](QStandardItemModel& m) { m.item(2)->appendRow(new QStandardItem("c2")); });
    QTest::newRow("row removed") << ModelChange([](QStandardItemModel& m) { m.removeRow(1); });
    QTest::newRow("reset") << ModelChange([](QStandardItemModel& m) { m.clear(); });
    QTest::newRow("sorted") << ModelChange([](QStandardItemModel& m) { m.sort(0, Qt::DescendingOrder); });
}

void tst_CachedValidity::validatorRunsAgainOnlyAfterAModelChange()
{
    QFETCH(ModelChange, change);
    QStandardItemModel model;
    fill(model);
    CachedValidity validity(&model);
    CountingValidator validator;
    const auto validate = validator.function();

    QVERIFY(validity.value(validate));
    // The answer flips without a change of the model, so the old true must come back and the count
    // stay at 1.
    validator.answer = false;
    QVERIFY(validity.value(validate));
    QCOMPARE(validator.runs, 1);

    change(model);
    QVERIFY(!validity.value(validate));
    // A false answer is kept as well: the second request after the change leaves the count at 2,
    // not 3.
    QVERIFY(!validity.value(validate));
    QCOMPARE(validator.runs, 2);
}

void tst_CachedValidity::movedRowCountsAsAChange()
{
    // Moving needs a model that implements it, which QStandardItemModel does not. Destination 3 is
    // past the last row: a, b, c becomes b, c, a.
    QStringListModel model({"a", "b", "c"});
    CachedValidity validity(&model);
    CountingValidator validator;
    validity.value(validator.function());
    QVERIFY(model.moveRow(QModelIndex(), 0, QModelIndex(), 3));
    validity.value(validator.function());
    QCOMPARE(validator.runs, 2);
}

void tst_CachedValidity::withoutAModelEveryRequestAsks()
{
    CachedValidity validity(nullptr);
    int runs = 0;
    // Odd runs give true and even ones false, so an answer kept from the first run would show as a
    // second true.
    const auto validate = [&runs]() { return ++runs % 2 == 1; };
    QVERIFY(validity.value(validate));
    QVERIFY(!validity.value(validate));
    QCOMPARE(runs, 2);
}

void tst_CachedValidity::forgottenAnswerIsAskedAgain()
{
    QStandardItemModel model;
    CachedValidity validity(&model);
    bool answer = true;
    QVERIFY(validity.value([&answer]() { return answer; }));
    answer = false;
    // The model stays as it was, so forget() alone must cause the next run.
    validity.forget();
    QVERIFY(!validity.value([&answer]() { return answer; }));
}

void tst_CachedValidity::eachModelCountsItsOwnChanges()
{
    QStandardItemModel first;
    QStandardItemModel second;
    fill(first);
    fill(second);
    QCOMPARE(ValidityGeneration::of(&first), ValidityGeneration::of(&first));
    // Both models were filled alike, and still their generations must differ.
    QVERIFY(ValidityGeneration::of(&first) != ValidityGeneration::of(&second));

    CachedValidity onFirst(&first);
    CachedValidity onSecond(&second);
    CountingValidator validator;
    const auto validate = validator.function();
    onFirst.value(validate);
    onSecond.value(validate);
    second.item(0)->setText("renamed");
    onFirst.value(validate);
    // One run for each model so far; the rename in the second leaves the first one's answer valid.
    QCOMPARE(validator.runs, 2);
    onSecond.value(validate);
    QCOMPARE(validator.runs, 3);
}

QTEST_MAIN(tst_CachedValidity)
#include "tst_CachedValidity.moc"
