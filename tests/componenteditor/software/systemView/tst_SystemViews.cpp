/*
 * Tests editing a component's system views: the table model, the summary page, the page for one
 * view and a round trip through XML. A system view is judged by what it points to as well as by
 * its own fields: its file sets and HW view are names looked up in the same component, and the row
 * turns red when one can't be found. init() therefore builds file sets and a view along with one
 * whole and one empty system view. Edits go in through a model or page, or straight into the
 * component, and the other side is then checked.
 */
#include "support/FakeLibrary.h"
#include "support/ScriptedUserDialogs.h"

#include <componenteditor/instantiations/FileSetRefEditor.h>
#include <componenteditor/software/systemView/SystemViewEditor.h>
#include <componenteditor/software/systemView/SystemViewsEditor.h>
#include <componenteditor/software/systemView/SystemViewsModel.h>

#include <common/AssistedLineEdit.h>
#include <common/EditableTableView.h>
#include <common/ListManagerModel.h>
#include <common/NameGroupEditor.h>
#include <common/VLNVEditor.h>
#include <common/ViewSelector.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/ComponentReader.h>
#include <docmodel/component/ComponentWriter.h>
#include <docmodel/component/FileSet.h>
#include <docmodel/component/View.h>
#include <docmodel/designconfiguration/SystemView.h>

#include <QAbstractItemModelTester>
#include <QDomDocument>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QSortFilterProxyModel>
#include <QStyledItemDelegate>
#include <QtTest>

namespace
{
const VLNV componentVLNV(VLNV::COMPONENT, "acme.example", "sys", "board", "1.0");
const VLNV configuration(VLNV::DESIGNCONFIGURATION, "acme.example", "sys", "board.cfg", "1.0");

// File sets and the HW view are given by name, and nothing here checks that a component has them.
QSharedPointer<SystemView> systemView(const QString& name, const VLNV& hierarchy, const QStringList& fileSets,
    const QString& hwView)
{
    QSharedPointer<SystemView> view(new SystemView(name));
    view->setHierarchyRef(hierarchy);
    view->setFileSetRefs(fileSets);
    view->setHWViewRef(hwView);
    return view;
}
}

// QtTest calls init() again before each data row, so a row may rename or rewrite parts of the
// component without affecting the next.
class tst_SystemViews : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void roles_data();
    void roles();
    void setData_data();
    void setData();
    void drops_data();
    void drops();
    void rowFollowsRenamedFileSets();
    void addAndRemoveHandTheListBack();
    void summaryPage();
    void singlePage();
    void singlePageShowsMissingHwView();
    void editsSurviveSaving();

private:
    QSharedPointer<Component> component_;
};

void tst_SystemViews::init()
{
    ScriptedUserDialogs::current().reset();
    ScriptedUserDialogs::current().setFailOnUnexpected(true);
    component_.reset(new Component(componentVLNV));
    // The names sw and rtl must match those given to the first system view below. Changing one
    // here alone would turn row 0 red and fail the colour checks.
    component_->getFileSets()->append({QSharedPointer<FileSet>(new FileSet("sw")),
        QSharedPointer<FileSet>(new FileSet("docs"))});
    component_->getViews()->append(QSharedPointer<View>(new View("rtl")));
    component_->setSystemViews({systemView("os", configuration, {"sw"}, "rtl"),
        systemView(QString(), VLNV(), {}, QString())});
    component_->getSystemViews().first()->setDisplayName("Operating system");
    component_->getSystemViews().first()->setDescription("Boots the board");
}

void tst_SystemViews::cleanup()
{
    QCOMPARE(ScriptedUserDialogs::current().unexpectedRequests(), 0);
}

