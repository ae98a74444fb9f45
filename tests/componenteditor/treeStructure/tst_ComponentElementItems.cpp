/*
 * Builds category rows of the component editor tree over an in-memory component and compares their
 * label, tooltip, font, validity, child rows, pages and signals with expected values. Qt Test runs
 * init() before each test function and each data row, so a test starts with a new component, model
 * and root item. A test first shapes component_, then calls build(), which creates one row under
 * root_ and returns it. Later edits go through component_ or through signals of the row's page,
 * and the tree is read again afterwards. References are looked up in library_, where init()
 * registers one design configuration and one API definition.
 */
#include "support/FakeLibrary.h"

#include <common/EditableTableView.h>
#include <componenteditor/ItemEditor.h>
#include <componenteditor/software/apiInterfaces/ApiInterfaceEditor.h>
#include <componenteditor/software/apiInterfaces/ApiInterfacesEditor.h>
#include <componenteditor/software/systemView/SystemViewEditor.h>
#include <componenteditor/software/systemView/SystemViewsEditor.h>
#include <componenteditor/treeStructure/ComponentEditorAPIInterfacesItem.h>
#include <componenteditor/treeStructure/ComponentEditorChannelsItem.h>
#include <componenteditor/treeStructure/ComponentEditorChoicesItem.h>
#include <componenteditor/treeStructure/ComponentEditorCpusItem.h>
#include <componenteditor/treeStructure/ComponentEditorGeneralItem.h>
#include <componenteditor/treeStructure/ComponentEditorOtherClocksItem.h>
#include <componenteditor/treeStructure/ComponentEditorParametersItem.h>
#include <componenteditor/treeStructure/ComponentEditorPortsItem.h>
#include <componenteditor/treeStructure/ComponentEditorRootItem.h>
#include <componenteditor/treeStructure/ComponentEditorSWPropertiesItem.h>
#include <componenteditor/treeStructure/ComponentEditorSystemViewItem.h>
#include <componenteditor/treeStructure/ComponentEditorSystemViewsItem.h>
#include <componenteditor/treeStructure/ComponentEditorTreeModel.h>
#include <docmodel/common/ClockUnit.h>
#include <docmodel/common/Choice.h>
#include <docmodel/common/Enumeration.h>
#include <docmodel/common/Parameter.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/OtherClockDriver.h>
#include <docmodel/component/Port.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/ApiInterface.h>
#include <docmodel/designconfiguration/ComProperty.h>
#include <docmodel/designconfiguration/SystemView.h>
#include <expressions/ParameterCache.h>
#include <expressions/SystemVerilogExpressionParser.h>

#include <QAction>
#include <QApplication>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

