/*
 * Exercises the three instantiation table models against real component data from
 * InstantiationFixture: adding, editing, dropping and removing rows. Each test builds its own
 * fixture first and a model over its lists next, acts through the model's interface, then checks
 * the cells, the signals and the underlying elements. No state passes from one test to another.
 * Columns 0 to 3 are name, display name, language or document reference, and description.
 */
#include "InstantiationFixture.h"

#include <componenteditor/instantiations/ComponentInstantiationsModel.h>
#include <componenteditor/instantiations/DesignConfigurationInstantiationsModel.h>
#include <componenteditor/instantiations/DesignInstantiationsModel.h>
#include <docmodel/common/FileBuilder.h>
#include <docmodel/component/DesignConfigurationInstantiation.h>
#include <docmodel/component/DesignInstantiation.h>

#include <QAbstractItemModelTester>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

namespace
{
// setImageData() files the VLNV under Qt's image type, "application/x-qt-image", the same type the
// models list in mimeTypes(). The caller owns the returned object.
QMimeData* vlnvDrag(const VLNV& vlnv)
{
    auto* data = new QMimeData();
    data->setImageData(QVariant::fromValue(vlnv));
    return data;
}
}

class tst_InstantiationModels : public QObject
{
    Q_OBJECT

private slots:
    void newRowsRead_data();
    void newRowsRead();
    void editsReachTheElement_data();
    void editsReachTheElement();
    void removalReleasesReferencesBeforeAnnouncing();
    void badIndexesChangeNothing();

    void drops_data();
    void drops();
    void typedReferenceNeedsFourParts_data();
    void typedReferenceNeedsFourParts();
    void referenceCellIsADropTargetOnly();
};

// The third column differs by model. A component instantiation has an optional language there,
// empty on white; the other two have a reference, where ":::" is a VLNV with four empty parts and
// the yellow background marks the cell as one to be filled in.
void tst_InstantiationModels::newRowsRead_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("thirdText");
    QTest::addColumn<QString>("thirdBackground");
    QTest::newRow("component") << 0 << "" << "white";
    QTest::newRow("design configuration") << 1 << ":::" << "LemonChiffon";
    QTest::newRow("design") << 2 << ":::" << "LemonChiffon";
}