void tst_SystemViews::roles_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("name") << 0 << 0 << int(Qt::DisplayRole) << QVariant("os");
    // The edit role answers with the same text as the display role, also for an empty hierarchy
    // reference.
    QTest::newRow("name to edit") << 0 << 0 << int(Qt::EditRole) << QVariant("os");
    QTest::newRow("hierarchy") << 0 << 1 << int(Qt::DisplayRole) << QVariant("acme.example:sys:board.cfg:1.0");
    QTest::newRow("empty hierarchy") << 1 << 1 << int(Qt::EditRole) << QVariant(":::");
    QTest::newRow("display name") << 0 << 2 << int(Qt::DisplayRole) << QVariant("Operating system");
    QTest::newRow("description") << 0 << 3 << int(Qt::EditRole) << QVariant("Boots the board");
    QTest::newRow("valid black") << 0 << 2 << int(Qt::ForegroundRole) << QVariant(QColor(Qt::black));
    // Row 1 has no name and no hierarchy reference, the same state as a newly added view.
    QTest::newRow("new red") << 1 << 0 << int(Qt::ForegroundRole) << QVariant(QColor(Qt::red));
    QTest::newRow("name mandatory") << 0 << 0 << int(Qt::BackgroundRole) << QVariant(QColor("LemonChiffon"));
    // The text colour tells whether the row is whole, but the background marks columns that must
    // be filled, so it stays the same on a row that is already complete.
    QTest::newRow("hierarchy mandatory") << 0 << 1 << int(Qt::BackgroundRole) << QVariant(QColor("LemonChiffon"));
    QTest::newRow("display name white") << 0 << 2 << int(Qt::BackgroundRole) << QVariant(QColor(Qt::white));
    QTest::newRow("no tool tip") << 0 << 3 << int(Qt::ToolTipRole) << QVariant();
}

void tst_SystemViews::roles()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, role);
    QFETCH(QVariant, expected);
    SystemViewsModel model(component_, nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    QCOMPARE(model.columnCount(), 4);
    QCOMPARE(model.headerData(column, Qt::Horizontal).toString(),
        QStringList({"Name", "Hierarchy reference", "Display name", "Description"}).at(column));
    QCOMPARE(model.data(model.index(row, column), role), expected);
    QCOMPARE(model.data(QModelIndex(), role), QVariant());
    const Qt::ItemFlags flags = model.flags(model.index(row, column));
    // The hierarchy column is filled by dropping and the other three by typing; no column takes
    // both.
    QCOMPARE(bool(flags & Qt::ItemIsEditable), column != 1);
    QCOMPARE(bool(flags & Qt::ItemIsDropEnabled), column == 1);
}

void tst_SystemViews::setData_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    QTest::newRow("name") << 0 << "boot" << "boot";
    QTest::newRow("four parts") << 1 << "v:l:n:2" << "v:l:n:2";
    // A wrong number of parts still counts as a successful write, and it replaces the old
    // reference: row 0 held board.cfg before and shows ":::" afterwards.
    QTest::newRow("three parts") << 1 << "v:l:n" << ":::";
    QTest::newRow("five parts") << 1 << "v:l:n:2:3" << ":::";
    QTest::newRow("display name") << 2 << "Boot" << "Boot";
    QTest::newRow("description") << 3 << "Loads" << "Loads";
}

void tst_SystemViews::setData()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    SystemViewsModel model(component_, nullptr);
    QSignalSpy changed(&model, &SystemViewsModel::contentChanged);

    QVERIFY(model.setData(model.index(0, column), text));
    QTEST(model.data(model.index(0, column)).toString(), "shown");
    QCOMPARE(changed.count(), 1);
    if (column == 1)
    {
        // The text has no room for a type, so the model sets it, even on the empty reference left
        // by malformed text.
        QCOMPARE(component_->getSystemViews().first()->getHierarchyRef().getType(), VLNV::DESIGNCONFIGURATION);
    }
    // Column and text are the same as in the accepted call, so the refusal comes from the role
    // alone.
    QVERIFY(!model.setData(model.index(0, column), text, Qt::DisplayRole));
    QCOMPARE(changed.count(), 1);
}