namespace
{
// init() registers the configuration and API identities but not this one, so a component counts as
// saved only after a test stores a copy of it.
const VLNV componentVLNV(VLNV::COMPONENT, "acme.example", "ip", "timer", "1.0");
const VLNV configurationVLNV(VLNV::DESIGNCONFIGURATION, "acme.example", "ip", "timer.sysdesigncfg", "1.0");
const VLNV apiVLNV(VLNV::APIDEFINITION, "acme.example", "sw", "timerApi", "1.0");

using Fixture = std::function<void(Component&)>;

// The object's address becomes part of the value id, so two live parameters that are both named
// "width" still differ in id. Rows with duplicates therefore collide on the name alone.
QSharedPointer<Parameter> parameter(const QString& name)
{
    auto added = QSharedPointer<Parameter>::create();
    added->setName(name);
    added->setValueId("id_" + name + QString::number(reinterpret_cast<quintptr>(added.data())));
    added->setValue("8");
    return added;
}

QSharedPointer<Port> port(const QString& name)
{
    return QSharedPointer<Port>::create(name, DirectionTypes::IN);
}

// Gives a full waveform: period 10, offset 0, pulse duration 5 and pulse value 1. Clocks made here
// differ only in name, so a validity result can be traced to the name.
QSharedPointer<OtherClockDriver> clock(const QString& name)
{
    auto driver = QSharedPointer<OtherClockDriver>::create(name);
    driver->setClockPeriod(QSharedPointer<ClockUnit>::create("10"));
    driver->setClockPulseOffset(QSharedPointer<ClockUnit>::create("0"));
    driver->setClockPulseDuration(QSharedPointer<ClockUnit>::create("5"));
    driver->setClockPulseValue("1");
    return driver;
}

// Without an enumeration the choice keeps its name but has an empty value list, which is the state
// the "a choice without enumerations" row expects to be invalid.
QSharedPointer<Choice> choice(bool withEnumeration)
{
    auto added = QSharedPointer<Choice>::create();
    added->setName("speeds");
    if (withEnumeration)
    {
        auto enumeration = QSharedPointer<Enumeration>::create();
        enumeration->setValue("1");
        added->enumerations()->append(enumeration);
    }
    return added;
}

// The reference is stored as given and need not exist in library_; passing an unregistered one is
// how the tests get a dangling view.
QSharedPointer<SystemView> systemView(const QString& name, const VLNV& reference)
{
    auto view = QSharedPointer<SystemView>::create();
    view->setName(name);
    view->setHierarchyRef(reference);
    return view;
}

// An empty VLNV as type makes an untyped interface, which the data rows expect to be valid, unlike
// a type that the library does not hold.
QSharedPointer<ApiInterface> apiInterface(const QString& name, const VLNV& type)
{
    auto api = QSharedPointer<ApiInterface>::create();
    api->setName(name);
    api->setApiType(type);
    return api;
}
}

// Lets QVariant carry a Fixture, which addColumn and QFETCH rely on. The macro specialises a Qt
// template, so it has to stand at global scope, outside the unnamed namespace above.
Q_DECLARE_METATYPE(Fixture)

class tst_ComponentElementItems : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void texts_data();
    void texts();
    void fontAndValidity_data();
    void fontAndValidity();
    void systemViewOpensOnlyWhatIsSaved_data();
    void systemViewOpensOnlyWhatIsSaved();
    void systemViewRowsAreLockedLikeTheirParent();
    void portsPageAsksForAnInterface();
    void apiRowsOpenTheirPages();
    void systemViewRowsOpenTheirPages();

private:
    // Returns a borrowed pointer; the row is owned by the shared pointer handed to root_, so it
    // must not be deleted by the caller.
    ComponentEditorItem* build(const QString& kind);

    FakeLibrary library_;
    // The same object is shared by the finder, the root item and each built row. Tests may
    // therefore change it after build() and expect the tree to see the change.
    QSharedPointer<Component> component_;
    QSharedPointer<ParameterFinder> finder_;
    QSharedPointer<ExpressionParser> parser_;
    QScopedPointer<ComponentEditorTreeModel> model_;
    QSharedPointer<ComponentEditorRootItem> root_;
};

// Creates the objects in the order of their dependencies: the finder needs the component, and the
// root item needs the library, the component and the model.
void tst_ComponentElementItems::init()
{
    component_ = QSharedPointer<Component>::create(componentVLNV);
    component_->setImplementation(CorvenaAttribute::HW);
    finder_.reset(new ParameterCache(component_));
    parser_.reset(new SystemVerilogExpressionParser());
    model_.reset(new ComponentEditorTreeModel(nullptr));
    // The root takes the raw model pointer, so the model must exist first; only then can the model
    // be given its root.
    root_.reset(new ComponentEditorRootItem(&library_, component_, model_.data()));
    model_->setRootItem(root_);
    library_.add(configurationVLNV);
    library_.add(apiVLNV);
}

