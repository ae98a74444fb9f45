/*
 * Runs the dock's model of configurable elements, and the filter over it, against a small
 * component, instance and design configuration. A test builds a Harness, calls show() to fill the
 * model, and then looks rows up by group and name. The instance, the view configuration and the
 * instance finder are shared with the model, so many checks read those instead of the rows. Edits
 * go through an edit provider, which lets them be undone and redone.
 */
#include "InstanceFixture.h"

#include <common/GenericEditProvider.h>
#include <designeditors/docks/ConfigurableElementsFilter.h>
#include <designeditors/docks/ConfigurableElementsModel.h>
#include <expressions/ComponentParameterFinder.h>
#include <expressions/ExpressionFormatter.h>
#include <expressions/IPXactSystemVerilogParser.h>
#include <expressions/ListParameterFinder.h>
#include <expressions/MultipleParameterFinder.h>

#include <QAbstractItemModelTester>
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QSignalSpy>
#include <QtTest>

using namespace InstanceFixture;

namespace
{
// Top-level rows in the order the model lays them out. The enum is unscoped so that a value can be
// passed straight to index() as a row.
enum GroupRow
{
    PARAMETERS = 0,
    VIEW_PARAMETERS,
    MODULE_PARAMETERS,
    UNKNOWN
};

// The finders, parsers and formatters the dock builds, over the fixture.
struct Harness
{
    Harness()
    {
        // Design expressions are resolved through designFinder, which reaches the instance's
        // values only because instanceFinder is added to it here.
        designFinder->addFinder(instanceFinder);
        model.setDesignConfiguration(designConfiguration);
    }

    void show(QSharedPointer<ViewConfiguration> viewConfiguration)
    {
        componentFinder->setComponent(component);
        model.setParameters(component, instance, viewConfiguration, editProvider);
    }

    // Searches column 0 of one group for the name and returns the wanted column of that row.
    // Without a match the index is invalid and its data() is an invalid QVariant, so an absent row
    // reads as empty text in the comparisons. For duplicate names the first row wins.
    QModelIndex element(int group, const QString& name, int column) const
    {
        const QModelIndex parent = model.index(group, 0);
        for (int row = 0; row < model.rowCount(parent); ++row)
        {
            if (model.index(row, 0, parent).data().toString() == name)
            {
                return model.index(row, column, parent);
            }
        }
        return QModelIndex();
    }

    QSharedPointer<Component> component = InstanceFixture::component();
    // uuid_w is the id of the component's width, while uuid_stray matches no parameter and so ends
    // up in the Unknown group.
    QSharedPointer<ComponentInstance> instance =
        InstanceFixture::instance({{"uuid_w", "16"}, {"uuid_stray", "7"}});
    QSharedPointer<DesignConfiguration> designConfiguration = InstanceFixture::configuration();
    QSharedPointer<GenericEditProvider> editProvider = QSharedPointer<GenericEditProvider>::create(50);
    QSharedPointer<ListParameterFinder> instanceFinder = QSharedPointer<ListParameterFinder>::create();
    QSharedPointer<MultipleParameterFinder> designFinder = QSharedPointer<MultipleParameterFinder>::create();
    QSharedPointer<ComponentParameterFinder> componentFinder =
        QSharedPointer<ComponentParameterFinder>::create(QSharedPointer<const Component>());
    QSharedPointer<ExpressionParser> designParser{new IPXactSystemVerilogParser(designFinder)};
    QSharedPointer<ExpressionParser> componentParser{new IPXactSystemVerilogParser(componentFinder)};
    // Declared last because members are initialised in declaration order and the model takes the
    // finders and parsers above.
    ConfigurableElementsModel model{designFinder, instanceFinder,
        QSharedPointer<ExpressionFormatter>::create(designFinder),
        QSharedPointer<ExpressionFormatter>::create(componentFinder), designParser, componentParser};
};
}

class tst_ConfigurableElementsModel : public QObject
{
    Q_OBJECT

private slots:
    void groupsElementsAndValuesInForce();
    void groupsStayEmptyWithoutActiveView_data();
    void groupsStayEmptyWithoutActiveView();
    void roles_data();
    void roles();
    void editsCommitUndoAndRedo();
    void returnToDefault_data();
    void returnToDefault();
    void valuesStayWithInstanceWithoutViewConfiguration();
    void removesOnlyStrays();
    void clearKeepsSharedList();
    void filterHidesImmediateButKeepsGroups();
    void modelAndFilterPassTester();
};

