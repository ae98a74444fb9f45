/*
 * Runs the undo commands of the system design editor on small designs and checks what they change
 * and what undo brings back. Most cases are rows of one round-trip test: a builder fills a design,
 * a maker creates and applies a command, and lists of text state the expected differences. The
 * remaining tests look at what such a text does not show, such as signals, child commands, column
 * widths after saving, and values kept through repeated undo and redo. The tests share one
 * library, filled once, while each loads its own design.
 */
#include "SystemCommandFixtures.h"

#include <designeditors/systemdesign/FileSetRefChangeCommand.h>
#include <designeditors/systemdesign/HWMappingItem.h>
#include <designeditors/systemdesign/PropertyValuesChangeCommand.h>
#include <designeditors/systemdesign/ReplaceSystemComponentCommand.h>
#include <designeditors/systemdesign/SWComponentItem.h>
#include <designeditors/systemdesign/SystemColumnDeleteCommand.h>
#include <designeditors/systemdesign/SystemComponentAddCommand.h>
#include <designeditors/systemdesign/SystemComponentDeleteCommand.h>
#include <designeditors/systemdesign/TypeDefinitionChangeCommand.h>

#include <docmodel/design/DesignReader.h>
#include <library/LibraryHandler.h>

#include <QDomDocument>
#include <QSignalSpy>
#include <QtTest>

using namespace SystemCommandFixtures;

namespace
{
// "cpu0" of "core" holding "app"; "free" stands in a column.
void mappedBoard(Design& design)
{
    addHW(design, "cpu0", "core");
    // The last argument maps "app" to "cpu0" and comes back in the expected texts as
    // "app>{uuid-cpu0}". "free" is given none, so nothing follows its ">".
    addSW(design, "app", "driver", "{uuid-cpu0}");
    addSW(design, "free", "driver");
}

// The stack in one column of instances "Low" and the interface column "Out"; "peer" joins the two
// instances inside the column.
void oneColumnStack(Design& design)
{
    addColumn(design, "Low", ColumnTypes::COMPONENTS, 0);
    addColumn(design, "Out", ColumnTypes::IO, 1);
    addSW(design, "drv", "driver", QString(), QPointF(100, 100));
    addSW(design, "drv2", "driver", QString(), QPointF(100, 300));
    // "up" and "down" lead out of the column to "a" and "c", while "peer" has both ends inside it.
    // Deleting either column therefore affects a different set of connections.
    addApi(design, "up", "drv.uart", "a");
    addCom(design, "down", "drv.tx", "c");
    addApi(design, "peer", "drv.uart", "drv2.uart");
}

// The cast gives null if the library's object for this name is not a component.
QSharedPointer<Component> libraryComponent(LoadedDesign& loaded, const QString& name)
{
    return loaded.diagram->getLibraryInterface()->getModel(vlnv(VLNV::COMPONENT, name)).dynamicCast<Component>();
}

// An empty component name gives a draft on a new, empty component, so it has no ports that
// connections could move to. Any other name is looked up in the library. The item comes back as a
// raw pointer, which the rows pass straight to a command.
SWComponentItem* newSoftware(LoadedDesign& loaded, const QString& name, const QString& component)
{
    if (component.isEmpty())
    {
        auto instance = QSharedPointer<SWInstance>::create();
        instance->setInstanceName(name);
        instance->setDraft(true);
        return new SWComponentItem(loaded.diagram->getLibraryInterface(), QSharedPointer<Component>::create(), instance);
    }
    const QSharedPointer<Component> model = libraryComponent(loaded, component);
    return new SWComponentItem(loaded.diagram->getLibraryInterface(), model, SystemFixtures::swInstance(model, name));
}

// Runs the command once before handing it over, so what the maker returns is already applied and
// the next step on it is an undo. The returned pointer owns the command.
QSharedPointer<QUndoCommand> applied(QUndoCommand* command)
{
    command->redo();
    return QSharedPointer<QUndoCommand>(command);
}

// Passes the design through XML text, so the result holds only what was really written and shares
// no objects with the original.
QSharedPointer<Design> readBack(const QSharedPointer<Design>& design)
{
    QString text;
    QXmlStreamWriter writer(&text);
    DesignWriter().writeDesign(writer, design);
    QDomDocument document;
    document.setContent(text);
    return DesignReader().createDesignFrom(document);
}
}