// Maps a row label to the item class that shows it. The kind must be one of the ten labels
// compared here, because for any other text item stays null and the tests dereference the result
// without a check.
ComponentEditorItem* tst_ComponentElementItems::build(const QString& kind)
{
    ComponentEditorTreeModel* model = model_.data();
    ComponentEditorItem* item = nullptr;
    // The reference counter and the expression formatter are passed as null pointers below where a
    // constructor asks for them, so tests on these rows must not depend on reference counting or
    // formatted expressions.
    if (kind == "General")
        item = new ComponentEditorGeneralItem(model, &library_, component_, root_.data());
    else if (kind == "Parameters")
        item = new ComponentEditorParametersItem(model, &library_, component_, QSharedPointer<ReferenceCounter>(),
            finder_, parser_, QSharedPointer<ExpressionFormatter>(), root_.data());
    else if (kind == "Choices")
        item = new ComponentEditorChoicesItem(model, &library_, component_, parser_, root_.data());
    else if (kind == "Ports")
        item = new ComponentEditorPortsItem(model, &library_, component_, QSharedPointer<ReferenceCounter>(),
            finder_, QSharedPointer<ExpressionFormatter>(), parser_, root_.data());
    else if (kind == "Cpus")
        item = new ComponentEditorCpusItem(model, &library_, component_, parser_, root_.data());
    else if (kind == "Channels")
        item = new ComponentEditorChannelsItem(model, &library_, component_, parser_, root_.data());
    else if (kind == "Other clock drivers")
        item = new ComponentEditorOtherClocksItem(model, &library_, component_, parser_, root_.data());
    else if (kind == "Software properties")
        item = new ComponentEditorSWPropertiesItem(model, &library_, component_, root_.data());
    else if (kind == "API interfaces")
        item = new ComponentEditorAPIInterfacesItem(model, &library_, component_, root_.data());
    else if (kind == "System views")
        item = new ComponentEditorSystemViewsItem(model, &library_, component_, root_.data());
    // Ownership passes to a shared pointer here. The raw pointer returned next stays usable only
    // as long as the tree keeps that row.
    root_->addChildItem(QSharedPointer<ComponentEditorItem>(item));
    return item;
}

// The kind column serves twice: build() picks the class by it, and texts() expects the row to show
// exactly the same text.
void tst_ComponentElementItems::texts_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("tooltip");

    QTest::newRow("General") << "General" << "Contains the general settings of a component";
    QTest::newRow("Parameters") << "Parameters" << "Contains the configurable elements of the component";
    QTest::newRow("Choices") << "Choices" << "Contains the choices available in the component";
    QTest::newRow("Ports") << "Ports" << "Contains the external ports of the component";
    QTest::newRow("Cpus") << "Cpus" << "Contains the programmable cores of the component";
    QTest::newRow("Channels") << "Channels" << "Contains the channels specified for the component";
    QTest::newRow("Other clock drivers") << "Other clock drivers" << "Contains the details that define clock waveforms";
    QTest::newRow("Software properties") << "Software properties" << "Contains the software properties of the component";
    QTest::newRow("System views") << "System views" << "Contains the system views of the component";
    QTest::newRow("API interfaces") << "API interfaces" << "Contains the API interfaces of the component";
}

// Category rows only group settings, so besides the texts this expects that they cannot be opened
// on their own and have no visualizer.
void tst_ComponentElementItems::texts()
{
    QFETCH(QString, kind);
    ComponentEditorItem* item = build(kind);

    QCOMPARE(item->text(), kind);
    // QTEST compares with the named column of the current data row, so the tooltip needs no
    // QFETCH.
    QTEST(item->getTooltip(), "tooltip");
    QVERIFY(!item->canBeOpened());
    QVERIFY(!item->visualizer());
}