void tst_ConfigurableElementsModel::groupsElementsAndValuesInForce()
{
    Harness harness;
    harness.show(harness.designConfiguration->getViewConfiguration("u0"));
    ConfigurableElementsModel& model = harness.model;

    QCOMPARE(model.rowCount(), 4);
    QStringList groups;
    for (int row = 0; row < 4; ++row)
    {
        groups << model.index(row, 0).data().toString();
    }
    QCOMPARE(groups, QStringList({"Parameters", "View parameters", "Module parameters", "Unknown"}));
    QCOMPARE(model.rowCount(model.index(PARAMETERS, 0)), 4);
    QCOMPARE(model.rowCount(model.index(VIEW_PARAMETERS, 0)), 1);
    QCOMPARE(model.rowCount(model.index(MODULE_PARAMETERS, 0)), 1);
    QCOMPARE(model.rowCount(model.index(UNKNOWN, 0)), 1);

    // Column 1 holds the value in force and column 2 the default: the instance sets width to 16
    // over the component's 8. For mp the 9 comes from the view configuration, over a default of 5.
    // A stray has no parameter to take a name from, so its id stands in the name column.
    QCOMPARE(harness.element(PARAMETERS, "width", 1).data().toString(), QString("16"));
    QCOMPARE(harness.element(PARAMETERS, "width", 2).data().toString(), QString("8"));
    QCOMPARE(harness.element(MODULE_PARAMETERS, "mp", 1).data().toString(), QString("9"));
    QCOMPARE(harness.element(UNKNOWN, "uuid_stray", 1).data().toString(), QString("7"));
    // Enumeration texts stand for values, part by part in arrays; a value without text shows as is.
    QCOMPARE(harness.element(PARAMETERS, "mode", 1).data().toString(), QString("fast"));
    QCOMPARE(harness.element(PARAMETERS, "table", 1).data().toString(), QString("{fast,2}"));
    QCOMPARE(harness.element(PARAMETERS, "table", 4).data().toString(), QString("1"));

    // The copies carry their markers; the component's own parameters do not.
    for (const QString& marker : {"corvena:rootItem", "corvena:editedInConfigurableElements"})
    {
        QVERIFY(!harness.component->getParameters()->first()->hasAttribute(marker));
    }
    QVERIFY(harness.component->getParameters()->first()->getValueAttribute("corvena:defaultValue").isEmpty());
    QCOMPARE(harness.component->getParameters()->first()->getValue(), QString("8"));

    // The instance finder searches the rows, so design expressions see the instance's values.
    QVERIFY(harness.instanceFinder->hasId("uuid_w"));
    QCOMPARE(harness.instanceFinder->valueForId("uuid_w"), QString("16"));
    QVERIFY(harness.instanceFinder->hasId("uuid_stray"));
}

void tst_ConfigurableElementsModel::groupsStayEmptyWithoutActiveView_data()
{
    QTest::addColumn<bool>("nullConfiguration");
    QTest::newRow("no configuration") << true;
    QTest::newRow("no active view for the instance") << false;
}

void tst_ConfigurableElementsModel::groupsStayEmptyWithoutActiveView()
{
    QFETCH(bool, nullConfiguration);
    Harness harness;
    // Replaces the configuration set by the Harness constructor before show() fills the groups.
    // Either there is no configuration at all, or there is an empty one that names no view for the
    // instance; both must come out the same.
    harness.model.setDesignConfiguration(nullConfiguration ? QSharedPointer<DesignConfiguration>()
                                                           : QSharedPointer<DesignConfiguration>::create());
    harness.show(QSharedPointer<ViewConfiguration>());
    QCOMPARE(harness.model.rowCount(harness.model.index(PARAMETERS, 0)), 4);
    QCOMPARE(harness.model.rowCount(harness.model.index(VIEW_PARAMETERS, 0)), 0);
    QCOMPARE(harness.model.rowCount(harness.model.index(MODULE_PARAMETERS, 0)), 0);
}

