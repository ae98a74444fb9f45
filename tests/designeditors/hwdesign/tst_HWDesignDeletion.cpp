#include "designeditors/diagramkit/SceneMouse.h"
#include "designeditors/framework/DesignText.h"
#include "support/ScriptedUserDialogs.h"
#include "support/TestLibrary.h"

#include <common/IEditProvider.h>
#include <designeditors/framework/Association.h>
#include <designeditors/framework/CrossingIndex.h>
#include <designeditors/framework/GraphicsColumn.h>
#include <designeditors/framework/GraphicsColumnLayout.h>
#include <designeditors/framework/StickyNote.h>
#include <designeditors/hwdesign/AdHocConnectionItem.h>
#include <designeditors/hwdesign/AdHocInterfaceItem.h>
#include <designeditors/hwdesign/AdHocPortItem.h>
#include <designeditors/hwdesign/BusInterfaceItem.h>
#include <designeditors/hwdesign/BusPortItem.h>
#include <designeditors/hwdesign/ColumnDeleteCommand.h>
#include <designeditors/hwdesign/ComponentDeleteCommand.h>
#include <designeditors/hwdesign/HWColumn.h>
#include <designeditors/hwdesign/HWComponentItem.h>
#include <designeditors/hwdesign/HWConnection.h>
#include <designeditors/hwdesign/HWDesignDiagram.h>
#include <designeditors/hwdesign/HWDesignWidget.h>
#include <designeditors/hwdesign/InterfaceDeleteCommand.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/CorvenaPosition.h>
#include <docmodel/component/AbstractionType.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/PortMap.h>
#include <docmodel/design/ActiveInterface.h>
#include <docmodel/design/AdHocConnection.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/design/HierInterface.h>
#include <docmodel/design/Interconnection.h>
#include <docmodel/design/PortReference.h>
#include <library/LibraryHandler.h>

#include <QDomDocument>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>

