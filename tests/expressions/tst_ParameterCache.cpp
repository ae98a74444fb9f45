/*
 * Pins down when a parameter cache rebuilds its lookup and when it keeps its old content. Several
 * tests change a fixture component directly, fire one signal from a small table model and then
 * look up IDs to see whether the change came through. The table holds no parameters: the component
 * is their source, and the table just tells the cache that something happened. A
 * ComponentParameterFinder on the same component is the yardstick for the content, and the last
 * test runs a parser on top of the cache.
 */
#include "ComponentFixture.h"

#include <expressions/IPXactSystemVerilogParser.h>
#include <expressions/ParameterCache.h>

#include <QAbstractListModel>
#include <QtTest>

namespace
{
// A table of parameters reduced to the signals that a parameter table model sends.
class ParameterTable : public QAbstractListModel
{
public:
    int rowCount(const QModelIndex& = QModelIndex()) const override { return rows_; }
    QVariant data(const QModelIndex&, int) const override { return QVariant(); }

    void insertRow()
    {
        // The begin call has to come while rowCount() still gives the old count. With one row it
        // announces row 1 as the new one, and only then does the count become 2.
        beginInsertRows(QModelIndex(), rows_, rows_);
        ++rows_;
        endInsertRows();
    }
    void removeRow()
    {
        // Takes out row 0, so a row must exist; the starting count of 1 allows one removal without
        // an insertion before it.
        beginRemoveRows(QModelIndex(), 0, 0);
        --rows_;
        endRemoveRows();
    }
    void reset()
    {
        beginResetModel();
        endResetModel();
    }
    void editValue() { emit dataChanged(index(0), index(0)); }

    // receivers() is protected in QObject, so the count is taken inside the model. It counts
    // connections, so a slot connected twice would give 2.
    int insertListeners() const { return receivers(SIGNAL(rowsInserted(QModelIndex, int, int))); }

private:
    int rows_ = 1;
};
}

class tst_ParameterCache : public QObject
{
    Q_OBJECT

private slots:
    void holdsTheFirstParameterOfEachId();
    void withoutComponentIsEmpty();
    void rebuildsOnRowAndResetSignals_data();
    void rebuildsOnRowAndResetSignals();
    void seesEditsWithoutRebuilding();
    void connectsEachModelOnce();
    void survivesADeletedModel();
    void rebuildsOnComponentSetThroughTheBase();
    void activeViewTakesEffectOnReset();
    void parserEvaluatesThroughTheCache();
};

void tst_ParameterCache::holdsTheFirstParameterOfEachId()
{
    const QSharedPointer<Component> component = ComponentFixture::component();
    ParameterCache cache(component);
    ComponentParameterFinder search(component);

    // The plain search may list an ID more than once, while the cache keeps one entry for it. Both
    // lists are sorted because the order of the IDs is not part of the check.
    QStringList unique = search.getAllParameterIds();
    unique.removeDuplicates();
    QStringList cached = cache.getAllParameterIds();
    cached.sort();
    unique.sort();
    QCOMPARE(cached, unique);
    QCOMPARE(cache.getNumberOfParameters(), unique.size());
    for (const QString& id : unique)
    {
        QCOMPARE(cache.getParameterWithID(id), search.getParameterWithID(id));
    }
    QCOMPARE(cache.nameForId("uuid_shared"), QString("SHARED"));
    QVERIFY(cache.getParameterWithID("uuid_missing").isNull());
    QVERIFY(!cache.hasId("uuid_missing"));
    QVERIFY(cache.valueForId("uuid_missing").isEmpty());
}

void tst_ParameterCache::withoutComponentIsEmpty()
{
    // With round brackets this line would declare a function instead of a cache; the braces
    // prevent that.
    ParameterCache cache{QSharedPointer<Component>()};
    cache.resetCache();

    QVERIFY(cache.getAllParameterIds().isEmpty());
    QCOMPARE(cache.getNumberOfParameters(), 0);
    QVERIFY(cache.getParameterWithID("uuid_component").isNull());
}

void tst_ParameterCache::rebuildsOnRowAndResetSignals_data()
{
    QTest::addColumn<QString>("change");

    QTest::newRow("row inserted") << "insert";
    QTest::newRow("row removed") << "remove";
    QTest::newRow("model reset") << "reset";
}