void tst_ConfigurableElementsModel::roles_data()
{
    // An empty name selects the group row itself instead of an element in it. Enum values are cast
    // to int because a test data cell must have exactly the type its column was declared with.
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");

    const QVariant red = QColor(Qt::red);
    const QVariant black = QColor(Qt::black);
    const QVariant gray = QColor(Qt::lightGray);
    QTest::newRow("group background") << int(PARAMETERS) << QString() << 0 << int(Qt::BackgroundRole)
                                      << QVariant(QColor("gainsboro"));
    QTest::newRow("group foreground") << int(UNKNOWN) << QString() << 0 << int(Qt::ForegroundRole) << black;
    QTest::newRow("group not removable") << int(UNKNOWN) << QString() << 0 << int(Qt::UserRole) << QVariant(false);
    QTest::newRow("configurable value") << int(PARAMETERS) << "width" << 1 << int(Qt::ForegroundRole) << black;
    QTest::newRow("configurable name") << int(PARAMETERS) << "width" << 0 << int(Qt::ForegroundRole) << gray;
    QTest::newRow("immediate value") << int(PARAMETERS) << "depth" << 1 << int(Qt::ForegroundRole) << gray;
    QTest::newRow("stray name") << int(UNKNOWN) << "uuid_stray" << 0 << int(Qt::ForegroundRole) << red;
    QTest::newRow("stray default") << int(UNKNOWN) << "uuid_stray" << 2 << int(Qt::ForegroundRole) << red;
    QTest::newRow("stray removable") << int(UNKNOWN) << "uuid_stray" << 0 << int(Qt::UserRole) << QVariant(true);
    QTest::newRow("parameter not removable") << int(PARAMETERS) << "width" << 0 << int(Qt::UserRole)
                                             << QVariant(false);
    QTest::newRow("stray tool tip") << int(UNKNOWN) << "uuid_stray" << 1 << int(Qt::ToolTipRole)
                                    << QVariant("This parameter was not found in u0.");
    QTest::newRow("choice tool tip") << int(PARAMETERS) << "mode" << 0 << int(Qt::ToolTipRole)
                                     << QVariant("mode<br>Possible values are:<br>1 (fast)<br>2");
    // Editing works on the raw expression {1,2}, whereas the display role turns the same cell into
    // {fast,2}.
    QTest::newRow("edit role is the expression") << int(PARAMETERS) << "table" << 1 << int(Qt::EditRole)
                                                 << QVariant("{1,2}");
    QTest::newRow("edit role of default") << int(MODULE_PARAMETERS) << "mp" << 2 << int(Qt::EditRole)
                                          << QVariant("5");
    QTest::newRow("no icon without choice") << int(PARAMETERS) << "width" << 0 << int(Qt::DecorationRole)
                                            << QVariant();
}

void tst_ConfigurableElementsModel::roles()
{
    QFETCH(int, group);
    QFETCH(QString, name);
    QFETCH(int, column);
    QFETCH(int, role);
    QFETCH(QVariant, expected);

    Harness harness;
    harness.show(harness.designConfiguration->getViewConfiguration("u0"));
    const QModelIndex index = name.isEmpty() ? harness.model.index(group, column) : harness.element(group, name, column);
    // Guards the comparison below: a mistyped name gives an invalid index whose data is an invalid
    // QVariant, and the row that expects no icon would then pass for the wrong reason.
    QVERIFY(index.isValid());
    QCOMPARE(index.data(role), expected);
}