class tst_SystemComponentCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void roundTrip_data();
    void roundTrip();
    void signalsFollowEveryChange();
    void deletionBuildsConnectionChildrenOnce();
    void secondOfTwoAlikeColumnsDeleted();
    void typeDefinitionChange();
    void valueCommandsKeepBothValues();

private:
    QScopedPointer<TestLibrary> library_;
};

void tst_SystemComponentCommands::initTestCase()
{
    // The signal spies need both types registered to record the arguments: the item pointer for
    // the deletion signals and the map for the property values.
    qRegisterMetaType<ComponentItem*>();
    qRegisterMetaType<QMap<QString, QString>>();
    library_.reset(new TestLibrary);
    addComponents(*library_);
    library_->handler()->rescanLibrary();
}

void tst_SystemComponentCommands::roundTrip_data()
{
    QTest::addColumn<bool>("onlySW");
    QTest::addColumn<DesignBuilder>("build");
    QTest::addColumn<CommandMaker>("make");
    QTest::addColumn<QStringList>("applied");
    QTest::addColumn<QStringList>("undone");

    // Each expected text reads "before -> after" for one aspect of the design. In the undone list
    // the left side is still the original state and the right side the state after undo. An empty
    // list means that undo restores everything, the order included.
    const QStringList same;
    QTest::newRow("SW instance added into a mapping box takes its mapping") << false << DesignBuilder(mappedBoard)
        << CommandMaker([](LoadedDesign& l) {
               return applied(new SystemComponentAddCommand(static_cast<HWMappingItem*>(l.box("cpu0")),
                   newSoftware(l, "new", "driver"), l.design));
           })
        << QStringList{"sw app>{uuid-cpu0} api[] com[], free> api[] com[] -> sw app>{uuid-cpu0} api[] com[], free> api[] com[], new>{uuid-cpu0} api[] com[]"} << same;
    // The same kind of instance as in the row before, but its parent is a column, so nothing
    // follows "new>".
    QTest::newRow("SW instance added into a column keeps no mapping") << false << DesignBuilder(mappedBoard)
        << CommandMaker([](LoadedDesign& l) {
               return applied(new SystemComponentAddCommand(l.column("SW Components"), newSoftware(l, "new", "driver"),
                   l.design));
           })
        << QStringList{"sw app>{uuid-cpu0} api[] com[], free> api[] com[] -> sw app>{uuid-cpu0} api[] com[], free> api[] com[], new> api[] com[]"} << same;
    QTest::newRow("mapping box added") << false << DesignBuilder(mappedBoard)
        << CommandMaker([](LoadedDesign& l) {
               const QSharedPointer<Component> core = libraryComponent(l, "core");
               auto* box = new HWMappingItem(l.diagram->getLibraryInterface(), core, SystemFixtures::hwInstance(core, "cpu1"));
               return applied(new SystemComponentAddCommand(l.column("SW Components"), box, l.design));
           })
        << QStringList{"hw cpu0 -> hw cpu0, cpu1"} << same;
    // Undo appends what it restores: "drv" comes back behind "drv2", and the connections return in
    // reverse, turning "up, down" into "down, up". The api and com lines are absent from the
    // undone list because each holds a single connection, whose order cannot change.
    QTest::newRow("instance deleted: its connections first, restored after it") << true << DesignBuilder(connectedStack)
        << CommandMaker([](LoadedDesign& l) {
               return applied(new SystemComponentDeleteCommand(l.box("drv"), l.design));
           })
        << QStringList{"api up: drv.uart - a -> api ", "com down: drv.tx - c -> com ", "routes up, down -> routes ", "sw drv> api[] com[], drv2> api[] com[] -> sw drv2> api[] com[]"} << QStringList{"routes up, down -> routes down, up", "sw drv> api[] com[], drv2> api[] com[] -> sw drv2> api[] com[], drv> api[] com[]"};
    // Both instances stay in the design and only the connections move, taking names built from
    // their new ends: "up" becomes "drv2_uart_to_a". "drv2" also gains stored port positions,
    // which the expected state after undo still lists.
    QTest::newRow("two existing instances swapped") << true << DesignBuilder(connectedStack)
        << CommandMaker([](LoadedDesign& l) {
               return applied(new ReplaceSystemComponentCommand(l.box("drv"), l.box("drv2"), true, true, l.design));
           })
        << QStringList{"api up: drv.uart - a -> api drv2_uart_to_a: drv2.uart - a", "com down: drv.tx - c -> com drv2_tx_to_c: drv2.tx - c", "routes up, down -> routes drv2_uart_to_a, drv2_tx_to_c", "sw drv> api[] com[], drv2> api[] com[] -> sw drv> api[] com[], drv2> api[uart@-110,40] com[tx@110,40]"} << QStringList{"sw drv> api[] com[], drv2> api[] com[] -> sw drv> api[] com[], drv2> api[uart@-110,40] com[tx@110,40]"};
    // "fresh" is made from the same component as "drv", so its ports match by name and the
    // connections are moved, not deleted. That is why the undone list has no routes line, unlike
    // the deletion row: their order survives.
    QTest::newRow("replaced by a matching new instance: connections move over") << true << DesignBuilder(connectedStack)
        << CommandMaker([](LoadedDesign& l) {
               return applied(new ReplaceSystemComponentCommand(l.box("drv"), newSoftware(l, "fresh", "driver"), false,
                   false, l.design));
           })
        << QStringList{"api up: drv.uart - a -> api fresh_uart_to_a: fresh.uart - a", "com down: drv.tx - c -> com fresh_tx_to_c: fresh.tx - c", "routes up, down -> routes fresh_uart_to_a, fresh_tx_to_c", "sw drv> api[] com[], drv2> api[] com[] -> sw drv2> api[] com[], fresh> api[uart@-110,40] com[tx@110,40]"} << QStringList{"sw drv> api[] com[], drv2> api[] com[] -> sw drv2> api[] com[], drv> api[] com[]"};
    // The draft offers no "uart" or "tx", so both connections are deleted, and undo reverses their
    // order just as after a plain deletion.
    QTest::newRow("replaced by a draft: unmatched connections deleted") << true << DesignBuilder(connectedStack)
        << CommandMaker([](LoadedDesign& l) {
               return applied(new ReplaceSystemComponentCommand(l.box("drv"), newSoftware(l, "fresh", QString()), false,
                   false, l.design));
           })
        << QStringList{"api up: drv.uart - a -> api ", "com down: drv.tx - c -> com ", "routes up, down -> routes ", "sw drv> api[] com[], drv2> api[] com[] -> sw drv2> api[] com[], fresh> api[] com[]"} << QStringList{"routes up, down -> routes down, up", "sw drv> api[] com[], drv2> api[] com[] -> sw drv2> api[] com[], drv> api[] com[]"};
    // "peer" touches both deleted instances, so it could be collected twice, once for "drv" and
    // once for "drv2". After undo the routes are the exact reverse, "down, peer, up", which shows
    // it restored once.
    QTest::newRow("column of instances deleted, the connection inside once") << true << DesignBuilder(oneColumnStack)
        << CommandMaker([](LoadedDesign& l) {
               return applied(new SystemColumnDeleteCommand(l.diagram->getLayout().data(), l.column("Low"), l.design));
           })
        << QStringList{"api up: drv.uart - a, peer: drv.uart - drv2.uart -> api ", "com down: drv.tx - c -> com ", "routes up, peer, down -> routes ", "sw drv> api[] com[], drv2> api[] com[] -> sw ", "columns Low, Out -> columns Out"} << QStringList{"api up: drv.uart - a, peer: drv.uart - drv2.uart -> api peer: drv.uart - drv2.uart, up: drv.uart - a", "routes up, peer, down -> routes down, peer, up", "sw drv> api[] com[], drv2> api[] com[] -> sw drv2> api[] com[], drv> api[] com[]", "columns Low, Out -> columns Out, Low"};
    // "peer" survives because neither of its ends is in "Out", and the two restored connections
    // line up behind it. No columns line is needed after undo: "Out" was last before, so appending
    // it gives the old order.
    QTest::newRow("interface column deleted with the interfaces' connections") << true << DesignBuilder(oneColumnStack)
        << CommandMaker([](LoadedDesign& l) {
               return applied(new SystemColumnDeleteCommand(l.diagram->getLayout().data(), l.column("Out"), l.design));
           })
        << QStringList{"api up: drv.uart - a, peer: drv.uart - drv2.uart -> api peer: drv.uart - drv2.uart", "com down: drv.tx - c -> com ", "routes up, peer, down -> routes peer", "columns Low, Out -> columns Low"} << QStringList{"api up: drv.uart - a, peer: drv.uart - drv2.uart -> api peer: drv.uart - drv2.uart, up: drv.uart - a", "routes up, peer, down -> routes peer, down, up"};
}