void tst_ParameterCache::rebuildsOnRowAndResetSignals()
{
    QFETCH(QString, change);
    const QSharedPointer<Component> component = ComponentFixture::component();
    ParameterCache cache(component);
    ParameterTable table;
    cache.registerParameterModel(&table);

    // Neither change sends a signal, so the cache still answers from its old content. Adding one
    // parameter and removing another shows that a rebuild also drops entries.
    component->getParameters()->append(ComponentFixture::parameter("ADDED"));
    component->getParameters()->removeFirst();
    QVERIFY(!cache.hasId("uuid_added"));

    if (change == "insert")
    {
        table.insertRow();
    }
    else if (change == "remove")
    {
        table.removeRow();
    }
    else
    {
        table.reset();
    }

    QVERIFY(cache.hasId("uuid_added"));
    QVERIFY(!cache.hasId("uuid_component"));
}

void tst_ParameterCache::seesEditsWithoutRebuilding()
{
    const QSharedPointer<Component> component = ComponentFixture::component();
    ParameterCache cache(component);
    ParameterTable table;
    cache.registerParameterModel(&table);

    component->getParameters()->first()->setValue("42");
    component->getParameters()->first()->setName("RENAMED");
    // The probe for a rebuild: the new value and name must show through the entry already held,
    // while this addition must stay unseen after dataChanged.
    component->getParameters()->append(ComponentFixture::parameter("ADDED"));
    table.editValue();

    QCOMPARE(cache.valueForId("uuid_component"), QString("42"));
    QCOMPARE(cache.nameForId("uuid_component"), QString("RENAMED"));
    QVERIFY(!cache.hasId("uuid_added"));
}

void tst_ParameterCache::connectsEachModelOnce()
{
    ParameterCache cache(ComponentFixture::component());
    ParameterTable table;

    cache.registerParameterModel(&table);
    cache.registerParameterModel(&table);
    cache.registerParameterModel(nullptr);

    QCOMPARE(table.insertListeners(), 1);
}

void tst_ParameterCache::survivesADeletedModel()
{
    const QSharedPointer<Component> component = ComponentFixture::component();
    ParameterCache cache(component);
    {
        ParameterTable table;
        cache.registerParameterModel(&table);
    }
    component->getParameters()->append(ComponentFixture::parameter("ADDED"));
    // This table may land at the address of the destroyed one, so a cache that still remembered
    // that address could take it for already connected and miss its signals.
    ParameterTable next;
    cache.registerParameterModel(&next);
    next.insertRow();

    QVERIFY(cache.hasId("uuid_added"));
}

void tst_ParameterCache::rebuildsOnComponentSetThroughTheBase()
{
    ParameterCache cache{QSharedPointer<Component>()};
    // Calling through the base type proves that the cache's own handling runs even when the caller
    // knows just the finder.
    ComponentParameterFinder& finder = cache;

    finder.setComponent(ComponentFixture::component());
    QVERIFY(cache.hasId("uuid_component"));

    finder.setComponent(QSharedPointer<Component>());
    QVERIFY(!cache.hasId("uuid_component"));
    QCOMPARE(cache.getNumberOfParameters(), 0);
}

void tst_ParameterCache::activeViewTakesEffectOnReset()
{
    ParameterCache cache(ComponentFixture::component());

    // Choosing a view does not rebuild by itself: the parameter of the other instance stays until
    // resetCache() filters by the view.
    cache.setActiveView("view_a");
    QVERIFY(cache.hasId("uuid_inst_b"));

    cache.resetCache();
    QVERIFY(!cache.hasId("uuid_inst_b"));
    QVERIFY(cache.hasId("uuid_inst_a"));
}

void tst_ParameterCache::parserEvaluatesThroughTheCache()
{
    const QSharedPointer<Component> component = ComponentFixture::component();
    // The parser has to resolve one ID through another: uuid_bus is 4, so uuid_component is 4*2 =
    // 8, and adding 1 gives 9.
    component->getParameters()->at(0)->setValue("uuid_bus*2");
    component->getBusInterfaces()->first()->getParameters()->first()->setValue("4");
    IPXactSystemVerilogParser parser(QSharedPointer<ParameterFinder>(new ParameterCache(component)));

    QCOMPARE(parser.parseExpression("uuid_component+1"), QString("9"));
    QVERIFY(parser.isValidExpression("uuid_component+1"));
    QCOMPARE(parser.parseExpression("uuid_missing+1"), QString("x"));
}

QTEST_GUILESS_MAIN(tst_ParameterCache)

#include "tst_ParameterCache.moc"