void tst_SystemViews::drops_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("shown");

    // Types travel through the table as int. -1 is no type and selects the plain-text branch in
    // drops().
    const int noVLNV = -1;
    QTest::newRow("design configuration") << int(VLNV::DESIGNCONFIGURATION) << 1 << true
                                          << configuration.toString();
    QTest::newRow("design") << int(VLNV::DESIGN) << 1 << false << ":::";
    QTest::newRow("component") << int(VLNV::COMPONENT) << 1 << false << ":::";
    // Accepted without a write, so the hierarchy cell has to be read to see whether the drop had
    // an effect.
    QTest::newRow("onto the description") << int(VLNV::DESIGNCONFIGURATION) << 3 << true << ":::";
    QTest::newRow("plain text") << noVLNV << 1 << false << ":::";
}

void tst_SystemViews::drops()
{
    QFETCH(int, type);
    QFETCH(int, column);
    SystemViewsModel model(component_, nullptr);
    QSignalSpy changed(&model, &SystemViewsModel::contentChanged);
    QMimeData data;
    if (type >= 0)
    {
        // Just the type changes while the four name parts stay, so a refusal is due to the type
        // and not to the name.
        VLNV dragged = configuration;
        dragged.setType(VLNV::IPXactType(type));
        data.setImageData(QVariant::fromValue(dragged));
    }
    else
    {
        data.setText(configuration.toString());
    }

    QTEST(model.dropMimeData(&data, Qt::CopyAction, -1, -1, model.index(1, column)), "accepted");
    QTEST(model.data(model.index(1, 1)).toString(), "shown");
    // A drop that fills the cell sends contentChanged twice, the others not at all. The count has
    // to be compared before the renaming below, since setData() sends one more.
    QCOMPARE(changed.count(), model.data(model.index(1, 1)).toString() == ":::" ? 0 : 2);
    // Without a target cell the drop is refused even for a design configuration. With an ignore
    // action it is accepted even for plain text.
    QVERIFY(!model.dropMimeData(&data, Qt::CopyAction, 0, 1, QModelIndex()));
    QVERIFY(model.dropMimeData(&data, Qt::IgnoreAction, -1, -1, model.index(1, column)));

    // Naming the new view too makes it whole.
    QVERIFY(model.setData(model.index(1, 0), "test"));
    // Row 1 needs both a name and a hierarchy reference. With the name set, the colour depends on
    // the drop alone: black after the design configuration landed in column 1, red for the other
    // data rows.
    const bool filled = model.data(model.index(1, 1)).toString() != ":::";
    QCOMPARE(model.data(model.index(1, 0), Qt::ForegroundRole).value<QColor>(),
        filled ? QColor(Qt::black) : QColor(Qt::red));
}