void tst_SystemComponentCommands::roundTrip()
{
    QFETCH(bool, onlySW);
    QFETCH(DesignBuilder, build);
    QFETCH(CommandMaker, make);
    // Within this function the fetched list hides the helper of the same name.
    QFETCH(QStringList, applied);
    QFETCH(QStringList, undone);
    checkRoundTrip(library_->handler(), onlySW, build, make, applied, undone, false);
}

void tst_SystemComponentCommands::signalsFollowEveryChange()
{
    LoadedDesign loaded(library_->handler(), true, connectedStack);
    SystemComponentItem* box = loaded.box("drv");
    SystemComponentDeleteCommand command(box, loaded.design);
    // The spies are attached before the first redo() so that its signal is counted. Redo, undo,
    // redo then gives two removals and one instantiation.
    QSignalSpy removed(&command, &SystemComponentDeleteCommand::componentInstanceRemoved);
    QSignalSpy instantiated(&command, &SystemComponentDeleteCommand::componentInstantiated);
    command.redo();
    command.undo();
    command.redo();
    QCOMPARE(removed.count(), 2);
    QCOMPARE(instantiated.count(), 1);
    // The signal carries the base class pointer, and the variant is read back as that type, so the
    // box is cast to it for the comparison.
    QCOMPARE(removed.first().first().value<ComponentItem*>(), static_cast<ComponentItem*>(box));
}