// Each row names a category, a step that fills the component, and the expected result. Bold means
// the category has content and valid means that content passes, so the two vary separately: a lone
// choice without enumerations is bold but invalid.
void tst_ComponentElementItems::fontAndValidity_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Fixture>("fixture");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("valid");

    // Leaves the component as init() made it. Apart from General, a category without content is
    // expected to be plain and still valid, since being empty is no error.
    const Fixture nothing = [](Component&) {};
    QTest::newRow("General is always bold") << "General" << nothing << true << true;
    QTest::newRow("no parameters") << "Parameters" << nothing << false << true;
    QTest::newRow("parameters width and depth") << "Parameters"
        << Fixture([](Component& c) { c.getParameters()->append({parameter("width"), parameter("depth")}); })
        << true << true;
    // Same name, different value ids: the pair has to be rejected because of the name.
    QTest::newRow("two parameters named width") << "Parameters"
        << Fixture([](Component& c) { c.getParameters()->append({parameter("width"), parameter("width")}); })
        << true << false;
    QTest::newRow("no choices") << "Choices" << nothing << false << true;
    QTest::newRow("a choice") << "Choices" << Fixture([](Component& c) { c.getChoices()->append(choice(true)); })
        << true << true;
    QTest::newRow("a choice without enumerations") << "Choices"
        << Fixture([](Component& c) { c.getChoices()->append(choice(false)); }) << true << false;
    // "clk" is a prefix of "clk_fast", so this row fails if names are matched by their beginning
    // instead of as a whole. The clock rows further down repeat the pair for the same reason.
    QTest::newRow("ports clk and clk_fast") << "Ports"
        << Fixture([](Component& c) { c.getPorts()->append({port("clk"), port("clk_fast")}); }) << true << true;
    QTest::newRow("two ports clk") << "Ports"
        << Fixture([](Component& c) { c.getPorts()->append({port("clk"), port("clk")}); }) << true << false;
    QTest::newRow("clocks clk and clk_fast") << "Other clock drivers"
        << Fixture([](Component& c) { c.getOtherClockDrivers()->append({clock("clk"), clock("clk_fast")}); })
        << true << true;
    QTest::newRow("two clocks clk") << "Other clock drivers"
        << Fixture([](Component& c) { c.getOtherClockDrivers()->append({clock("clk"), clock("clk")}); })
        << true << false;
    QTest::newRow("no cpus") << "Cpus" << nothing << false << true;
    QTest::newRow("no channels") << "Channels" << nothing << false << true;
    QTest::newRow("a typed software property") << "Software properties" << Fixture([](Component& c) {
        auto property = QSharedPointer<ComProperty>::create();
        property->setName("priority");
        property->setType("integer");
        c.setSWProperties({property});
    }) << true << true;
    // Differs from the row before only in the empty type, so the type alone must turn the result
    // to invalid.
    QTest::newRow("a software property without a type") << "Software properties" << Fixture([](Component& c) {
        auto property = QSharedPointer<ComProperty>::create();
        property->setName("priority");
        property->setType(QString());
        c.setSWProperties({property});
    }) << true << false;
    QTest::newRow("no system views") << "System views" << nothing << false << true;
    QTest::newRow("a system view of the library") << "System views"
        << Fixture([](Component& c) { c.setSystemViews({systemView("sys", configurationVLNV)}); }) << true << true;
    // The first view resolves and the second does not, which shows that one bad child is enough to
    // make the category invalid, wherever it stands in the list.
    QTest::newRow("a system view of a missing document") << "System views" << Fixture([](Component& c) {
        c.setSystemViews({systemView("sys", configurationVLNV),
            systemView("lost", VLNV(VLNV::DESIGNCONFIGURATION, "acme.example", "ip", "lost", "1.0"))});
    }) << true << false;
    QTest::newRow("no API interfaces") << "API interfaces" << nothing << false << true;
    // Mixes a resolvable type with an empty one; an interface without any type must not count as a
    // broken reference.
    QTest::newRow("API interface of the library") << "API interfaces" << Fixture([](Component& c) {
        c.setApiInterfaces({apiInterface("drv", apiVLNV), apiInterface("free", VLNV())});
    }) << true << true;
    QTest::newRow("API interface of a missing definition") << "API interfaces" << Fixture([](Component& c) {
        c.setApiInterfaces({apiInterface("drv", VLNV(VLNV::APIDEFINITION, "acme.example", "sw", "lost", "1.0"))});
    }) << true << false;
    // The type resolves here, so the empty name is the only reason left for the invalid result.
    QTest::newRow("unnamed API interface") << "API interfaces"
        << Fixture([](Component& c) { c.setApiInterfaces({apiInterface(QString(), apiVLNV)}); }) << true << false;
}