namespace
{
const VLNV LEAF = TestLibrary::component("corvena.org:ip:leaf:1.0");
const VLNV TOP = TestLibrary::component("corvena.org:ip:top.comp:1.0");

QSharedPointer<BusInterface> busInterface(const QString& name, General::InterfaceMode mode,
    const QStringList& ports = {})
{
    auto bus = QSharedPointer<BusInterface>::create();
    bus->setName(name);
    bus->setInterfaceMode(mode);
    if (!ports.isEmpty())
    {
        auto abstraction = QSharedPointer<AbstractionType>::create();
        auto portMaps = QSharedPointer<QList<QSharedPointer<PortMap>>>::create();
        for (const QString& port : ports)
        {
            auto portMap = QSharedPointer<PortMap>::create();
            portMap->setPhysicalPort(QSharedPointer<PortMap::PhysicalPort>::create(port));
            portMaps->append(portMap);
        }
        abstraction->setPortMaps(portMaps);
        bus->getAbstractionTypes()->append(abstraction);
    }
    return bus;
}

QSharedPointer<Port> port(const QString& name, DirectionTypes::Direction direction, bool adHoc = false)
{
    auto result = QSharedPointer<Port>::create(name, direction);
    result->setAdHocVisible(adHoc);
    return result;
}

// Bus interfaces m (master) and s (slave); port a shown ad hoc, port b not.
QSharedPointer<Component> leafComponent()
{
    auto leaf = QSharedPointer<Component>::create(LEAF);
    leaf->setImplementation(CorvenaAttribute::HW);
    leaf->getBusInterfaces()->append({busInterface("m", General::MASTER), busInterface("s", General::SLAVE)});
    leaf->getPorts()->append({port("a", DirectionTypes::IN, true), port("b", DirectionTypes::OUT)});
    return leaf;
}

// Interfaces up (mapped to ext_in and ext_out) and down (mapped to ext_out); ext_in shown ad hoc.
QSharedPointer<Component> topComponent()
{
    auto top = QSharedPointer<Component>::create(TOP);
    top->setImplementation(CorvenaAttribute::HW);
    top->getBusInterfaces()->append({busInterface("up", General::MIRROREDSLAVE, {"ext_in", "ext_out"}),
        busInterface("down", General::MIRROREDMASTER, {"ext_out"})});
    top->getPorts()->append({port("ext_in", DirectionTypes::IN, true), port("ext_out", DirectionTypes::OUT)});
    return top;
}

QSharedPointer<Interconnection> connection(const QString& name, const QString& first, const QString& second)
{
    const QStringList from = first.split('.');
    auto result = QSharedPointer<Interconnection>::create(name,
        QSharedPointer<ActiveInterface>::create(from.at(0), from.at(1)));
    const QStringList to = second.split('.');
    if (to.size() == 2)
    {
        result->getActiveInterfaces()->append(QSharedPointer<ActiveInterface>::create(to.at(0), to.at(1)));
    }
    else
    {
        result->getHierInterfaces()->append(QSharedPointer<HierInterface>::create(second));
    }
    return result;
}

QSharedPointer<AdHocConnection> adHocConnection(const QString& name, const QStringList& internals,
    const QStringList& externals = {})
{
    auto result = QSharedPointer<AdHocConnection>::create(name);
    for (const QString& reference : internals)
    {
        const QStringList parts = reference.split('.');
        result->getInternalPortReferences()->append(QSharedPointer<PortReference>::create(parts.at(1), parts.at(0)));
    }
    for (const QString& reference : externals)
    {
        result->getExternalPortReferences()->append(QSharedPointer<PortReference>::create(reference));
    }
    return result;
}

// leaf_0 and leaf_1 joined by c0 (m to s) and by the ad-hoc wire w0 (a to a); c1 joins leaf_1's m
// to the top interface up; t0 and t1 both end at leaf_0's tmp, a port only the design knows.
QSharedPointer<Design> sampleDesign()
{
    auto design = QSharedPointer<Design>::create(TestLibrary::design("corvena.org:ip:top.design:1.0"));
    for (const QString& name : {"leaf_0", "leaf_1"})
    {
        design->getComponentInstances()->append(QSharedPointer<ComponentInstance>::create(name,
            QSharedPointer<ConfigurableVLNVReference>::create(LEAF)));
    }
    design->getInterconnections()->append({connection("c0", "leaf_0.m", "leaf_1.s"),
        connection("c1", "leaf_1.m", "up"), connection("t0", "leaf_0.tmp", "leaf_1.s"),
        connection("t1", "leaf_0.tmp", "down")});
    design->getAdHocConnections()->append({adHocConnection("w0", {"leaf_0.a", "leaf_1.a"}),
        adHocConnection("w1", {"leaf_1.a"}, {"ext_in"})});
    return design;
}

// The design text's lines in sorted order, without the points of the routes: restored items may
// stand in another order of their lists, and a column layout redrawn on undo re-routes the
// connections of the items it moves.
QStringList sortedLines(const QString& text)
{
    QStringList lines;
    bool inRoute = false;
    for (QString line : text.split('\n'))
    {
        line = line.trimmed();
        if (line.startsWith("<corvena:route "))
        {
            inRoute = !line.endsWith("/>");
            line.remove(QRegularExpression("/?>$"));
        }
        else if (line == "</corvena:route>")
        {
            inRoute = false;
            continue;
        }
        else if (inRoute)
        {
            continue;
        }
        lines.append(line);
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

// The element with its attributes and text, one line, and below it its children, those of lists
// in sorted order: an undo may append an element it gives back. A route keeps its points' order.
QString canonical(const QDomElement& element, const QString& indent = QString())
{
    QStringList attributes;
    const QDomNamedNodeMap map = element.attributes();
    for (int i = 0; i < map.count(); ++i)
    {
        attributes.append(map.item(i).nodeName() + "=\"" + map.item(i).nodeValue() + "\"");
    }
    std::sort(attributes.begin(), attributes.end());
    QStringList children;
    QString text;
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling())
    {
        if (child.isElement())
        {
            children.append(canonical(child.toElement(), indent + "  "));
        }
        else if (child.isText())
        {
            text += child.nodeValue().trimmed();
        }
    }
    if (element.tagName() != "corvena:route")
    {
        std::sort(children.begin(), children.end());
    }
    QStringList lines {indent + element.tagName() + " " + attributes.join(' ') + " " + text};
    return (lines + children).join('\n');
}

QStringList canonicalDesign(QSharedPointer<Design> design)
{
    QDomDocument document;
    document.setContent(designText(design));
    return canonical(document.documentElement()).split('\n');
}

QStringList sortedNames(const QList<QString>& names)
{
    QStringList result = names;
    std::sort(result.begin(), result.end());
    return result;
}

// The HW design tab on the sample design, its library holding the leaf component.
struct DeletionTab
{
    DeletionTab()
    {
        ScriptedUserDialogs::current().reset();
        library.add(leafComponent());
        design = sampleDesign();
        diagram()->setDesign(top, design, QSharedPointer<DesignConfiguration>());
    }

    HWDesignDiagram* diagram() const
    {
        return static_cast<HWDesignDiagram*>(tab.getDiagram());
    }

    template <typename T>
    T* item(const QString& name) const
    {
        for (QGraphicsItem* candidate : diagram()->items())
        {
            if (candidate->type() != T::TYPE)
            {
                continue;
            }
            auto* typed = static_cast<T*>(candidate);
            if (nameOf(typed) == name)
            {
                return typed;
            }
        }
        return nullptr;
    }

    static QString nameOf(GraphicsConnection* connection) { return connection->name(); }
    static QString nameOf(ConnectionEndpoint* endpoint)
    {
        return endpoint->getOwnerItem() ? endpoint->getOwnerItem()->name() + "." + endpoint->name()
                                        : endpoint->name();
    }
    static QString nameOf(ComponentItem* instance) { return instance->name(); }
    static QString nameOf(GraphicsColumn* column) { return column->name(); }

    QGraphicsItem* named(const QString& spec) const
    {
        const QString kind = spec.section(':', 0, 0);
        const QString name = spec.section(':', 1);
        if (kind == "instance") return item<HWComponentItem>(name);
        if (kind == "connection") return item<HWConnection>(name);
        if (kind == "port") return item<BusPortItem>(name);
        if (kind == "interface") return item<BusInterfaceItem>(name);
        if (kind == "adhoc") return item<AdHocConnectionItem>(name);
        if (kind == "adhocport") return item<AdHocPortItem>(name);
        if (kind == "toport") return item<AdHocInterfaceItem>(name);
        if (kind == "column") return diagram()->getLayout()->getColumns().value(name.toInt());
        return nullptr;
    }

    // The names of the scene's items of the kinds the deletions touch, sorted.
    QStringList sceneContent() const
    {
        QStringList names;
        for (QGraphicsItem* candidate : diagram()->items())
        {
            if (candidate->type() == HWComponentItem::TYPE)
                names.append("instance:" + nameOf(static_cast<HWComponentItem*>(candidate)));
            else if (candidate->type() == HWConnection::TYPE || candidate->type() == AdHocConnectionItem::TYPE)
                names.append("connection:" + nameOf(static_cast<GraphicsConnection*>(candidate)));
            else if (candidate->type() == BusPortItem::TYPE || candidate->type() == BusInterfaceItem::TYPE ||
                (candidate->isVisible() &&
                    (candidate->type() == AdHocPortItem::TYPE || candidate->type() == AdHocInterfaceItem::TYPE)))
                names.append("endpoint:" + nameOf(static_cast<ConnectionEndpoint*>(candidate)));
            else if (candidate->type() == HWColumn::TYPE)
                names.append("column:" + nameOf(static_cast<GraphicsColumn*>(candidate)));
        }
        return sortedNames(names);
    }

    // Shown large enough for the whole diagram, so that the mouse reaches every item.
    bool show()
    {
        tab.resize(1600, 1000);
        tab.show();
        return QTest::qWaitForWindowExposed(&tab);
    }

    // Click at the start, move, click at the end, as the user draws in connect mode.
    void draw(ConnectionEndpoint* from, ConnectionEndpoint* to)
    {
        tab.setMode(MODE_CONNECT);
        SceneMouse mouse(*tab.getView());
        mouse.press(from->scenePos());
        mouse.release(from->scenePos());
        mouse.hover((from->scenePos() + to->scenePos()) / 2);
        mouse.press(to->scenePos());
        mouse.release(to->scenePos());
        tab.setMode(MODE_SELECT);
    }

    template <typename T>
    QList<T*> all() const
    {
        QList<T*> found;
        for (QGraphicsItem* candidate : diagram()->items())
        {
            if (candidate->type() == T::TYPE && candidate->isVisible())
            {
                found.append(static_cast<T*>(candidate));
            }
        }
        // The scene lists its items by stacking order, which the drags change.
        std::sort(found.begin(), found.end(), [](T* a, T* b) { return nameOf(a) < nameOf(b); });
        return found;
    }

    // The visible items of two types, as items of their common base.
    template <typename Base, typename First, typename Second>
    QList<Base*> allOf() const
    {
        QList<Base*> found;
        for (First* item : all<First>())
        {
            found.append(item);
        }
        for (Second* item : all<Second>())
        {
            found.append(item);
        }
        return found;
    }

    // Without the diagram's own selection handling, which would keep one type of the items only.
    void select(const QStringList& specs)
    {
        const QSignalBlocker blocker(diagram());
        diagram()->clearSelection();
        for (const QString& spec : specs)
        {
            QGraphicsItem* selected = named(spec);
            QVERIFY2(selected, qPrintable(spec));
            selected->setSelected(true);
        }
    }

    TestLibrary library;
    QSharedPointer<Component> top = topComponent();
    QSharedPointer<Design> design;
    HWDesignWidget tab {library.handler(), nullptr};
};
}

// The Delete key of the HW design tab and the deletion commands it builds: what one key press
// removes from the scene and the design, what one undo brings back, and when nothing happens.
class tst_HWDesignDeletion : public QObject
{
    Q_OBJECT

private slots:
    void deleteKey_data();
    void deleteKey();
    void nothingHappens_data();
    void nothingHappens();
    void interfacePortsQuestion_data();
    void interfacePortsQuestion();
    void goneAdHocPortsOfTwoInstancesHideByTheirOwn();
    void goneTopAdHocPortHidesWithItsWire();
    void instanceTakesItsNoteLines();
    void columnCoversEachConnectionOnce();
    void columnOwnsTheConnectionsOfItsInstances();
    void temporaryEndsGoWithTheirConnection();
    void undoneDeletionsDeleteNothing();
    void instanceRemovesOnlyTheFirstEqualEntry();
    void connectionFollowsAnEndThatMoved();
    void undoGivesConnectionsTheirOwnEnds();
    void editedSequenceUndoesToTheSavedDesign();
    void tabClosesWithItsHistory_data();
    void tabClosesWithItsHistory();
    void undoRestoresTheCrossingMarks_data();
    void undoRestoresTheCrossingMarks();
};

void tst_HWDesignDeletion::deleteKey_data()
{
    QTest::addColumn<QStringList>("selection");
    QTest::addColumn<QStringList>("gone");

    QTest::newRow("instance with its connections")
        << QStringList {"instance:leaf_0"}
        << QStringList {"instance:leaf_0", "endpoint:leaf_0.m", "endpoint:leaf_0.s", "endpoint:leaf_0.tmp",
               "endpoint:leaf_0.a", "connection:c0", "connection:t0", "connection:t1", "connection:w0"};
    QTest::newRow("two instances")
        << QStringList {"instance:leaf_0", "instance:leaf_1"}
        << QStringList {"instance:leaf_0", "instance:leaf_1", "endpoint:leaf_0.m", "endpoint:leaf_0.s",
               "endpoint:leaf_0.tmp", "endpoint:leaf_0.a", "endpoint:leaf_1.m", "endpoint:leaf_1.s",
               "endpoint:leaf_1.a", "connection:c0", "connection:c1", "connection:t0", "connection:t1",
               "connection:w0", "connection:w1"};
    QTest::newRow("connection between library ports")
        << QStringList {"connection:c0"} << QStringList {"connection:c0"};
    QTest::newRow("two connections on one temporary port")
        << QStringList {"connection:t0", "connection:t1"}
        << QStringList {"connection:t0", "connection:t1", "endpoint:leaf_0.tmp"};
    QTest::newRow("temporary port")
        << QStringList {"port:leaf_0.tmp"}
        << QStringList {"connection:t0", "connection:t1", "endpoint:leaf_0.tmp"};
    QTest::newRow("ports of a library component stay")
        << QStringList {"port:leaf_0.m", "port:leaf_1.s"} << QStringList {};
    QTest::newRow("ad-hoc connections")
        << QStringList {"adhoc:w0", "adhoc:w1"} << QStringList {"connection:w0", "connection:w1"};
    QTest::newRow("empty column, no question")
        << QStringList {"column:1"} << QStringList {"column:Buses"};
}

// One key press removes the selection and what hangs on it; one undo brings the scene and the
// saved design back, and redo removes the same again.
void tst_HWDesignDeletion::deleteKey()
{
    QFETCH(QStringList, selection);
    QFETCH(QStringList, gone);

    DeletionTab fixture;
    const QStringList before = fixture.sceneContent();
    const QString textBefore = designText(fixture.design);
    fixture.select(selection);

    QTest::keyClick(&fixture.tab, Qt::Key_Delete);

    QStringList expected = before;
    for (const QString& name : gone)
    {
        QVERIFY2(expected.removeAll(name) == 1, qPrintable(name));
    }
    QCOMPARE(fixture.sceneContent(), expected);
    QVERIFY(fixture.tab.getEditProvider()->canUndo());
    QVERIFY(ScriptedUserDialogs::current().requests().isEmpty());
    const QString textAfter = designText(fixture.design);
    QCOMPARE(textAfter == textBefore, gone.isEmpty());

    fixture.tab.getEditProvider()->undo();
    QCOMPARE(fixture.sceneContent(), before);
    QCOMPARE(sortedLines(designText(fixture.design)), sortedLines(textBefore));

    fixture.tab.getEditProvider()->redo();
    QCOMPARE(fixture.sceneContent(), expected);
    QCOMPARE(sortedLines(designText(fixture.design)), sortedLines(textAfter));
}

void tst_HWDesignDeletion::nothingHappens_data()
{
    QTest::addColumn<QStringList>("selection");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("locked");

    QTest::newRow("mixed selection") << QStringList {"instance:leaf_0", "interface:up"} << int(Qt::Key_Delete) << false;
    QTest::newRow("nothing selected") << QStringList {} << int(Qt::Key_Delete) << false;
    QTest::newRow("another key") << QStringList {"instance:leaf_0"} << int(Qt::Key_Backspace) << false;
    QTest::newRow("locked tab") << QStringList {"instance:leaf_0"} << int(Qt::Key_Delete) << true;
    QTest::newRow("ad-hoc port still in its component")
        << QStringList {"adhocport:leaf_0.a"} << int(Qt::Key_Delete) << false;
    QTest::newRow("top ad-hoc port still in the component")
        << QStringList {"toport:ext_in"} << int(Qt::Key_Delete) << false;
}

void tst_HWDesignDeletion::nothingHappens()
{
    QFETCH(QStringList, selection);
    QFETCH(int, key);
    QFETCH(bool, locked);

    DeletionTab fixture;
    const QStringList before = fixture.sceneContent();
    const QString textBefore = designText(fixture.design);
    fixture.select(selection);
    if (locked)
    {
        fixture.tab.setProtection(true);
        for (const QString& spec : selection)
        {
            fixture.named(spec)->setSelected(true);
        }
    }

    QTest::keyClick(&fixture.tab, Qt::Key(key));

    QCOMPARE(fixture.sceneContent(), before);
    QCOMPARE(designText(fixture.design), textBefore);
    QVERIFY(!fixture.tab.getEditProvider()->canUndo());
    QVERIFY(ScriptedUserDialogs::current().requests().isEmpty());
}

void tst_HWDesignDeletion::interfacePortsQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("portsLeft");