void tst_SystemComponentCommands::deletionBuildsConnectionChildrenOnce()
{
    LoadedDesign loaded(library_->handler(), true, connectedStack);
    SystemComponentDeleteCommand command(loaded.box("drv"), loaded.design);
    // The children for "up" and "down" are made by the first redo(), not by the constructor. The
    // second redo() has to reuse them; building them again would raise the count from 2 to 4.
    QCOMPARE(command.childCount(), 0);
    command.redo();
    QCOMPARE(command.childCount(), 2);
    command.undo();
    QVERIFY(loaded.connection("up"));
    command.redo();
    QCOMPARE(command.childCount(), 2);
    QVERIFY(!loaded.connection("up"));
}

void tst_SystemComponentCommands::secondOfTwoAlikeColumnsDeleted()
{
    // Name and kind are equal, so only the widths, 200 and 300, tell the columns apart. A deletion
    // that looked the column up by name could hit the first one instead.
    auto twoAlike = [](Design& d) {
        addColumn(d, "SW Components", ColumnTypes::COMPONENTS, 0, 200);
        addColumn(d, "SW Components", ColumnTypes::COMPONENTS, 1, 300);
    };
    LoadedDesign loaded(library_->handler(), false, twoAlike);
    GraphicsColumn* second = loaded.column("SW Components", 1);
    QCOMPARE(second->getColumnDesc()->getWidth(), 300u);
    SystemColumnDeleteCommand command(loaded.diagram->getLayout().data(), second, loaded.design);
    command.redo();
    QCOMPARE(loaded.design->getColumns().size(), 1);
    QCOMPARE(loaded.design->getColumns().first()->getWidth(), 200u);

    // The remaining column is also checked after writing and loading, so that the saved design is
    // known to have lost the right one too.
    const QSharedPointer<Design> saved = readBack(loaded.design);
    LoadedDesign reloaded(library_->handler(), false, [&saved](Design& d) {
        for (const QSharedPointer<ColumnDesc>& column : saved->getColumns())
        {
            d.addColumn(column);
        }
    });
    QCOMPARE(reloaded.diagram->getLayout()->getColumns().size(), 1);
    QCOMPARE(reloaded.column("SW Components")->getColumnDesc()->getWidth(), 200u);

    // Undo acts on the first loaded design, not on the reloaded one, and puts the column of width
    // 300 back at the end.
    command.undo();
    QCOMPARE(loaded.design->getColumns().last()->getWidth(), 300u);
}

