/*
 * Tests editing a component's API interfaces through the table model, its delegate, the summary
 * page and the page for a single interface. QtTest runs init() before each test and each data row,
 * so they start from the same two interfaces: row 0 complete, row 1 with neither name nor
 * definition. Edits go in through a model or page and are then looked up in the component, since
 * they must land in that shared object and not just in the view. Signal counts are compared too,
 * and the last test carries edits through XML writing and reading.
 */
#include "support/FakeLibrary.h"
#include "support/ScriptedUserDialogs.h"

#include <componenteditor/software/apiInterfaces/ApiInterfaceEditor.h>
#include <componenteditor/software/apiInterfaces/ApiInterfacesDelegate.h>
#include <componenteditor/software/apiInterfaces/ApiInterfacesEditor.h>
#include <componenteditor/software/apiInterfaces/ApiInterfacesModel.h>

#include <common/AssistedLineEdit.h>
#include <common/EditableTableView.h>
#include <common/NameGroupEditor.h>
#include <common/VLNVEditor.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/ComponentReader.h>
#include <docmodel/component/ComponentWriter.h>
#include <docmodel/designconfiguration/ApiInterface.h>

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QDomDocument>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QMimeData>
#include <QSortFilterProxyModel>
#include <QtTest>

namespace
{
const VLNV componentVLNV(VLNV::COMPONENT, "acme.example", "sw", "driver", "1.0");
const VLNV driverApi(VLNV::APIDEFINITION, "acme.example", "sw", "driverApi", "1.0");

// An empty name and a default VLNV are accepted here, which is how init() gets a row that counts
// as incomplete.
QSharedPointer<ApiInterface> api(const QString& name, const VLNV& type, DependencyDirection direction)
{
    QSharedPointer<ApiInterface> apiInterface(new ApiInterface());
    apiInterface->setName(name);
    apiInterface->setApiType(type);
    apiInterface->setDependencyDirection(direction);
    return apiInterface;
}

// Packs a VLNV as image data holding a QVariant, which Qt files under application/x-qt-image, the
// type drops() looks for in mimeTypes(). The caller owns the returned object; drops() puts it in a
// QScopedPointer.
QMimeData* documentDrag(const VLNV& vlnv)
{
    auto* data = new QMimeData();
    data->setImageData(QVariant::fromValue(vlnv));
    return data;
}
}

// A slot ending in _data fills the table for the slot of the same name, which then runs once per
// row. The tests must stay private slots, since QtTest finds them through the meta-object.
class tst_ApiInterfaces : public QObject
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
    void addAndRemoveHandTheListBack();
    void delegateEditors();
    void summaryPage();
    void singlePageByKeys();
    void refreshWritesNothing();
    void editsSurviveSaving();

private:
    // Replaced in init(), so what one test edits can't reach the next. Models and pages get the
    // same pointer, and the tests read their writes back through it.
    QSharedPointer<Component> component_;
};

void tst_ApiInterfaces::init()
{
    ScriptedUserDialogs::current().reset();
    // cleanup() expects no unexpected requests, so a test that triggers a dialog has to script the
    // answer first.
    ScriptedUserDialogs::current().setFailOnUnexpected(true);
    component_.reset(new Component(componentVLNV));
    // The two rows have opposite directions so that both texts can be told apart, and the empty
    // row makes a write to it easy to see.
    component_->setApiInterfaces({api("drv", driverApi, DEPENDENCY_REQUESTER), api(QString(), VLNV(), DEPENDENCY_PROVIDER)});
    component_->getApiInterfaces().first()->setDisplayName("Driver");
    component_->getApiInterfaces().first()->setDescription("The driver's calls");
}

void tst_ApiInterfaces::cleanup()
{
    QCOMPARE(ScriptedUserDialogs::current().unexpectedRequests(), 0);
}