    QTest::newRow("yes") << int(QMessageBox::Yes) << QStringList {};
    QTest::newRow("no") << int(QMessageBox::No) << QStringList {"ext_in", "ext_out"};
}

// Deleting both top interfaces asks once, naming the shared port once; Yes takes the mapped ports
// along after hiding the ad-hoc port of ext_in with its wire; one undo brings everything back.
void tst_HWDesignDeletion::interfacePortsQuestion()
{
    QFETCH(int, answer);
    QFETCH(QStringList, portsLeft);

    DeletionTab fixture;
    const QStringList before = fixture.sceneContent();
    const QString textBefore = designText(fixture.design);
    fixture.select({"interface:up", "interface:down"});
    ScriptedUserDialogs::current().answerButton(QMessageBox::StandardButton(answer));

    QTest::keyClick(&fixture.tab, Qt::Key_Delete);

    const QList<ScriptedUserDialogs::Request> requests = ScriptedUserDialogs::current().requests();
    QCOMPARE(requests.size(), 1);
    const UserDialogs::Message& message = requests.first().message;
    QCOMPARE(message.icon, QMessageBox::Warning);
    QCOMPARE(message.title, QCoreApplication::applicationName());
    QCOMPARE(message.text, QString("Do you want to delete also the ports that are part of the interfaces?"));
    // The selection's order decides the order of the lines; each port is named once.
    QStringList details = message.detailedText.split('\n');
    QCOMPARE(details.takeFirst(), QString("Interface ports:"));
    QCOMPARE(sortedNames(details), QStringList({"* ext_in", "* ext_out"}));
    QCOMPARE(message.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(message.parent, &fixture.tab);

    QStringList ports;
    for (const QSharedPointer<Port>& remaining : *fixture.top->getPorts())
    {
        ports.append(remaining->name());
    }
    QCOMPARE(ports, portsLeft);
    QVERIFY(!fixture.item<BusInterfaceItem>("up") && !fixture.item<BusInterfaceItem>("down"));
    QVERIFY(fixture.top->getBusInterfaces()->isEmpty());
    const bool wireGone = portsLeft.isEmpty();
    QCOMPARE(!fixture.item<AdHocConnectionItem>("w1"), wireGone);

    fixture.tab.getEditProvider()->undo();
    QCOMPARE(fixture.sceneContent(), before);
    QCOMPARE(sortedLines(designText(fixture.design)), sortedLines(textBefore));
    QCOMPARE(fixture.top->getBusInterfaces()->size(), 2);
    QCOMPARE(fixture.top->getPorts()->size(), 2);

    fixture.tab.getEditProvider()->redo();
    QCOMPARE(fixture.top->getPorts()->size(), portsLeft.size());
    QCOMPARE(!fixture.item<AdHocConnectionItem>("w1"), wireGone);
}

// Port a is gone from the components of both instances: each instance hides its own port, in one
// step, and the wire between them stays.
void tst_HWDesignDeletion::goneAdHocPortsOfTwoInstancesHideByTheirOwn()
{
    DeletionTab fixture;
    HWComponentItem* first = fixture.item<HWComponentItem>("leaf_0");
    HWComponentItem* second = fixture.item<HWComponentItem>("leaf_1");
    for (HWComponentItem* instance : {first, second})
    {
        QSharedPointer<Port> gone = instance->getComponentModel()->getPort("a");
        instance->getComponentModel()->getPorts()->removeAll(gone);
    }
    QVERIFY(first->isPortAdHocVisible("a") && second->isPortAdHocVisible("a"));
    fixture.select({"adhocport:leaf_0.a", "adhocport:leaf_1.a"});

    QTest::keyClick(&fixture.tab, Qt::Key_Delete);

    QVERIFY(!first->isPortAdHocVisible("a"));
    QVERIFY(!second->isPortAdHocVisible("a"));
    QVERIFY(fixture.item<AdHocConnectionItem>("w0"));

    fixture.tab.getEditProvider()->undo();
    QVERIFY(first->isPortAdHocVisible("a"));
    QVERIFY(second->isPortAdHocVisible("a"));
    QVERIFY(first->getAdHocPort("a")->isVisible());
    QVERIFY(second->getAdHocPort("a")->isVisible());
}

// ext_in is gone from the top component: Delete hides its ad-hoc port and deletes the wire w1 at
// it; undo shows the port where it stood, with its wire.
void tst_HWDesignDeletion::goneTopAdHocPortHidesWithItsWire()
{
    DeletionTab fixture;
    const QStringList before = fixture.sceneContent();
    auto* port = fixture.item<AdHocInterfaceItem>("ext_in");
    const QPointF place = port->scenePos();
    fixture.top->getPorts()->removeAll(fixture.top->getPort("ext_in"));
    fixture.select({"toport:ext_in"});

    QTest::keyClick(&fixture.tab, Qt::Key_Delete);

    QVERIFY(!fixture.item<AdHocConnectionItem>("w1"));
    QVERIFY(!port->isVisible());
    QVERIFY(!fixture.diagram()->isPortAdHocVisible("ext_in"));
    QCOMPARE(fixture.design->getAdHocConnections()->size(), 1);

    fixture.tab.getEditProvider()->undo();
    QVERIFY(port->isVisible());
    QCOMPARE(port->scenePos(), place);
    QCOMPARE(fixture.sceneContent(), before);
    QCOMPARE(fixture.design->getAdHocConnections()->size(), 2);
}

void tst_HWDesignDeletion::instanceTakesItsNoteLines()
{
    DeletionTab fixture;
    HWComponentItem* leaf = fixture.item<HWComponentItem>("leaf_0");
    QList<Association*> lines;
    for (int i = 0; i < 2; ++i)
    {
        auto* note = new StickyNote();
        fixture.diagram()->addItem(note);
        auto* line = new Association(note, leaf, QSharedPointer<CorvenaPosition>::create(QPointF()));
        fixture.diagram()->addItem(line);
        note->addAssociation(line);
        leaf->addAssociation(line);
        lines.append(line);
    }
    fixture.select({"instance:leaf_0"});

    QTest::keyClick(&fixture.tab, Qt::Key_Delete);

    for (Association* line : lines)
    {
        QVERIFY(!line->scene());
    }
    QVERIFY(leaf->getAssociations().isEmpty());

    fixture.tab.getEditProvider()->undo();
    QCOMPARE(leaf->scene(), fixture.diagram());
    QCOMPARE(leaf->getAssociations().size(), 2);
    for (Association* line : lines)
    {
        QCOMPARE(line->scene(), fixture.diagram());
    }
}

// The components column holds both instances joined by c0: the column deletion asks once, covers
// each connection once and gives the instances no second deletion of them.
void tst_HWDesignDeletion::columnCoversEachConnectionOnce()
{
    DeletionTab fixture;
    const QStringList before = fixture.sceneContent();
    const QString textBefore = designText(fixture.design);
    GraphicsColumn* components = fixture.diagram()->getLayout()->getColumns().at(2);
    QVERIFY(components->getItems().size() == 2);
    fixture.select({"column:1", "column:2"});
    ScriptedUserDialogs::current().answerButton(QMessageBox::Yes);

    QTest::keyClick(&fixture.tab, Qt::Key_Delete);

    const QList<ScriptedUserDialogs::Request> requests = ScriptedUserDialogs::current().requests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().message.text,
        QString("The columns are not empty. Do you want to delete the columns and all of their contents?"));
    QCOMPARE(requests.first().message.icon, QMessageBox::Warning);
    QCOMPARE(requests.first().message.parent, &fixture.tab);
    QVERIFY(fixture.design->getComponentInstances()->isEmpty());
    QVERIFY(fixture.design->getInterconnections()->isEmpty());
    QCOMPARE(fixture.design->getAdHocConnections()->size(), 0);
    QCOMPARE(fixture.diagram()->getLayout()->getColumns().size(), 2);

    fixture.tab.getEditProvider()->undo();
    QCOMPARE(fixture.sceneContent(), before);
    QCOMPARE(sortedLines(designText(fixture.design)), sortedLines(textBefore));
    fixture.tab.getEditProvider()->redo();
    QVERIFY(fixture.design->getComponentInstances()->isEmpty());
}