void tst_ConfigurableElementsModel::editsCommitUndoAndRedo()
{
    Harness harness;
    const QSharedPointer<ViewConfiguration> viewConfiguration = harness.designConfiguration->getViewConfiguration("u0");
    harness.show(viewConfiguration);
    ConfigurableElementsModel& model = harness.model;

    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), "Value" + ParameterizableTable::getExpressionSymbol());
    QVERIFY(model.flags(harness.element(PARAMETERS, "width", 1)).testFlag(Qt::ItemIsEditable));
    QVERIFY(!model.flags(harness.element(PARAMETERS, "depth", 1)).testFlag(Qt::ItemIsEditable));
    QVERIFY(!model.flags(harness.element(PARAMETERS, "width", 2)).testFlag(Qt::ItemIsEditable));
    // Two refused edits: one with the display role, and one on a group row, even though it is in
    // the value column.
    QVERIFY(!model.setData(harness.element(PARAMETERS, "width", 1), "3", Qt::DisplayRole));
    QVERIFY(!model.setData(model.index(PARAMETERS, 1), "3"));

    QSignalSpy changes(&model, &ConfigurableElementsModel::contentChanged);
    QVERIFY(model.setData(harness.element(PARAMETERS, "width", 1), "uuid_vp + 1"));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(harness.element(PARAMETERS, "width", 1).data(Qt::FontRole).value<QFont>().italic(), true);

    // Own parameters go to the instance, the rest to the view configuration.
    const Values instanceAfter{{"uuid_w", "uuid_vp + 1"}};
    // The commit rewrites both containers. Before it the stray 7 lay in the instance and the view
    // configuration held only uuid_mp; afterwards the stray sits beside uuid_mp and the instance
    // keeps width alone.
    const Values viewAfter{{"uuid_mp", "9"}, {"uuid_stray", "7"}};
    QCOMPARE(valuesOf(*harness.instance->getConfigurableElementValues()), instanceAfter);
    QCOMPARE(valuesOf(*viewConfiguration->getViewConfigurableElements()), viewAfter);
    QVERIFY(harness.editProvider->canUndo());

    // A single undo has to bring back both containers. Restoring only the instance would leave the
    // stray in two places, and restoring only the view configuration would lose it.
    harness.editProvider->undo();
    QCOMPARE(valuesOf(*harness.instance->getConfigurableElementValues()),
        (Values{{"uuid_w", "16"}, {"uuid_stray", "7"}}));
    QCOMPARE(valuesOf(*viewConfiguration->getViewConfigurableElements()),
        (Values{{"uuid_mp", "9"}}));

    harness.editProvider->redo();
    QCOMPARE(valuesOf(*harness.instance->getConfigurableElementValues()), instanceAfter);
    QCOMPARE(valuesOf(*viewConfiguration->getViewConfigurableElements()), viewAfter);
}

void tst_ConfigurableElementsModel::returnToDefault_data()
{
    QTest::addColumn<QVariant>("value");
    // Three inputs that all mean the default: text equal to the component's 8, empty text, and the
    // invalid QVariant.
    QTest::newRow("default text") << QVariant("8");
    QTest::newRow("empty text") << QVariant("");
    QTest::newRow("invalid variant") << QVariant();
}

void tst_ConfigurableElementsModel::returnToDefault()
{
    QFETCH(QVariant, value);
    Harness harness;
    harness.show(harness.designConfiguration->getViewConfiguration("u0"));
    QVERIFY(harness.model.setData(harness.element(PARAMETERS, "width", 1), value));
    // A value equal to the default is not stored: the entry for uuid_w disappears, and the row
    // shows the component's 8 again.
    QVERIFY(!valuesOf(*harness.instance->getConfigurableElementValues()).contains("uuid_w"));
    QCOMPARE(harness.element(PARAMETERS, "width", 1).data(Qt::EditRole).toString(), QString("8"));
}

void tst_ConfigurableElementsModel::valuesStayWithInstanceWithoutViewConfiguration()
{
    Harness harness;
    // Replaced before show(), which hands the instance to the model. With no view configuration to
    // hold uuid_mp, the instance carries it; the edit of width must write all three entries back
    // there, or the other two values would be lost.
    harness.instance = InstanceFixture::instance({{"uuid_w", "16"}, {"uuid_stray", "7"}, {"uuid_mp", "9"}});
    harness.show(QSharedPointer<ViewConfiguration>());
    QVERIFY(harness.model.setData(harness.element(PARAMETERS, "width", 1), "32"));
    QCOMPARE(valuesOf(*harness.instance->getConfigurableElementValues()),
        (Values{{"uuid_w", "32"}, {"uuid_stray", "7"}, {"uuid_mp", "9"}}));
}

void tst_ConfigurableElementsModel::removesOnlyStrays()
{
    Harness harness;
    const QSharedPointer<ViewConfiguration> viewConfiguration = harness.designConfiguration->getViewConfiguration("u0");
    harness.show(viewConfiguration);
    QSignalSpy changes(&harness.model, &ConfigurableElementsModel::contentChanged);

    // Neither a component's parameter nor a group row can be removed: both calls leave the rows
    // alone and emit nothing.
    harness.model.onRemoveItem(harness.element(PARAMETERS, "width", 0));
    harness.model.onRemoveItem(harness.model.index(UNKNOWN, 0));
    QCOMPARE(changes.count(), 0);
    QCOMPARE(harness.model.rowCount(harness.model.index(PARAMETERS, 0)), 4);

    harness.model.onRemoveItem(harness.element(UNKNOWN, "uuid_stray", 0));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(harness.model.rowCount(harness.model.index(UNKNOWN, 0)), 0);
    // The removal commits as an edit does: width stays with the instance, uuid_mp with the view
    // configuration, and the stray is gone from both, although only the instance held it before.
    QCOMPARE(valuesOf(*viewConfiguration->getViewConfigurableElements()),
        (Values{{"uuid_mp", "9"}}));
    QCOMPARE(valuesOf(*harness.instance->getConfigurableElementValues()),
        (Values{{"uuid_w", "16"}}));
    QVERIFY(!harness.instanceFinder->hasId("uuid_stray"));
}