void tst_ApiInterfaces::roles_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");

    // An invalid QVariant stands for a role the model gives no answer to.
    const QVariant none;
    QTest::newRow("name") << 0 << 0 << int(Qt::DisplayRole) << QVariant("drv");
    QTest::newRow("definition") << 0 << 1 << int(Qt::DisplayRole) << QVariant("acme.example:sw:driverApi:1.0");
    // A default VLNV prints as four empty parts joined by colons, so ":::" means no reference
    // throughout these tests.
    QTest::newRow("empty definition") << 1 << 1 << int(Qt::DisplayRole) << QVariant(":::");
    QTest::newRow("requester") << 0 << 2 << int(Qt::DisplayRole) << QVariant("requester");
    QTest::newRow("provider") << 1 << 2 << int(Qt::DisplayRole) << QVariant("provider");
    QTest::newRow("display name") << 0 << 3 << int(Qt::DisplayRole) << QVariant("Driver");
    QTest::newRow("description") << 0 << 4 << int(Qt::DisplayRole) << QVariant("The driver's calls");
    QTest::newRow("no edit role") << 0 << 0 << int(Qt::EditRole) << none;
    QTest::newRow("no tool tip") << 0 << 4 << int(Qt::ToolTipRole) << none;
    QTest::newRow("valid row black") << 0 << 3 << int(Qt::ForegroundRole) << QVariant(QColor(Qt::black));
    // Text colour follows the row and not the cell: the missing name turns the definition column
    // red as well. The background goes by column, so the name cell is marked mandatory and the
    // definition cell isn't.
    QTest::newRow("unnamed row red") << 1 << 1 << int(Qt::ForegroundRole) << QVariant(QColor(Qt::red));
    QTest::newRow("name mandatory") << 1 << 0 << int(Qt::BackgroundRole) << QVariant(QColor("LemonChiffon"));
    QTest::newRow("definition white") << 1 << 1 << int(Qt::BackgroundRole) << QVariant(QColor(Qt::white));
}

void tst_ApiInterfaces::roles()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, role);
    QFETCH(QVariant, expected);
    ApiInterfacesModel model(component_, nullptr);
    // Checks the model's index, parent and row rules while it is in use and reports a breach as a
    // failure of the running test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    QCOMPARE(model.columnCount(), 5);
    QCOMPARE(model.headerData(column, Qt::Horizontal).toString(),
        QStringList({"Name", "API definition", "Dependency", "Display name", "Description", QString()}).at(column));
    QCOMPARE(model.data(model.index(row, column), role), expected);
    QCOMPARE(model.data(QModelIndex(), role), QVariant());
}

void tst_ApiInterfaces::setData_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("shown");

    QTest::newRow("name") << 0 << "timer" << true << "timer";
    QTest::newRow("four parts") << 1 << "v:l:n:1.1" << true << "v:l:n:1.1";
    // A reference needs exactly four parts between colons. "v:l:n" has three and "v:l:n:1:2" has
    // five, so both are accepted but leave an empty reference, while the dot in "v:l:n:1.1" stays
    // inside the version.
    QTest::newRow("three parts") << 1 << "v:l:n" << true << ":::";
    QTest::newRow("five parts") << 1 << "v:l:n:1:2" << true << ":::";
    QTest::newRow("provider") << 2 << "provider" << true << "provider";
    // The match is case-sensitive: "Provider" isn't "provider", so the value ends as requester,
    // though setData() still returns true.
    QTest::newRow("unknown direction") << 2 << "Provider" << true << "requester";
    QTest::newRow("display name") << 3 << "Timer" << true << "Timer";
    QTest::newRow("description") << 4 << "Ticks" << true << "Ticks";
}