// Six connections reach the two instances: each gets one deletion of the column's own, and the
// instance deletions under the column hold none.
void tst_HWDesignDeletion::columnOwnsTheConnectionsOfItsInstances()
{
    DeletionTab fixture;
    GraphicsColumn* components = fixture.diagram()->getLayout()->getColumns().at(2);
    ColumnDeleteCommand command(fixture.diagram(), fixture.diagram()->getLayout().data(), components);
    int componentCommands = 0;
    int connectionCommands = 0;
    for (int i = 0; i < command.childCount(); ++i)
    {
        if (dynamic_cast<const ComponentDeleteCommand*>(command.child(i)))
        {
            ++componentCommands;
            QCOMPARE(command.child(i)->childCount(), 0);
        }
        else
        {
            ++connectionCommands;
        }
    }
    QCOMPARE(componentCommands, 2);
    QCOMPARE(connectionCommands, 6);
    command.redo();
    QVERIFY(fixture.design->getInterconnections()->isEmpty());
    command.undo();
    QCOMPARE(fixture.design->getInterconnections()->size(), 4);
    QCOMPARE(fixture.design->getAdHocConnections()->size(), 2);
}

void tst_HWDesignDeletion::temporaryEndsGoWithTheirConnection()
{
    DeletionTab fixture;
    // On a draft component the temporary end stays.
    fixture.item<HWComponentItem>("leaf_0")->getComponentModel()->setVlnv(VLNV());
    fixture.select({"connection:t0"});

    QTest::keyClick(&fixture.tab, Qt::Key_Delete);

    QVERIFY(!fixture.item<HWConnection>("t0"));
    QVERIFY(fixture.item<BusPortItem>("leaf_0.tmp"));
}