void tst_InstantiationModels::newRowsRead()
{
    QFETCH(int, kind);
    QFETCH(QString, thirdText);
    QFETCH(QString, thirdBackground);
    InstantiationFixture fixture;
    // All three models are used through their common base class, so the same steps can run for
    // each kind.
    QScopedPointer<InstantiationTableModel> model;
    if (kind == 0)
    {
        model.reset(new ComponentInstantiationsModel(fixture.component, fixture.finder, fixture.validator));
    }
    else if (kind == 1)
    {
        model.reset(new DesignConfigurationInstantiationsModel(
            fixture.component->getDesignConfigurationInstantiations(), fixture.validator));
    }
    else
    {
        model.reset(new DesignInstantiationsModel(fixture.component->getDesignInstantiations(), fixture.validator));
    }
    // The tester listens to the model and checks its row signals and indexes during the calls
    // below, turning an inconsistency into a test failure.
    QAbstractItemModelTester tester(model.data(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy changed(model.data(), &InstantiationTableModel::contentChanged);

    // An invalid index must work for adding, because an empty table has no cell to point at. The
    // second call adds with a valid index instead.
    model->onAddItem(QModelIndex());
    model->onAddItem(model->index(0, 0));
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(changed.count(), 2);
    const QModelIndex name = model->index(1, 0);
    QCOMPARE(name.data().toString(), QStringLiteral("unnamed"));
    QCOMPARE(name.data(Qt::EditRole).toString(), QStringLiteral("unnamed"));
    // Both rows are now called "unnamed", and the name is drawn in red. Renaming this one at the
    // end of the test makes the names differ and the same cell turns black.
    QCOMPARE(name.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    QCOMPARE(name.data(Qt::BackgroundRole).value<QColor>(), QColor("LemonChiffon"));
    QCOMPARE(model->index(1, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
    QCOMPARE(model->index(1, 2).data().toString(), thirdText);
    QCOMPARE(model->index(1, 2).data(Qt::BackgroundRole).value<QColor>(), QColor(thirdBackground));
    QVERIFY(!name.data(Qt::DecorationRole).isValid());

    QVERIFY(model->setData(name, "rtl"));
    QCOMPARE(name.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
}

void tst_InstantiationModels::editsReachTheElement_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("name") << 0 << "rtl" << "rtl";
    QTest::newRow("display name") << 1 << "RTL" << "RTL";
    QTest::newRow("language") << 2 << "vhdl" << "vhdl";
    // The cell shows the first line followed by "..." while the edit role still returns the whole
    // text, so opening and closing an editor does not lose the second line.
    QTest::newRow("two-line description") << 3 << "first\nsecond" << "first...";
}

void tst_InstantiationModels::editsReachTheElement()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    InstantiationFixture fixture;
    const QSharedPointer<ComponentInstantiation> instantiation = fixture.addInstantiation("old");
    ComponentInstantiationsModel model(fixture.component, fixture.finder, fixture.validator);
    // The two spies cover different listeners: dataChanged redraws the views, contentChanged tells
    // the editor that the document was modified. One edit must give one of each.
    QSignalSpy cell(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy changed(&model, &ComponentInstantiationsModel::contentChanged);

    QVERIFY(model.setData(model.index(0, column), text));
    QCOMPARE(model.index(0, column).data().toString(), shown);
    QCOMPARE(model.index(0, column).data(Qt::EditRole).toString(), text);
    // Listed in column order, so that the column number picks the property it should have changed.
    // The list is built after the edit because it copies the strings.
    const QStringList stored = {instantiation->name(), instantiation->displayName(), instantiation->getLanguage(),
        instantiation->description()};
    QCOMPARE(stored.at(column), text);
    QCOMPARE(cell.count(), 1);
    QCOMPARE(changed.count(), 1);
}

// Removing an instantiation must give back each parameter reference it held, or the parameters
// would go on counting as used. The test records signals in one list to prove that this happens
// before the removal is announced.
void tst_InstantiationModels::removalReleasesReferencesBeforeAnnouncing()
{
    InstantiationFixture fixture;
    fixture.addInstantiation("keep");
    const QSharedPointer<ComponentInstantiation> removed = fixture.addInstantiation("gone");
    // The same id appears twice in one expression and counts as two references, so two releases
    // are expected for it.
    removed->getModuleParameters()->append(
        InstantiationFixture::moduleParameter("g", "uuid_width + uuid_width"));
    auto builder = QSharedPointer<FileBuilder>::create(QStringLiteral("vhdlSource"));
    builder->setReplaceDefaultFlags(QStringLiteral("uuid_depth"));
    removed->getDefaultFileBuilders()->append(builder);
    // Nothing in the fixture counts the references just added, so the counts are raised by hand to
    // match them: two for the width and one for the depth.
    fixture.width->increaseUsageCount();
    fixture.width->increaseUsageCount();
    fixture.depth->increaseUsageCount();

    ComponentInstantiationsModel model(fixture.component, fixture.finder, fixture.validator);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QStringList sequence;
    connect(&model, &QAbstractItemModel::rowsAboutToBeRemoved, this, [&sequence] { sequence << "begin"; });
    connect(&model, &QAbstractItemModel::rowsRemoved, this, [&sequence] { sequence << "end"; });
    // The model announces one id per reference and leaves the counting to its listener. Passing
    // the id on to the counter lets the usage counts be checked at the end.
    connect(&model, &ComponentInstantiationsModel::decreaseReferences, this,
        [&sequence, &fixture](const QString& id) {
            sequence << id;
            fixture.counter->decreaseReferenceCount(id);
        });
    connect(&model, &ComponentInstantiationsModel::instantiationRemoved, this,
        [&sequence](int row) { sequence << "removed " + QString::number(row); });

    model.onRemoveItem(model.index(1, 0));
    // The file builder's reference is released first, then the two from the module parameter, all
    // between the start and the end of the row removal. The row number comes last, when the row is
    // already gone. The counts fall from 2 and 1 to 0.
    QCOMPARE(sequence, QStringList({"begin", "uuid_depth", "uuid_width", "uuid_width", "end", "removed 1"}));
    QCOMPARE(fixture.width->getUsageCount(), 0);
    QCOMPARE(fixture.depth->getUsageCount(), 0);
    QCOMPARE(fixture.component->getComponentInstantiations()->size(), 1);
}

// Calls that point at no row, use the wrong role or treat a cell as a parent must be refused
// without any signal, leaving the single element as it was.
void tst_InstantiationModels::badIndexesChangeNothing()
{
    InstantiationFixture fixture;
    fixture.addInstantiation("rtl");
    ComponentInstantiationsModel model(fixture.component, fixture.finder, fixture.validator);
    QSignalSpy changed(&model, &ComponentInstantiationsModel::contentChanged);
    QSignalSpy removed(&model, &ComponentInstantiationsModel::instantiationRemoved);

    model.onRemoveItem(QModelIndex());
    model.onRemoveItem(model.index(3, 0));
    QVERIFY(!model.setData(QModelIndex(), "x"));
    // Writing under the display role is refused even for a valid cell.
    QVERIFY(!model.setData(model.index(0, 0), "x", Qt::DisplayRole));
    QVERIFY(!model.data(model.index(0, 0), Qt::CheckStateRole).isValid());
    // The table is flat: a cell has no children, so an index built below one yields no data and
    // the row count there is 0.
    QVERIFY(!model.data(model.index(0, 0, model.index(0, 0))).isValid());
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(removed.count(), 0);
    QCOMPARE(fixture.component->getComponentInstantiations()->first()->name(), QStringLiteral("rtl"));
}

// "accepted" is the return value of the drop and "filled" tells whether the reference changed.
// They differ on purpose: a VLNV of the wrong type or on the wrong column is accepted yet changes
// nothing, while plain text is refused. The type numbers follow the row names: 1 component, 2
// design, 5 design configuration.
void tst_InstantiationModels::drops_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("droppedType");
    QTest::addColumn<bool>("plainText");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("filled");
    QTest::newRow("configuration onto configuration cell") << 5 << 5 << false << 2 << true << true;
    QTest::newRow("design onto configuration cell") << 5 << 2 << false << 2 << true << false;
    QTest::newRow("component onto configuration cell") << 5 << 1 << false << 2 << true << false;
    QTest::newRow("configuration onto a name") << 5 << 5 << false << 0 << true << false;
    QTest::newRow("text onto configuration cell") << 5 << 5 << true << 2 << false << false;
    QTest::newRow("design onto design cell") << 2 << 2 << false << 2 << true << true;
    QTest::newRow("configuration onto design cell") << 2 << 5 << false << 2 << true << false;
    QTest::newRow("text onto design cell") << 2 << 2 << true << 2 << false << false;
}

void tst_InstantiationModels::drops()
{
    QFETCH(int, kind);
    QFETCH(int, droppedType);
    QFETCH(bool, plainText);
    QFETCH(int, column);
    QFETCH(bool, accepted);
    QFETCH(bool, filled);
    InstantiationFixture fixture;
    fixture.component->getDesignConfigurationInstantiations()->append(
        QSharedPointer<DesignConfigurationInstantiation>::create(QStringLiteral("cfg")));
    fixture.component->getDesignInstantiations()->append(
        QSharedPointer<DesignInstantiation>::create(QStringLiteral("dsg")));
    QScopedPointer<DocumentInstantiationsModel> model;
    if (kind == 5)
    {
        model.reset(new DesignConfigurationInstantiationsModel(
            fixture.component->getDesignConfigurationInstantiations(), fixture.validator));
    }
    else
    {
        model.reset(new DesignInstantiationsModel(fixture.component->getDesignInstantiations(), fixture.validator));
    }
    QSignalSpy changed(model.data(), &InstantiationTableModel::contentChanged);

    const VLNV dropped(static_cast<VLNV::IPXactType>(droppedType), "acme.example", "ip", "top", "1.0");
    QScopedPointer<QMimeData> data(plainText ? new QMimeData() : vlnvDrag(dropped));
    if (plainText)
    {
        // The text spells out the very VLNV that would fit, so the refusal is due to the kind of
        // data and not to its contents.
        data->setText(dropped.toString());
    }
    // Row and column -1 with a valid parent is how Qt reports a drop directly onto an item, here
    // the cell in the tested column.
    QCOMPARE(model->dropMimeData(data.data(), Qt::CopyAction, -1, -1, model->index(0, column)), accepted);
    QCOMPARE(model->index(0, 2).data().toString(), filled ? QStringLiteral("acme.example:ip:top:1.0") : ":::");
    QCOMPARE(model->index(0, 0).data().toString(), kind == 5 ? QStringLiteral("cfg") : QStringLiteral("dsg"));
    // A drop that is accepted but not used must not mark the document as changed.
    QCOMPARE(changed.count(), filled ? 1 : 0);
    if (filled)
    {
        const VLNV stored = kind == 5 ?
            VLNV(*fixture.component->getDesignConfigurationInstantiations()->first()->getDesignConfigurationReference()) :
            VLNV(*fixture.component->getDesignInstantiations()->first()->getDesignReference());
        // The type is checked as well as the name, since the text shown in the cell does not
        // include it.
        QCOMPARE(stored.getType(), static_cast<VLNV::IPXactType>(kind));
        QCOMPARE(stored.getName(), QStringLiteral("top"));
    }

    // These three run for each row of the table. An ignored action succeeds before the data or the
    // target is looked at, so even plain text without a target passes. A copy aimed at an explicit
    // row and column, or at no cell at all, is refused.
    QVERIFY(model->dropMimeData(data.data(), Qt::IgnoreAction, -1, -1, QModelIndex()));
    QVERIFY(!model->dropMimeData(data.data(), Qt::CopyAction, 0, 2, model->index(0, 0)));
    QVERIFY(!model->dropMimeData(data.data(), Qt::CopyAction, -1, -1, QModelIndex()));
}

// Text is taken as a reference when it splits at the colons into exactly four parts. With three or
// five parts the reference is emptied, so the cell shows ":::" instead of keeping the old value.
void tst_InstantiationModels::typedReferenceNeedsFourParts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("four parts") << "acme.example:ip:top:2.0" << "acme.example:ip:top:2.0";
    QTest::newRow("three parts") << "acme.example:ip:top" << ":::";
    QTest::newRow("five parts") << "acme.example:ip:top:2.0:x" << ":::";
    QTest::newRow("empty parts") << ":::" << ":::";
}

void tst_InstantiationModels::typedReferenceNeedsFourParts()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    InstantiationFixture fixture;
    auto instantiation = QSharedPointer<DesignInstantiation>::create(QStringLiteral("dsg"));
    // An existing reference is set first; otherwise the rows that expect ":::" would pass even if
    // the edit did nothing.
    instantiation->getDesignReference()->setVLNV(VLNV(VLNV::DESIGN, "acme.example", "ip", "old", "1.0"));
    fixture.component->getDesignInstantiations()->append(instantiation);
    DesignInstantiationsModel model(fixture.component->getDesignInstantiations(), fixture.validator);

    // The edit succeeds for malformed text too, since emptying the reference is itself a change.
    QVERIFY(model.setData(model.index(0, 2), text));
    QCOMPARE(model.index(0, 2).data().toString(), shown);
    // The reference must stay a design reference even when its parts were cleared.
    QCOMPARE(instantiation->getDesignReference()->getType(), VLNV::DESIGN);
}

void tst_InstantiationModels::referenceCellIsADropTargetOnly()
{
    InstantiationFixture fixture;
    fixture.component->getDesignConfigurationInstantiations()->append(
        QSharedPointer<DesignConfigurationInstantiation>::create(QStringLiteral("cfg")));
    DesignConfigurationInstantiationsModel model(fixture.component->getDesignConfigurationInstantiations(),
        fixture.validator);
    QSignalSpy changed(&model, &InstantiationTableModel::contentChanged);

    // Flags steer what a view offers: the reference cell takes drops but opens no plain text
    // editor, while the description beside it can be edited.
    const Qt::ItemFlags reference = model.flags(model.index(0, 2));
    QVERIFY(reference & Qt::ItemIsDropEnabled);
    QVERIFY(!(reference & Qt::ItemIsEditable));
    QVERIFY(model.flags(model.index(0, 3)) & Qt::ItemIsEditable);
    QVERIFY(model.mimeTypes().contains(QStringLiteral("application/x-qt-image")));
    QCOMPARE(model.supportedDropActions(), Qt::CopyAction | Qt::MoveAction);
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Design configuration reference"));

    // Removing the last row empties the component's own list, and it is the one action here that
    // reports a change.
    model.onRemoveItem(model.index(0, 0));
    QVERIFY(fixture.component->getDesignConfigurationInstantiations()->isEmpty());
    QCOMPARE(changed.count(), 1);
}

QTEST_MAIN(tst_InstantiationModels)
#include "tst_InstantiationModels.moc"