void tst_SystemComponentCommands::typeDefinitionChange()
{
    LoadedDesign loaded(library_->handler(), true, connectedStack);
    auto* port = static_cast<SWPortItem*>(loaded.end("drv.uart"));
    const VLNV before = port->getTypeDefinition();
    const VLNV dropped = SystemFixtures::apiType("other.api");
    // The port has its new type before the command exists. The command is given only the old type
    // and has to get the new one from the port, which is why this test starts with undo() instead
    // of redo().
    port->setTypeDefinition(dropped);
    TypeDefinitionChangeCommand command(port, before);
    command.undo();
    QCOMPARE(port->getTypeDefinition(), before);
    command.redo();
    QCOMPARE(port->getTypeDefinition(), dropped);
}

void tst_SystemComponentCommands::valueCommandsKeepBothValues()
{
    LoadedDesign loaded(library_->handler(), true, connectedStack);
    auto* box = static_cast<SWComponentItem*>(loaded.box("drv"));
    const QMap<QString, QString> oldValues{{"rate", "9600"}};
    const QMap<QString, QString> newValues{{"rate", "115200"}, {"parity", "none"}};
    // The old values must be in place before the commands are built, since their constructors are
    // given only the new ones.
    box->setPropertyValues(oldValues);
    box->setFileSetRef(QStringLiteral("sources"));
    // Created after the first setPropertyValues(), so that call is not counted.
    QSignalSpy shown(box, &SystemComponentItem::propertyValuesChanged);

    PropertyValuesChangeCommand values(box, newValues);
    FileSetRefChangeCommand fileSet(box, QStringLiteral("tests"));
    // The second round shows that the commands still hold both values after a full redo and undo.
    // The undos run in the opposite order to the redos, as on an undo stack.
    for (int round = 0; round < 2; ++round)
    {
        values.redo();
        fileSet.redo();
        QCOMPARE(box->getPropertyValues(), newValues);
        QCOMPARE(box->getFileSetRef(), QStringLiteral("tests"));
        fileSet.undo();
        values.undo();
        QCOMPARE(box->getPropertyValues(), oldValues);
        QCOMPARE(box->getFileSetRef(), QStringLiteral("sources"));
    }
    // The dock shows each value as it comes back.
    QCOMPARE(shown.count(), 4);
    using ValueMap = QMap<QString, QString>;
    QCOMPARE(shown.last().first().value<ValueMap>(), oldValues);
}

QTEST_MAIN(tst_SystemComponentCommands)
#include "tst_SystemComponentCommands.moc"