void tst_HWDesignDeletion::undoneDeletionsDeleteNothing()
{
    DeletionTab fixture;
    QPointer<HWComponentItem> leaf = fixture.item<HWComponentItem>("leaf_0");
    QPointer<HWConnection> link = fixture.item<HWConnection>("c0");
    {
        ComponentDeleteCommand command(fixture.diagram(), fixture.diagram()->getLayout()->getColumns().at(2), leaf);
        command.redo();
        QVERIFY(!leaf->scene() && !link->scene());
        command.undo();
    }
    QVERIFY(leaf && link);
    QCOMPARE(leaf->scene(), fixture.diagram());
    QCOMPARE(link->scene(), fixture.diagram());
    {
        ComponentDeleteCommand command(fixture.diagram(), fixture.diagram()->getLayout()->getColumns().at(2), leaf);
        command.redo();
    }
    QVERIFY(!leaf && !link);
}

void tst_HWDesignDeletion::instanceRemovesOnlyTheFirstEqualEntry()
{
    DeletionTab fixture;
    HWComponentItem* leaf = fixture.item<HWComponentItem>("leaf_1");
    auto instances = fixture.design->getComponentInstances();
    instances->append(leaf->getComponentInstance());
    fixture.select({"instance:leaf_1"});

    QTest::keyClick(&fixture.tab, Qt::Key_Delete);

    QCOMPARE(instances->count(leaf->getComponentInstance()), 1);
    fixture.tab.getEditProvider()->undo();
    QCOMPARE(instances->count(leaf->getComponentInstance()), 2);
}