void tst_ApiInterfaces::setData()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    ApiInterfacesModel model(component_, nullptr);
    QSignalSpy changed(&model, &ApiInterfacesModel::contentChanged);
    QSignalSpy cells(&model, &ApiInterfacesModel::dataChanged);
    // Start from provider so that a fallback to requester shows.
    component_->getApiInterfaces().first()->setDependencyDirection(DEPENDENCY_PROVIDER);

    QTEST(model.setData(model.index(0, column), text), "accepted");
    QTEST(model.data(model.index(0, column)).toString(), "shown");
    QCOMPARE(changed.count(), 1);
    QCOMPARE(cells.count(), 1);
    if (column == 1)
    {
        // The typed text carries no type, so the model has to supply it, even when the text was
        // malformed and the other parts are empty.
        QCOMPARE(component_->getApiInterfaces().first()->getApiType().getType(), VLNV::APIDEFINITION);
        // An empty reference is allowed.
        QCOMPARE(model.data(model.index(0, 0), Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    }

    // A write with another role or to an invalid index must change nothing, so the count from the
    // first edit stays at 1.
    QVERIFY(!model.setData(model.index(0, 0), "other", Qt::DisplayRole));
    QVERIFY(!model.setData(QModelIndex(), "other"));
    QCOMPARE(changed.count(), 1);
}

void tst_ApiInterfaces::drops_data()
{
    QTest::addColumn<QVariant>("dragged");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("onCell");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("shown");

    const QVariant apiDefinition = QVariant::fromValue(driverApi);
    const int copy = Qt::CopyAction;
    QTest::newRow("API definition") << apiDefinition << copy << 1 << true << true << driverApi.toString();
    QTest::newRow("COM definition") << QVariant::fromValue(VLNV(VLNV::COMDEFINITION, "a", "b", "c", "1"))
                                    << copy << 1 << true << false << ":::";
    QTest::newRow("component") << QVariant::fromValue(componentVLNV) << copy << 1 << true << false << ":::";
    // Accepted, yet nothing is written: the return value alone doesn't tell whether the reference
    // changed, hence the separate "shown" column.
    QTest::newRow("onto the name") << apiDefinition << copy << 0 << true << true << ":::";
    QTest::newRow("between rows") << apiDefinition << copy << 1 << false << false << ":::";
    QTest::newRow("plain text") << QVariant() << copy << 1 << true << false << ":::";
    // An ignore action returns true even for plain text, which the copy action in the row above
    // refuses.
    QTest::newRow("ignored") << QVariant() << int(Qt::IgnoreAction) << 1 << true << true << ":::";
}

void tst_ApiInterfaces::drops()
{
    QFETCH(QVariant, dragged);
    QFETCH(int, action);
    QFETCH(int, column);
    QFETCH(bool, onCell);
    ApiInterfacesModel model(component_, nullptr);
    QSignalSpy changed(&model, &ApiInterfacesModel::contentChanged);
    // An invalid QVariant selects the plain-text case. Its text names the API definition correctly
    // but holds no VLNV variant, so the drop must be refused.
    QScopedPointer<QMimeData> data(dragged.isValid() ? documentDrag(dragged.value<VLNV>()) : new QMimeData());
    if (!dragged.isValid())
    {
        data->setText("acme.example:sw:driverApi:1.0");
    }

    const QModelIndex target = model.index(1, column);
    // Qt describes a drop onto a cell by row and column -1 with the cell as parent, and a drop
    // between rows by a real row and column under the parent index. The second form names no cell
    // to fill and is refused.
    const bool accepted = onCell ? model.dropMimeData(data.data(), Qt::DropAction(action), -1, -1, target)
                                 : model.dropMimeData(data.data(), Qt::DropAction(action), 1, column, QModelIndex());
    QTEST(accepted, "accepted");
    QTEST(model.data(model.index(1, 1)).toString(), "shown");
    // Row 1 starts empty, so a text other than ":::" proves a write. A drop that writes sends
    // contentChanged twice; the refused and ignored ones send none.
    const bool written = model.data(model.index(1, 1)).toString() != ":::";
    QCOMPARE(changed.count(), written ? 2 : 0);
    QVERIFY(model.mimeTypes().contains("application/x-qt-image"));
    QVERIFY(model.flags(model.index(1, 1)) & Qt::ItemIsDropEnabled);
    // The definition cell takes drops but no typing, although setData() accepts text for it from
    // code.
    QVERIFY(!(model.flags(model.index(1, 1)) & Qt::ItemIsEditable));
}

void tst_ApiInterfaces::addAndRemoveHandTheListBack()
{
    ApiInterfacesModel model(component_, nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QStringList namesAtSignal;
    // The size is read inside the handler, not afterwards, to prove that the component already
    // holds the changed list when the signal goes out. "2:3" reads as row 2, list of three.
    connect(&model, &ApiInterfacesModel::apiAdded, this, [&](int row) {
        namesAtSignal << QString::number(row) + ":" + QString::number(component_->getApiInterfaces().size());
    });
    connect(&model, &ApiInterfacesModel::apiRemoved, this, [&](int row) {
        namesAtSignal << QString::number(row) + ":" + QString::number(component_->getApiInterfaces().size());
    });
    QSignalSpy changed(&model, &ApiInterfacesModel::contentChanged);

    // No index appends at row 2 (size 3). An index in row 0 inserts ahead of drv (size 4).
    // Removing without an index does nothing. Removing row 1 then takes drv, which the insertion
    // had moved down (size 3).
    model.onAddItem(QModelIndex());
    model.onAddItem(model.index(0, 2));
    QVERIFY(model.setData(model.index(0, 0), "first"));
    model.onRemoveItem(QModelIndex());
    model.onRemoveItem(model.index(1, 0));

    QCOMPARE(namesAtSignal, QStringList({"2:3", "0:4", "1:3"}));
    // Two additions, one rename and one removal.
    QCOMPARE(changed.count(), 4);
    const QList<QSharedPointer<ApiInterface>> apis = component_->getApiInterfaces();
    QCOMPARE(apis.size(), 3);
    QCOMPARE(apis.at(0)->name(), QString("first"));
    QCOMPARE(apis.at(1)->name(), QString());
    // Row 2 is the interface appended first, and it shows the defaults of a new one: provider, no
    // reference and no name, hence red.
    QCOMPARE(apis.at(2)->getDependencyDirection(), DEPENDENCY_PROVIDER);
    QCOMPARE(model.data(model.index(2, 1)).toString(), QString(":::"));
    QCOMPARE(model.data(model.index(2, 0), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
}

void tst_ApiInterfaces::delegateEditors()
{
    ApiInterfacesModel model(component_, nullptr);
    ApiInterfacesDelegate delegate(nullptr);
    QWidget parent;
    QStyleOptionViewItem option;

    QVERIFY(!delegate.createEditor(&parent, option, model.index(0, 1)));
    QVERIFY(qobject_cast<QLineEdit*>(delegate.createEditor(&parent, option, model.index(0, 3))));

    auto* combo = qobject_cast<QComboBox*>(delegate.createEditor(&parent, option, model.index(0, 2)));
    QVERIFY(combo);
    QVERIFY(!combo->isEditable());
    // The order of the items fixes the indexes used below: 0 is requester and 1 is provider.
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(0), QString("requester"));
    QCOMPARE(combo->itemText(1), QString("provider"));
    delegate.setEditorData(combo, model.index(1, 2));
    QCOMPARE(combo->currentIndex(), 1);
    combo->setCurrentIndex(0);
    // Row 1 starts as provider, so finding requester in the component proves that the delegate
    // wrote through the model.
    delegate.setModelData(combo, &model, model.index(1, 2));
    QCOMPARE(component_->getApiInterfaces().at(1)->getDependencyDirection(), DEPENDENCY_REQUESTER);

    auto* line = qobject_cast<QLineEdit*>(delegate.createEditor(&parent, option, model.index(0, 0)));
    delegate.setEditorData(line, model.index(0, 0));
    QCOMPARE(line->text(), QString("drv"));
    line->setText("drv2");
    delegate.setModelData(line, &model, model.index(0, 0));
    QCOMPARE(component_->getApiInterfaces().first()->name(), QString("drv2"));
}

void tst_ApiInterfaces::summaryPage()
{
    FakeLibrary library;
    library.add(componentVLNV);
    ApiInterfacesEditor page(component_, &library);
    // The spies are set up before show(), since showing the page is what requests the help page.
    QSignalSpy help(&page, &ItemEditor::helpUrlRequested);
    QSignalSpy added(&page, &ItemEditor::childAdded);
    QSignalSpy removed(&page, &ItemEditor::childRemoved);
    QSignalSpy changed(&page, &ItemEditor::contentChanged);
    page.show();
    QCOMPARE(help.last().first().toString(), QString("componenteditor/apiinterfaces.html"));

    auto* view = page.findChild<EditableTableView*>();
    QVERIFY(view);
    QCOMPARE(view->dragDropMode(), QAbstractItemView::DropOnly);
    QVERIFY(view->viewport()->acceptDrops());
    QVERIFY(view->showDropIndicator());
    QVERIFY(qobject_cast<ApiInterfacesDelegate*>(view->itemDelegate()));
    QVERIFY(qobject_cast<QSortFilterProxyModel*>(view->model()));

    // The view's signals are emitted by hand in place of user actions. The index passed for
    // removal belongs to the view's proxy model, while the reported rows, 2 and 0, are positions
    // in the component's list.
    emit view->addItem(QModelIndex());
    QCOMPARE(added.count(), 1);
    QCOMPARE(added.first().first().toInt(), 2);
    emit view->removeItem(view->model()->index(0, 0));
    QCOMPARE(removed.first().first().toInt(), 0);
    QCOMPARE(changed.count(), 2);

    // With an empty path there is no file to write, so the check is on the proposed path alone:
    // the component's directory plus the file name.
    ScriptedUserDialogs::current().answerPath(QString());
    view->onCSVExport();
    QCOMPARE(ScriptedUserDialogs::current().requests().last().directory,
        library.getDirectoryPath(componentVLNV) + "/apiIfListing.csv");
}

void tst_ApiInterfaces::singlePageByKeys()
{
    FakeLibrary library;
    const QSharedPointer<ApiInterface> apiInterface = component_->getApiInterfaces().at(1);
    ApiInterfaceEditor page(&library, component_, apiInterface);
    QSignalSpy help(&page, &ItemEditor::helpUrlRequested);
    QSignalSpy changed(&page, &ItemEditor::contentChanged);
    page.show();
    // Keyboard focus needs an exposed window, so this wait comes before the first setFocus() and
    // key event.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(help.last().first().toString(), QString("componenteditor/apiinterface.html"));

    auto* names = page.findChild<NameGroupEditor*>();
    QCOMPARE(names->title(), QString("Name and description"));
    QLineEdit* nameField = names->findChildren<QLineEdit*>().first();
    nameField->setFocus();
    QTest::keyClicks(nameField, "ctrl");
    QCOMPARE(apiInterface->name(), QString("ctrl"));

    auto* typeEditor = page.findChild<VLNVEditor*>();
    QCOMPARE(typeEditor->title(), QString("API definition"));
    const QList<AssistedLineEdit*> fields = typeEditor->findChildren<AssistedLineEdit*>();
    QCOMPARE(fields.size(), 4);
    for (AssistedLineEdit* field : fields)
    {
        QVERIFY(!field->property("mandatoryField").toBool());
    }
    // A partial reference is stored as typed.
    QTest::keyClicks(fields.at(0), "acme.example");
    // The fields run vendor, library, name, version. Filling 0 and 2 leaves library and version
    // empty, which is why the stored reference isn't valid below.
    QTest::keyClicks(fields.at(2), "timerApi");
    QCOMPARE(apiInterface->getApiType().getVendor(), QString("acme.example"));
    QCOMPARE(apiInterface->getApiType().getName(), QString("timerApi"));
    QCOMPARE(apiInterface->getApiType().getType(), VLNV::APIDEFINITION);
    QVERIFY(!apiInterface->getApiType().isValid());

    QGroupBox* details = nullptr;
    for (QGroupBox* box : page.findChildren<QGroupBox*>())
    {
        if (box->title() == "Details")
        {
            details = box;
        }
    }
    QVERIFY(details);
    auto* grid = qobject_cast<QGridLayout*>(details->layout());
    QCOMPARE(grid->columnMinimumWidth(1), 100);
    QCOMPARE(grid->columnStretch(2), 1);
    auto* combo = details->findChild<QComboBox*>();
    QCOMPARE(combo->currentText(), QString("provider"));
    // The typing above may have sent signals already, so the key press is measured against the
    // count so far. Up moves from provider at index 1 to requester at index 0.
    const int before = changed.count();
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Up);
    QCOMPARE(apiInterface->getDependencyDirection(), DEPENDENCY_REQUESTER);
    QCOMPARE(changed.count(), before + 1);
}

void tst_ApiInterfaces::refreshWritesNothing()
{
    FakeLibrary library;
    const QSharedPointer<ApiInterface> apiInterface = component_->getApiInterfaces().at(1);
    ApiInterfaceEditor page(&library, component_, apiInterface);
    QSignalSpy changed(&page, &ItemEditor::contentChanged);

    // The interface is changed behind the page's back, so refresh() has to fetch the new values
    // into the widgets.
    apiInterface->setDependencyDirection(DEPENDENCY_REQUESTER);
    apiInterface->setApiType(driverApi);
    page.refresh();

    QCOMPARE(page.findChild<QComboBox*>()->currentText(), QString("requester"));
    QCOMPARE(page.findChild<VLNVEditor*>()->getVLNV(), driverApi);
    // Loading widgets can fire their own change signals. If the page acted on them, a refresh
    // would count as an edit or write half-loaded values back over the interface; the last check
    // covers the second case.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(apiInterface->getApiType(), driverApi);
}

void tst_ApiInterfaces::editsSurviveSaving()
{
    ApiInterfacesModel model(component_, nullptr);
    // The new interface lands at row 2 and starts as provider, so setting requester below is a
    // real change that has to survive.
    model.onAddItem(QModelIndex());
    QVERIFY(model.setData(model.index(2, 0), "timer"));
    QVERIFY(model.setData(model.index(2, 1), "acme.example:sw:timerApi:2.0"));
    QVERIFY(model.setData(model.index(2, 2), "requester"));
    QVERIFY(model.setData(model.index(1, 0), "log"));
    QVERIFY(model.setData(model.index(0, 4), "Calls"));

    QByteArray text;
    // Written to memory, parsed again and read into a separate component, so the checks below see
    // just what the XML carried.
    QXmlStreamWriter writer(&text);
    ComponentWriter().writeComponent(writer, component_);
    QDomDocument document;
    QVERIFY(document.setContent(text));
    const QSharedPointer<Component> saved = ComponentReader().createComponentFrom(document);
    QVERIFY(saved);

    const QList<QSharedPointer<ApiInterface>> apis = saved->getApiInterfaces();
    QCOMPARE(apis.size(), 3);
    QCOMPARE(apis.at(0)->name(), QString("drv"));
    QCOMPARE(apis.at(0)->description(), QString("Calls"));
    QCOMPARE(apis.at(0)->getApiType(), driverApi);
    QCOMPARE(apis.at(0)->getDependencyDirection(), DEPENDENCY_REQUESTER);
    QCOMPARE(apis.at(1)->name(), QString("log"));
    // A named interface without a reference must come back with an empty one and its direction
    // intact.
    QVERIFY(apis.at(1)->getApiType().isEmpty());
    QCOMPARE(apis.at(1)->getDependencyDirection(), DEPENDENCY_PROVIDER);
    QCOMPARE(apis.at(2)->getApiType(), VLNV(VLNV::APIDEFINITION, "acme.example", "sw", "timerApi", "2.0"));
    QCOMPARE(apis.at(2)->getDependencyDirection(), DEPENDENCY_REQUESTER);
}

// Supplies a main() with the application object that widgets need. The moc output is included
// below because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(tst_ApiInterfaces)
#include "tst_ApiInterfaces.moc"