void tst_ComponentElementItems::fontAndValidity()
{
    QFETCH(QString, kind);
    QFETCH(Fixture, fixture);
    // Runs before build() because the row and its children are created from what the component
    // holds at that moment.
    fixture(*component_);
    ComponentEditorItem* item = build(kind);

    QTEST(item->getFont().bold(), "bold");
    QTEST(item->isValid(), "valid");
    // Emphasis may change only the weight: the size has to stay that of the application font,
    // whatever the desktop sets.
    QCOMPARE(item->getFont().pointSizeF(), QApplication::font().pointSizeF());
}

// The saved column says what the library holds under the component's identity, and openable
// whether the view may be opened. Only a stored component with the same view reference allows it.
void tst_ComponentElementItems::systemViewOpensOnlyWhatIsSaved_data()
{
    QTest::addColumn<QString>("saved");
    QTest::addColumn<bool>("openable");

    QTest::newRow("saved with the same reference") << "same" << true;
    QTest::newRow("reference changed but not saved") << "other" << false;
    QTest::newRow("component never saved") << "none" << false;
    QTest::newRow("another kind under the identity") << "design" << false;
}

// The row compares the edited component with the stored one. The action is triggered in both
// cases, and exactly one signal must follow: openSystemDesign if the view may be opened, otherwise
// errorMessage.
void tst_ComponentElementItems::systemViewOpensOnlyWhatIsSaved()
{
    QFETCH(QString, saved);
    component_->setSystemViews({systemView("sys", configurationVLNV)});
    if (saved == "same" || saved == "other")
    {
        // The copy is a separate object with the same identity, so it can play the saved state
        // while component_ remains the one being edited.
        auto stored = QSharedPointer<Component>::create(*component_);
        if (saved == "other")
        {
            // Only the stored copy is changed: it refers to "older" while the edited component
            // refers to "timer.sysdesigncfg", as after an edit that was not saved.
            stored->setSystemViews({systemView("sys", VLNV(VLNV::DESIGNCONFIGURATION, "acme.example", "ip",
                "older", "1.0"))});
        }
        library_.add(stored);
    }
    else if (saved == "design")
    {
        // Vendor, library, name and version equal those of the component, but the document is a
        // Design, so finding something under these names is not enough; it has to be a component.
        library_.add(QSharedPointer<Design>::create(VLNV(VLNV::DESIGN, "acme.example", "ip", "timer", "1.0")));
    }
    ComponentEditorItem* views = build("System views");
    QSharedPointer<ComponentEditorItem> view = views->child(0);
    // Both spies must be connected before the action is triggered, because QSignalSpy records only
    // what is emitted after its construction.
    QSignalSpy opened(model_.data(), &ComponentEditorTreeModel::openSystemDesign);
    QSignalSpy errors(model_.data(), &ComponentEditorTreeModel::errorMessage);

    QTEST(view->canBeOpened(), "openable");
    view->getActions().first()->trigger();

    QFETCH(bool, openable);
    QCOMPARE(opened.count(), openable ? 1 : 0);
    QCOMPARE(errors.count(), openable ? 0 : 1);
    if (openable)
    {
        // The second signal argument carries the name of the view, here "sys".
        QCOMPARE(opened.first().at(1).toString(), QString("sys"));
    }
    else
    {
        QCOMPARE(errors.first().first().toString(),
            QString("The changes to component must be saved before view can be opened."));
    }
}