// An end that moved away meanwhile is still the connection's end on undo: the connection follows
// it and its interconnection is back in the design.
void tst_HWDesignDeletion::connectionFollowsAnEndThatMoved()
{
    DeletionTab fixture;
    HWConnection* link = fixture.item<HWConnection>("c0");
    ConnectionEndpoint* first = link->endpoint1();
    ConnectionEndpoint* second = link->endpoint2();
    const int connections = fixture.design->getInterconnections()->size();
    fixture.select({"connection:c0"});
    QTest::keyClick(&fixture.tab, Qt::Key_Delete);
    QCOMPARE(fixture.design->getInterconnections()->size(), connections - 1);

    HWComponentItem* leaf = fixture.item<HWComponentItem>("leaf_1");
    leaf->setPos(leaf->pos() + QPointF(2000, 2000));

    fixture.tab.getEditProvider()->undo();
    QCOMPARE(link->scene(), fixture.diagram());
    QCOMPARE(link->endpoint1(), first);
    QCOMPARE(link->endpoint2(), second);
    QCOMPARE(link->route().last(), second->scenePos());
    QCOMPARE(fixture.design->getInterconnections()->size(), connections);
    QVERIFY(fixture.design->getInterconnections()->contains(link->getInterconnection()));
}

// Ports dragged onto each other's places: whatever lies under the route ends on undo, each
// connection comes back on the very ends it had, bus to bus and ad hoc to ad hoc.
void tst_HWDesignDeletion::undoGivesConnectionsTheirOwnEnds()
{
    DeletionTab fixture;
    HWComponentItem* leaf = fixture.item<HWComponentItem>("leaf_1");
    QMap<GraphicsConnection*, QPair<ConnectionEndpoint*, ConnectionEndpoint*>> ends;
    for (GraphicsConnection* connection : fixture.all<HWConnection>())
    {
        ends.insert(connection, qMakePair(connection->endpoint1(), connection->endpoint2()));
    }
    for (GraphicsConnection* connection : fixture.all<AdHocConnectionItem>())
    {
        ends.insert(connection, qMakePair(connection->endpoint1(), connection->endpoint2()));
    }
    const QString textBefore = designText(fixture.design);
    fixture.select({"instance:leaf_1"});
    QTest::keyClick(&fixture.tab, Qt::Key_Delete);

    // While the instance is out, its ports trade places: the bus port m stands where the ad-hoc
    // port a stood, and s where m stood.
    auto* m = leaf->getBusPort("m");
    auto* s = leaf->getBusPort("s");
    HWConnectionEndpoint* a = leaf->getAdHocPort("a");
    const QPointF placeOfM = m->pos();
    m->setPos(a->pos());
    a->setPos(s->pos());
    s->setPos(placeOfM);

    fixture.tab.getEditProvider()->undo();

    for (auto i = ends.cbegin(); i != ends.cend(); ++i)
    {
        QCOMPARE(i.key()->endpoint1(), i.value().first);
        QCOMPARE(i.key()->endpoint2(), i.value().second);
    }
    QCOMPARE(sortedLines(designText(fixture.design)), sortedLines(textBefore));
}