void tst_SystemViews::rowFollowsRenamedFileSets()
{
    SystemViewsModel model(component_, nullptr);
    QCOMPARE(model.data(model.index(0, 0), Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));

    // The model is told nothing of the renaming. The system view still refers to sw, which no file
    // set is called any more, so data() must look the names up when asked and not keep an earlier
    // result.
    component_->getFileSets()->first()->setName("software");
    QCOMPARE(model.data(model.index(0, 0), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));

    // Restoring the file set first leaves the renamed view as the sole cause of the second red.
    // Column 3 is read this time, as the colour applies to the row and not just to the name.
    component_->getFileSets()->first()->setName("sw");
    component_->getViews()->first()->setName("gates");
    QCOMPARE(model.data(model.index(0, 3), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
}

void tst_SystemViews::addAndRemoveHandTheListBack()
{
    SystemViewsModel model(component_, nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QStringList atSignal;
    // One handler serves both signals, as each passes a row. It notes the list size at that
    // moment, which shows that the component is updated before the signal goes out.
    const auto record = [&](int row) {
        atSignal << QString::number(row) + ":" + QString::number(component_->getSystemViews().size());
    };
    connect(&model, &SystemViewsModel::viewAdded, this, record);
    connect(&model, &SystemViewsModel::viewRemoved, this, record);
    QSignalSpy changed(&model, &SystemViewsModel::contentChanged);

    // Adding at row 1 pushes the empty view down to row 2 (size 3). Removing without an index does
    // nothing. Removing row 0 takes os (size 2), so the new view ends up first, with an empty
    // reference.
    model.onAddItem(model.index(1, 0));
    model.onRemoveItem(QModelIndex());
    model.onRemoveItem(model.index(0, 0));

    QCOMPARE(atSignal, QStringList({"1:3", "0:2"}));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(component_->getSystemViews().size(), 2);
    QCOMPARE(component_->getSystemViews().first()->getHierarchyRef().toString(), QString(":::"));
}

void tst_SystemViews::summaryPage()
{
    FakeLibrary library;
    library.add(componentVLNV);
    SystemViewsEditor page(component_, &library);
    QSignalSpy help(&page, &ItemEditor::helpUrlRequested);
    QSignalSpy added(&page, &ItemEditor::childAdded);
    QSignalSpy removed(&page, &ItemEditor::childRemoved);
    page.show();
    QCOMPARE(help.last().first().toString(), QString("componenteditor/systemviews.html"));
    QVERIFY(page.findChild<QLabel*>());

    auto* view = page.findChild<EditableTableView*>();
    QCOMPARE(view->dragDropMode(), QAbstractItemView::DropOnly);
    QVERIFY(view->viewport()->acceptDrops());
    QVERIFY(view->showDropIndicator());
    // No delegate of its own: the view's default one.
    QCOMPARE(QString(view->itemDelegate()->metaObject()->className()), QString("QStyledItemDelegate"));

    emit view->addItem(QModelIndex());
    // Row 2 is the one just appended; init() makes two views, so the index exists only after the
    // addition above.
    emit view->removeItem(view->model()->index(2, 0));
    QCOMPARE(added.first().first().toInt(), 2);
    QCOMPARE(removed.first().first().toInt(), 2);

    // The export asks for a path, so the answer must be ready beforehand. It is empty, and just
    // the proposed path is checked.
    ScriptedUserDialogs::current().answerPath(QString());
    view->onCSVExport();
    QCOMPARE(ScriptedUserDialogs::current().requests().last().directory,
        library.getDirectoryPath(componentVLNV) + "/sysViewListing.csv");
}

void tst_SystemViews::singlePage()
{
    FakeLibrary library;
    const QSharedPointer<SystemView> edited = component_->getSystemViews().at(1);
    SystemViewEditor page(component_, edited, &library);
    QSignalSpy help(&page, &ItemEditor::helpUrlRequested);
    QSignalSpy changed(&page, &ItemEditor::contentChanged);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(help.last().first().toString(), QString("componenteditor/systemview.html"));
    // Showing the page fills its widgets, and that must not count as an edit.
    QCOMPARE(changed.count(), 0);

    auto* names = page.findChild<NameGroupEditor*>();
    QCOMPARE(names->title(), QString("Name and description"));
    QTest::keyClicks(names->findChildren<QLineEdit*>().first(), "boot");
    QCOMPARE(edited->name(), QString("boot"));

    auto* hierarchy = page.findChild<VLNVEditor*>();
    QCOMPARE(hierarchy->title(), QString("Hierarchy reference"));
    const QList<AssistedLineEdit*> fields = hierarchy->findChildren<AssistedLineEdit*>();
    // A system view without a hierarchy reference is incomplete, so its fields are marked
    // mandatory.
    QVERIFY(fields.first()->property("mandatoryField").toBool());
    QTest::keyClicks(fields.at(0), "acme.example");
    QCOMPARE(edited->getHierarchyRef().getVendor(), QString("acme.example"));
    QCOMPARE(edited->getHierarchyRef().getType(), VLNV::DESIGNCONFIGURATION);

    auto* fileSets = page.findChild<FileSetRefEditor*>();
    QCOMPARE(fileSets->title(), QString("File set references"));
    // The view has no file set references, yet the list takes text at row 0. The stored references
    // must then hold docs and no blank entry beside it.
    QVERIFY(fileSets->model()->setData(fileSets->model()->index(0, 0), "docs"));
    QCOMPARE(edited->getFileSetRefs(), QStringList({"docs"}));

    auto* selector = page.findChild<ViewSelector*>();
    // The blank entry at the top stands for no HW view, and rtl is the component's one view. Down
    // and Up below move between the two, and returning to the blank entry clears the reference.
    QCOMPARE(selector->count(), 2);
    QCOMPARE(selector->itemText(0), QString());
    QCOMPARE(selector->itemText(1), QString("rtl"));
    QGroupBox* hwBox = qobject_cast<QGroupBox*>(selector->parentWidget());
    QVERIFY(hwBox);
    QCOMPARE(hwBox->title(), QString("HW View"));
    QCOMPARE(hwBox->findChild<QLabel*>()->text(), QString("Used HW view"));
    selector->setFocus();
    QTest::keyClick(selector, Qt::Key_Down);
    QCOMPARE(edited->getHWViewRef(), QString("rtl"));
    QTest::keyClick(selector, Qt::Key_Up);
    QCOMPARE(edited->getHWViewRef(), QString());
}

void tst_SystemViews::singlePageShowsMissingHwView()
{
    FakeLibrary library;
    const QSharedPointer<SystemView> edited = component_->getSystemViews().first();
    // The component has no view called gates, so the reference leads nowhere from the start.
    edited->setHWViewRef("gates");
    SystemViewsModel model(component_, nullptr);
    SystemViewEditor page(component_, edited, &library);
    QSignalSpy changed(&page, &ItemEditor::contentChanged);

    page.refresh();

    auto* selector = page.findChild<ViewSelector*>();
    // The blank entry, rtl and the missing gates. The unknown name is listed and shown as current,
    // so the user can see what the system view refers to and the refresh doesn't lose it.
    QCOMPARE(selector->count(), 3);
    QCOMPARE(selector->currentText(), QString("gates"));
    QCOMPARE(page.findChild<FileSetRefEditor*>()->items(), QStringList({"sw"}));
    QCOMPARE(page.findChild<VLNVEditor*>()->getVLNV(), configuration);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(model.data(model.index(0, 0), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));

    // Picking the blank entry clears the reference with a single signal. The row then turns black:
    // an empty HW view reference is allowed, while one to a missing view isn't.
    selector->setCurrentIndex(0);
    QVERIFY(edited->getHWViewRef().isEmpty());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(model.data(model.index(0, 0), Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
}

void tst_SystemViews::editsSurviveSaving()
{
    SystemViewsModel model(component_, nullptr);
    QVERIFY(model.setData(model.index(1, 0), "test"));
    QVERIFY(model.setData(model.index(1, 1), "acme.example:sys:test.cfg:2.0"));
    QVERIFY(model.setData(model.index(0, 3), "Starts"));
    // The table has no column for file sets, so they are set on the system view itself. Both names
    // exist in the component, and their order must survive the saving too.
    component_->getSystemViews().at(1)->setFileSetRefs({"sw", "docs"});

    QByteArray text;
    QXmlStreamWriter writer(&text);
    ComponentWriter().writeComponent(writer, component_);
    QDomDocument document;
    // Stops the test if the written text isn't well-formed XML, before the reader is given the
    // document.
    QVERIFY(document.setContent(text));
    const QSharedPointer<Component> saved = ComponentReader().createComponentFrom(document);
    QVERIFY(saved);

    const QList<QSharedPointer<SystemView>> views = saved->getSystemViews();
    QCOMPARE(views.size(), 2);
    QCOMPARE(views.at(0)->name(), QString("os"));
    QCOMPARE(views.at(0)->description(), QString("Starts"));
    // None of the edits touched this reference, so it shows that saving carries over more than the
    // changed fields.
    QCOMPARE(views.at(0)->getHWViewRef(), QString("rtl"));
    QCOMPARE(views.at(0)->getHierarchyRef(), configuration);
    QCOMPARE(views.at(1)->name(), QString("test"));
    QCOMPARE(views.at(1)->getHierarchyRef(), VLNV(VLNV::DESIGNCONFIGURATION, "acme.example", "sys", "test.cfg", "2.0"));
    QCOMPARE(views.at(1)->getFileSetRefs(), QStringList({"sw", "docs"}));
}

// The generated main() creates the application object before the tests build any widgets.
QTEST_MAIN(tst_SystemViews)
#include "tst_SystemViews.moc"