// The tree is locked while it has one child, and the second child is created afterwards. That
// child never sees the setLocked() call itself, so its disabled page shows that it took the state
// over when it was added.
void tst_ComponentElementItems::systemViewRowsAreLockedLikeTheirParent()
{
    component_->setSystemViews({systemView("first", configurationVLNV)});
    ComponentEditorItem* views = build("System views");
    model_->setRootItem(root_);
    model_->setLocked(true);

    // The list must already hold the second view when the signal is sent, since childAdded(1)
    // carries only an index and the new row takes its name "added" from the component.
    component_->setSystemViews({systemView("first", configurationVLNV), systemView("added", configurationVLNV)});
    emit views->editor()->childAdded(1);

    QCOMPARE(views->childCount(), 2);
    QCOMPARE(views->child(1)->text(), QString("added"));
    QVERIFY(!views->child(1)->editor()->isEnabled());
    QCOMPARE(views->child(1)->getTooltip(), QString("Contains the details of a software view"));
}

// Follows a request from the page to the row: createInterface on the editor must come out once as
// the signal of the same name on the item.
void tst_ComponentElementItems::portsPageAsksForAnInterface()
{
    auto ports = static_cast<ComponentEditorPortsItem*>(build("Ports"));
    QSignalSpy asked(ports, &ComponentEditorPortsItem::createInterface);

    // Calls the member by name through the meta-object, so it must stay a signal, slot or
    // invokable without arguments. A rename breaks this at run time, not when compiling.
    QMetaObject::invokeMethod(ports->editor(), "createInterface");

    QCOMPARE(asked.count(), 1);
}

// Adds and removes interfaces through the table's signals and expects the tree and the component
// to keep the same number of entries. The tree is locked first, so an added row must also arrive
// locked.
void tst_ComponentElementItems::apiRowsOpenTheirPages()
{
    component_->setApiInterfaces({apiInterface("drv", apiVLNV)});
    ComponentEditorItem* apis = build("API interfaces");
    model_->setRootItem(root_);
    model_->setLocked(true);
    QVERIFY(qobject_cast<ApiInterfacesEditor*>(apis->editor()));
    QCOMPARE(apis->childCount(), 1);
    QCOMPARE(apis->child(0)->text(), QString("drv"));
    QCOMPARE(apis->child(0)->getTooltip(), QString("Contains the details of an API interface in the component"));
    QVERIFY(qobject_cast<ApiInterfaceEditor*>(apis->child(0)->editor()));

    // The page hands the component a new list, which the new row is read from.
    auto* view = apis->editor()->findChild<EditableTableView*>();
    // The signal is emitted directly, so it works although the page is locked for input. The
    // invalid index means that no row is selected, and the new interface lands after "drv".
    emit view->addItem(QModelIndex());
    QCOMPARE(apis->childCount(), 2);
    QCOMPARE(component_->getApiInterfaces().size(), 2);
    QVERIFY(!apis->child(1)->editor()->isEnabled());
    // Removes "drv" at row 0. What moves up is the interface added above, which has no name yet,
    // hence the empty text expected at the end.
    emit view->removeItem(view->model()->index(0, 0));
    QCOMPARE(apis->childCount(), 1);
    QVERIFY(apis->child(0)->text().isEmpty());
}

// Covers the page classes only: the category opens a summary of all views and each child opens the
// editor of a single view.
void tst_ComponentElementItems::systemViewRowsOpenTheirPages()
{
    component_->setSystemViews({systemView("first", configurationVLNV)});
    ComponentEditorItem* views = build("System views");
    QVERIFY(qobject_cast<SystemViewsEditor*>(views->editor()));
    QVERIFY(qobject_cast<SystemViewEditor*>(views->child(0)->editor()));
}

// Creates the QApplication that the pages, being widgets, and QApplication::font() need. The moc
// output is included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_ComponentElementItems)
#include "tst_ComponentElementItems.moc"