// Drags of instances, ports and top-level interfaces, deletions and undos in a seeded random
// order; undoing all that is left gives the design saved before, element by element.
void tst_HWDesignDeletion::editedSequenceUndoesToTheSavedDesign()
{
    DeletionTab fixture;
    QVERIFY(fixture.show());
    // The layout as a tool that stores all of it leaves it: every route and port place is in the
    // design, so that the comparison below sees each of them.
    for (GraphicsConnection* connection : fixture.allOf<GraphicsConnection, HWConnection, AdHocConnectionItem>())
    {
        connection->setRoute(connection->route());
    }
    for (ConnectionEndpoint* port : fixture.allOf<ConnectionEndpoint, BusPortItem, AdHocPortItem>())
    {
        port->getOwnerItem()->onMovePort(port);
    }
    SceneMouse mouse(*fixture.tab.getView());
    QSharedPointer<IEditProvider> history = fixture.tab.getEditProvider();
    const QStringList saved = canonicalDesign(fixture.design);
    QRandomGenerator random(90);

    // One of the items, or null when there is none.
    auto pick = [&random](const auto& items) {
        return items.isEmpty() ? nullptr : items.at(random.bounded(items.size()));
    };
    auto drag = [&mouse](const QPointF& from, const QPointF& to) {
        mouse.press(from);
        mouse.move((from + to) / 2);
        mouse.move(to);
        mouse.release(to);
    };
    for (int step = 0; step < 60; ++step)
    {
        const QPointF offset(random.bounded(-20, 21) * 10, random.bounded(-20, 21) * 10);
        switch (random.bounded(6))
        {
        case 0:
        {
            if (HWComponentItem* instance = pick(fixture.all<HWComponentItem>()))
            {
                const QPointF grip = instance->mapToScene(QPointF(-60, 45));
                drag(grip, grip + offset);
            }
            break;
        }
        case 1:
        {
            if (ConnectionEndpoint* port = pick(fixture.allOf<ConnectionEndpoint, BusPortItem, AdHocPortItem>()))
            {
                drag(port->scenePos(), port->scenePos() + QPointF(random.bounded(2) * offset.x(), offset.y()));
            }
            break;
        }
        case 2:
        {
            const QList<ConnectionEndpoint*> interfaces =
                fixture.allOf<ConnectionEndpoint, BusInterfaceItem, AdHocInterfaceItem>();
            if (ConnectionEndpoint* item = pick(interfaces))
            {
                drag(item->scenePos(), item->scenePos() + QPointF(0, offset.y()));
            }
            break;
        }
        case 3:
        {
            QStringList deletable;
            for (HWComponentItem* item : fixture.all<HWComponentItem>())
            {
                deletable.append("instance:" + item->name());
            }
            for (HWConnection* item : fixture.all<HWConnection>())
            {
                deletable.append("connection:" + item->name());
            }
            for (AdHocConnectionItem* item : fixture.all<AdHocConnectionItem>())
            {
                deletable.append("adhoc:" + item->name());
            }
            for (BusInterfaceItem* item : fixture.all<BusInterfaceItem>())
            {
                deletable.append("interface:" + item->name());
            }
            if (deletable.isEmpty())
            {
                break;
            }
            const QString chosen = pick(deletable);
            ScriptedUserDialogs::current().reset();
            // The interfaces' ports stay in the top component.
            if (chosen.startsWith("interface:"))
            {
                ScriptedUserDialogs::current().answerButton(QMessageBox::No);
            }
            fixture.select({chosen});
            QTest::keyClick(&fixture.tab, Qt::Key_Delete);
            break;
        }
        case 4:
            history->undo();
            break;
        default:
            history->redo();
            break;
        }
    }
    while (history->canUndo())
    {
        history->undo();
    }

    QCOMPARE(canonicalDesign(fixture.design), saved);
}