void tst_ConfigurableElementsModel::clearKeepsSharedList()
{
    Harness harness;
    harness.show(harness.designConfiguration->getViewConfiguration("u0"));
    harness.model.clear();
    QCOMPARE(harness.model.rowCount(), 4);
    for (int group = 0; group < 4; ++group)
    {
        QCOMPARE(harness.model.rowCount(harness.model.index(group, 0)), 0);
    }
    // The finder reads the same list as the model's rows, so clear() has to empty that list. If
    // the model went on with a new one unknown to the finder, uuid_x added below would not be
    // found.
    QCOMPARE(harness.instanceFinder->getNumberOfParameters(), 0);

    harness.model.changeElements({{"uuid_x", "1"}});
    QCOMPARE(harness.model.rowCount(harness.model.index(UNKNOWN, 0)), 1);
    QVERIFY(harness.instanceFinder->hasId("uuid_x"));
}

void tst_ConfigurableElementsModel::filterHidesImmediateButKeepsGroups()
{
    Harness harness;
    // Clearing the list also takes width away, so the instance's uuid_w becomes a second stray
    // next to uuid_stray.
    harness.component->getParameters()->clear();
    harness.component->getParameters()->append(parameter("depth", "uuid_d", "4", "immediate"));
    harness.component->getParameters()->append(parameter("free", "uuid_f", "4", ""));
    // Without a configuration the view and module groups stay empty, which gives the filter two
    // groups to hide.
    harness.model.setDesignConfiguration(QSharedPointer<DesignConfiguration>());
    harness.show(QSharedPointer<ViewConfiguration>());

    ConfigurableElementsFilter filter;
    filter.setSourceModel(&harness.model);
    // Groups without elements hide; one whose elements are all hidden stays.
    QCOMPARE(filter.rowCount(), 2);
    const QModelIndex parameters = filter.index(0, 0);
    QCOMPARE(parameters.data().toString(), QString("Parameters"));
    // depth is marked immediate and free has an empty marking; the filter hides both until
    // immediate values are shown.
    QCOMPARE(filter.rowCount(parameters), 0);

    filter.setShowImmediateValues(true);
    QCOMPARE(filter.rowCount(filter.index(0, 0)), 2);

    QSignalSpy removals(&filter, &ConfigurableElementsFilter::removeItem);
    // Row 1 of the filter is Unknown, which is row 3 in the model. The filter takes one of its own
    // indexes but must emit the source model's index, since a model cannot work with an index that
    // belongs to another model.
    const QModelIndex stray = filter.index(0, 0, filter.index(1, 0));
    filter.onRemoveItem(stray);
    QCOMPARE(removals.count(), 1);
    QCOMPARE(removals.first().first().toModelIndex().model(), &harness.model);
}

void tst_ConfigurableElementsModel::modelAndFilterPassTester()
{
    Harness harness;
    ConfigurableElementsFilter filter;
    filter.setSourceModel(&harness.model);
    // Both testers are attached before the first change, so they follow the insertions, removals
    // and data changes that the calls below cause, and report a broken model contract as a test
    // failure. The test makes no comparisons of its own.
    QAbstractItemModelTester modelTester(&harness.model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester filterTester(&filter, QAbstractItemModelTester::FailureReportingMode::QtTest);

    harness.show(harness.designConfiguration->getViewConfiguration("u0"));
    filter.setShowImmediateValues(true);
    harness.model.setData(harness.element(PARAMETERS, "width", 1), "5");
    harness.model.onRemoveItem(harness.element(UNKNOWN, "uuid_stray", 0));
    harness.model.clear();
}

QTEST_MAIN(tst_ConfigurableElementsModel)
#include "tst_ConfigurableElementsModel.moc"