void tst_HWDesignDeletion::tabClosesWithItsHistory_data()
{
    QTest::addColumn<QStringList>("selection");
    QTest::addColumn<QStringList>("drawn");
    QTest::addColumn<bool>("undone");

    QTest::newRow("bus connection deleted") << QStringList {"connection:c0"} << QStringList {} << false;
    QTest::newRow("ad-hoc connection deleted") << QStringList {"adhoc:w0"} << QStringList {} << false;
    QTest::newRow("instance with connections deleted") << QStringList {"instance:leaf_0"} << QStringList {} << false;
    QTest::newRow("column with its contents deleted") << QStringList {"column:2"} << QStringList {} << false;
    QTest::newRow("top interface with its connection deleted")
        << QStringList {"interface:up"} << QStringList {} << false;
    QTest::newRow("deletion undone") << QStringList {"instance:leaf_1"} << QStringList {} << true;
    QTest::newRow("bus connection drawn and undone")
        << QStringList {} << QStringList {"port:leaf_0.s", "port:leaf_1.m"} << true;
    QTest::newRow("ad-hoc connection drawn and undone")
        << QStringList {} << QStringList {"adhocport:leaf_0.a", "toport:ext_in"} << true;
    QTest::newRow("bus connection drawn") << QStringList {} << QStringList {"port:leaf_0.s", "port:leaf_1.m"} << false;
}

// The tab is closed with everything the edit left in its history: each connection, instance and
// interface is deleted exactly once, whoever holds it.
void tst_HWDesignDeletion::tabClosesWithItsHistory()
{
    QFETCH(QStringList, selection);
    QFETCH(QStringList, drawn);
    QFETCH(bool, undone);

    QScopedPointer<DeletionTab> fixture(new DeletionTab);
    QVERIFY(fixture->show());
    QList<QPointer<QObject>> watched;
    for (const QString& spec : selection)
    {
        watched.append(dynamic_cast<QObject*>(fixture->named(spec)));
    }
    if (!drawn.isEmpty())
    {
        auto* from = dynamic_cast<ConnectionEndpoint*>(fixture->named(drawn.first()));
        auto* to = dynamic_cast<ConnectionEndpoint*>(fixture->named(drawn.last()));
        QVERIFY(from && to);
        const int before = from->getConnections().size();
        fixture->draw(from, to);
        QCOMPARE(from->getConnections().size(), before + 1);
        watched.append(from->getConnections().last());
    }
    else
    {
        fixture->select(selection);
        ScriptedUserDialogs::current().answerButton(QMessageBox::Yes);
        QTest::keyClick(&fixture->tab, Qt::Key_Delete);
        ScriptedUserDialogs::current().reset();
    }
    QVERIFY(fixture->tab.getEditProvider()->canUndo());
    if (undone)
    {
        fixture->tab.getEditProvider()->undo();
    }

    fixture.reset();

    for (const QPointer<QObject>& object : watched)
    {
        QVERIFY(!object);
    }
}

// The crossing marks the lines keep between paints follow a deletion and its undo: the picture
// then is the one that marks found anew give.
void tst_HWDesignDeletion::undoRestoresTheCrossingMarks_data()
{
    QTest::addColumn<QString>("instance");
    QTest::newRow("the upper instance, the lower one moving up and back") << "leaf_1";
    QTest::newRow("the lower instance") << "leaf_0";
}

void tst_HWDesignDeletion::undoRestoresTheCrossingMarks()
{
    QFETCH(QString, instance);

    DeletionTab fixture;
    auto picture = [&fixture]() {
        const QRectF area = fixture.diagram()->itemsBoundingRect();
        QImage image(area.size().toSize(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        fixture.diagram()->render(&painter, QRectF(QPointF(), area.size()), area);
        return image;
    };
    auto crossingPixels = [](const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
        {
            for (int x = 0; x < image.width(); ++x)
            {
                count += image.pixel(x, y) == qRgb(160, 160, 160) ? 1 : 0;
            }
        }
        return count;
    };
    const QImage before = picture();
    QVERIFY(crossingPixels(before) > 0);

    fixture.select({"instance:" + instance});
    QTest::keyClick(&fixture.tab, Qt::Key_Delete);
    const QImage deleted = picture();
    QVERIFY(deleted != before);
    CrossingIndex::changed();
    QCOMPARE(picture(), deleted);

    fixture.tab.getEditProvider()->undo();
    const QImage undone = picture();
    QVERIFY(crossingPixels(undone) > 0);
    CrossingIndex::changed();
    QCOMPARE(picture(), undone);
}

QTEST_MAIN(tst_HWDesignDeletion)
#include "tst_HWDesignDeletion.moc"
