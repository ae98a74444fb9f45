#include "ExampleSoc.h"
#include "HWFixtures.h"
#include "SavedRoutes.h"
#include "ValidatedSave.h"
#include "WiredDesigns.h"

#include "designeditors/diagramkit/SceneMouse.h"
#include "support/ScriptedUserDialogs.h"

#include <common/IEditProvider.h>
#include <common/NameGroupBox.h>
#include <designeditors/docks/AdHocEditor.h>
#include <designeditors/docks/ComponentInstanceEditor.h>
#include <designeditors/docks/ConnectionEditor.h>
#include <designeditors/docks/InterfaceEditor.h>
#include <designeditors/hwdesign/AdHocItem.h>
#include <designeditors/hwdesign/BusInterfaceItem.h>
#include <docmodel/definitions/BusDefinition.h>
#include <docmodel/design/AdHocConnection.h>
#include <docmodel/design/MonitorInterconnection.h>
#include <docmodel/design/MonitorInterface.h>
#include <expressions/editors/ExpressionEditor.h>

#include <QAction>
#include <QDockWidget>
#include <QLineEdit>
#include <QRegularExpression>
#include <QtTest>

#include <functional>
#include <random>

namespace
{
const VLNV LEAF = TestLibrary::component("corvena.org:names:leaf:1.0");
// The leaf's interfaces and ports under another identifier: what replaces an instance.
const VLNV TWIN = TestLibrary::component("corvena.org:names:twin:1.0");
const VLNV TOP = TestLibrary::component("corvena.org:names:top:1.0");
const VLNV TOP_DESIGN = TestLibrary::design("corvena.org:names:top.design:1.0");
const VLNV LINK(VLNV::BUSDEFINITION, "corvena.org", "names", "link", "1.0");

// A bus whose masters join its slaves directly.
QSharedPointer<BusDefinition> link()
{
    auto definition = QSharedPointer<BusDefinition>::create();
    definition->setVlnv(LINK);
    definition->setDirectConnection(true);
    return definition;
}

// Master m and slave s on the link; inputs a and nc, output b, shown as ad-hoc ports.
QSharedPointer<Component> leaf(const VLNV& vlnv)
{
    QSharedPointer<Component> component = WiredDesigns::component(vlnv);
    component->getBusInterfaces()->append(
        {HWFixtures::bus("m", General::MASTER, LINK, VLNV()), HWFixtures::bus("s", General::SLAVE, LINK, VLNV())});
    component->getPorts()->append({WiredDesigns::port("a", DirectionTypes::IN, true),
        WiredDesigns::port("b", DirectionTypes::OUT, true), WiredDesigns::port("nc", DirectionTypes::IN)});
    return component;
}

QSharedPointer<Component> top()
{
    QSharedPointer<Component> component = WiredDesigns::top(TOP, TOP_DESIGN);
    // up is a draft interface: neither its mode nor its bus is set yet.
    component->getBusInterfaces()->append({HWFixtures::bus("up", General::INTERFACE_MODE_COUNT, VLNV(), VLNV()),
        HWFixtures::bus("down", General::SLAVE, LINK, VLNV())});
    component->getPorts()->append({WiredDesigns::port("ext_in", DirectionTypes::IN, true),
        WiredDesigns::port("ext_out", DirectionTypes::OUT, true)});
    return component;
}

template <typename List>
QStringList namesOf(const QSharedPointer<List>& connections)
{
    QStringList names;
    for (const auto& connection : *connections)
    {
        names.append(connection->name());
    }
    return names;
}

// The names the schema keeps unique: those of the interconnections and monitor interconnections
// together, and those of the ad-hoc connections.
QStringList interconnectionNames(const Design& design)
{
    return namesOf(design.getInterconnections()) + namesOf(design.getMonitorInterconnecions());
}

QStringList adHocNames(const Design& design)
{
    return namesOf(design.getAdHocConnections());
}

// Both, each as "scope:name", sorted.
QStringList scopedNames(const Design& design)
{
    QStringList names;
    for (const QString& name : interconnectionNames(design))
    {
        names.append("interconnections:" + name);
    }
    for (const QString& name : adHocNames(design))
    {
        names.append("ad hoc:" + name);
    }
    names.sort();
    return names;
}

QStringList duplicates(const QStringList& sorted)
{
    QStringList found;
    for (int i = 1; i < sorted.size(); ++i)
    {
        if (sorted.at(i) == sorted.at(i - 1) && !found.contains(sorted.at(i)))
        {
            found.append(sorted.at(i));
        }
    }
    return found;
}

// A top level of four leaf instances, named from the seed, whose design holds a monitor
// interconnection and an ad-hoc connection of every name the editor could give a line of it, and
// of further numbered names after some of them, as the seed has it for each. Its lines:
//   net     bus: i0.m to i1.s and i2.s, two lines from one start
//   net     ad hoc: i0.b to i1.a and i2.a, two lines from one start, named as the bus
//   i1.m to i3.s, i2.m to up and i3.b to ext_out, each by its default name.
// "up" is a draft interface of the top, "down" its slave; ext_in and ext_out its ports.
class NamedDesign
{
public:
    // The names the edits give an instance and a top-level interface.
    static constexpr const char* RENAMED_INSTANCE = "renamed_3";
    static constexpr const char* RENAMED_INTERFACE = "up_2";

    explicit NamedDesign(unsigned seed) : random_(seed)
    {
        QStringList pool {"cpu_0", "dma", "dma_2", "timer_10", "uart", "spi_1", "gpio"};
        std::shuffle(pool.begin(), pool.end(), random_);
        instances_ = pool.mid(0, 4);
        design_ = QSharedPointer<Design>::create(TOP_DESIGN);
        for (const QString& name : instances_)
        {
            design_->getComponentInstances()->append(WiredDesigns::instance(name, LEAF));
        }
        addLines();
        holdEveryName();
    }

    bool addTo(TestLibrary& library) const
    {
        return library.add(link()) && library.add(leaf(LEAF)) && library.add(leaf(TWIN)) && library.add(top()) &&
            library.add(design_);
    }

    // The instance name of i0 to i3.
    QString instance(int index) const { return instances_.at(index); }

    // The text with %0 to %3 replaced by the instance names.
    QString resolved(QString text) const
    {
        for (int i = 0; i < instances_.size(); ++i)
        {
            text.replace(QStringLiteral("%%1").arg(i), instances_.at(i));
        }
        return text;
    }

    // The instance a paste of i3 makes: the names the instance-name template may give it.
    QStringList pastedNames() const { return {instance(3) + "_0", instance(3) + "_1"}; }

private:
    QString end(int index, const QString& port) const { return instance(index) + "." + port; }

    void addLines()
    {
        auto net = WiredDesigns::connection("net", end(0, "m"), end(1, "s"));
        net->getActiveInterfaces()->append(QSharedPointer<ActiveInterface>::create(instance(2), "s"));
        design_->getInterconnections()->append({net,
            WiredDesigns::connection(instance(1) + "_m_to_" + instance(3) + "_s", end(1, "m"), end(3, "s")),
            WiredDesigns::connection(instance(2) + "_m_to_up", end(2, "m"), "up")});
        design_->getAdHocConnections()->append({WiredDesigns::adHocConnection("net", {end(0, "b"), end(1, "a"),
            end(2, "a")}), WiredDesigns::adHocConnection(instance(3) + "_b_to_ext_out", {end(3, "b")}, {"ext_out"})});
    }

    // Each default name a line of the design may get, in both scopes.
    void holdEveryName()
    {
        QStringList instanceLike = instances_;
        instanceLike.append(QString(RENAMED_INSTANCE));
        instanceLike.append(pastedNames());
        QStringList busStarts;
        QStringList adHocStarts;
        QStringList tieOffs {"ext_in_to_tiedValue", "ext_out_to_tiedValue"};
        for (const QString& name : instanceLike)
        {
            busStarts.append({name + "_m", name + "_s"});
            for (const char* port : {"a", "b", "nc"})
            {
                adHocStarts.append(name + "_" + port);
                tieOffs.append(name + "_" + port + "_to_tiedValue");
            }
        }
        const QStringList busEnds = busStarts + QStringList {"up", "down", "bus", "m", RENAMED_INTERFACE};
        const QStringList adHocEnds = adHocStarts + QStringList {"ext_in", "ext_out"};
        for (const QString& start : busStarts)
        {
            for (const QString& other : busEnds)
            {
                if (other != start)
                {
                    hold(start + "_to_" + other);
                }
            }
        }
        for (const QString& start : adHocStarts)
        {
            for (const QString& other : adHocEnds)
            {
                if (other != start)
                {
                    hold(start + "_to_" + other);
                }
            }
        }
        for (const QString& tieOff : tieOffs)
        {
            hold(tieOff);
        }
    }

    void hold(const QString& name)
    {
        holdMonitor(name);
        holdAdHoc(name);
    }

    // The name and, as the seed has it, the next numbered ones.
    QStringList numbered(const QString& name)
    {
        QStringList names {name};
        const int further = std::uniform_int_distribution<int>(0, 2)(random_);
        for (int i = 1; i <= further; ++i)
        {
            names.append(name + "_" + QString::number(i));
        }
        return names;
    }

    void holdMonitor(const QString& name)
    {
        const QStringList taken = interconnectionNames(*design_);
        for (const QString& held : numbered(name))
        {
            if (taken.contains(held))
            {
                continue;
            }
            auto monitor = QSharedPointer<MonitorInterconnection>::create(held,
                QSharedPointer<MonitorInterface>::create(instance(0), "m"));
            monitor->getMonitorInterfaces()->append(QSharedPointer<MonitorInterface>::create(instance(3), "s"));
            design_->getMonitorInterconnecions()->append(monitor);
        }
    }

    // An ad-hoc connection of one reference, to an unused input: it draws no line. The input
    // shows for it, on any instance but i1, which the replace takes out.
    void holdAdHoc(const QString& name)
    {
        const QStringList taken = adHocNames(*design_);
        const int owner = QList<int> {0, 2, 3}.at(std::uniform_int_distribution<int>(0, 2)(random_));
        for (const QString& held : numbered(name))
        {
            if (!taken.contains(held))
            {
                design_->getAdHocConnections()->append(WiredDesigns::adHocConnection(held, {end(owner, "nc")}));
            }
        }
    }

    std::mt19937 random_;
    QStringList instances_;
    QSharedPointer<Design> design_;
};

// The design tab on the named design with the docks beside it, wired to its selection as the main
// window wires them, and the user's gestures on its view.
struct NamingTab
{
    explicit NamingTab(unsigned seed) : generated(seed) {}

    bool open()
    {
        if (!generated.addTo(library))
        {
            return false;
        }
        tab = ExampleSoc::open(library, TOP);
        if (!tab)
        {
            return false;
        }
        tab->resize(1600, 1100);
        QObject::connect(tab.get(), &DesignWidget::connectionSelected, &connectionDock,
            [this](GraphicsConnection* connection) { connectionDock.setConnection(connection, diagram()); });
        QObject::connect(tab.get(), &DesignWidget::componentSelected, &instanceDock, [this](ComponentItem* item) {
            instanceDock.setComponentInstance(item, tab->getEditProvider(), design(),
                diagram()->getDesignConfiguration(), tab->getOpenViewName());
        });
        QObject::connect(tab.get(), &DesignWidget::interfaceSelected, &interfaceDock,
            [this](ConnectionEndpoint* endpoint) {
                if (auto* port = dynamic_cast<AdHocItem*>(endpoint))
                {
                    adHocDock.setAdHocPort(port, diagram(), tab->getEditProvider());
                }
                else
                {
                    interfaceDock.setInterface(endpoint, design(), tab->getEditProvider(), tab->isProtected());
                }
            });
        instanceDock.setContext(library.handler()->getModel(TOP).dynamicCast<Component>(),
            diagram()->getDesignConfiguration(), tab->getEditProvider());
        dockFrame.show();
        return QTest::qWaitForWindowExposed(&dockFrame);
    }

    HWDesignDiagram* diagram() const { return ExampleSoc::diagram(*tab); }
    QSharedPointer<Design> design() const { return diagram()->getDesign(); }

    // "i.port" with i 0 to 3, or a pasted instance's name, or a top-level interface or port.
    ConnectionEndpoint* endpoint(const QString& spec) const
    {
        const QStringList parts = generated.resolved(spec).split('.');
        if (parts.size() == 1)
        {
            for (QGraphicsItem* item : diagram()->items())
            {
                auto* end = dynamic_cast<ConnectionEndpoint*>(item);
                if (end && !end->getOwnerItem() && end->isVisible() && end->name() == parts.first())
                {
                    return end;
                }
            }
            return nullptr;
        }
        HWComponentItem* owner = ExampleSoc::instance(*tab, parts.first());
        if (!owner)
        {
            return nullptr;
        }
        ConnectionEndpoint* bus = owner->getBusPort(parts.last());
        return bus ? bus : owner->getAdHocPort(parts.last());
    }

    // The line of the connection of that name (placeholders resolved) whose ends name these.
    RecordedConnection* line(const QString& name, const QString& first, const QString& second) const
    {
        ConnectionEndpoint* one = endpoint(first);
        ConnectionEndpoint* other = endpoint(second);
        for (QGraphicsItem* item : diagram()->items())
        {
            auto* candidate = dynamic_cast<RecordedConnection*>(item);
            if (candidate && candidate->name() == generated.resolved(name) &&
                ((candidate->endpoint1() == one && candidate->endpoint2() == other) ||
                    (candidate->endpoint1() == other && candidate->endpoint2() == one)))
            {
                return candidate;
            }
        }
        return nullptr;
    }

    SceneMouse mouse() const { return SceneMouse(*tab->getView()); }

    void click(const QPointF& scenePoint) const
    {
        SceneMouse on = mouse();
        on.hover(scenePoint);
        on.press(scenePoint);
        on.release(scenePoint);
    }

    // A point of the line away from its ends and from the items over it, where a click selects it.
    static QPointF clickablePointOf(const GraphicsConnection& line)
    {
        const QList<QPointF> route = line.route();
        for (int i = 1; i + 2 < route.size(); ++i)
        {
            const QLineF segment(route.at(i), route.at(i + 1));
            for (qreal at = 0.1; at < 1; at += 0.1)
            {
                const QPointF point = segment.pointAt(at);
                if (line.scene()->itemAt(point, QTransform()) == &line)
                {
                    return point;
                }
            }
        }
        return QPointF();
    }

    // Replaces the field's text as the user does: everything selected, the text typed, Enter.
    static void type(QWidget* field, const QString& text)
    {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }

    QAction* action(const QString& text) const
    {
        for (QAction* candidate : tab->actions())
        {
            if (candidate->text() == text)
            {
                return candidate;
            }
        }
        return nullptr;
    }

    NamedDesign generated;
    TestLibrary library;
    std::unique_ptr<HWDesignWidget> tab;
    QDockWidget dockFrame;
    ConnectionEditor connectionDock {library.handler(), &dockFrame};
    ComponentInstanceEditor instanceDock {&dockFrame};
    InterfaceEditor interfaceDock {&dockFrame, library.handler()};
    AdHocEditor adHocDock {&dockFrame};
};

using Edit = std::function<void(NamingTab&)>;

Edit draw(const QString& from, const QString& to)
{
    return [from, to](NamingTab& named) {
        ConnectionEndpoint* start = named.endpoint(from);
        ConnectionEndpoint* end = named.endpoint(to);
        QVERIFY(start && end);
        ExampleSoc::drawConnection(*named.tab, start->scenePos(), end->scenePos(), true);
    };
}

// The end of the line that lies at the port dragged to the target.
Edit dropEnd(const QString& name, const QString& first, const QString& second, const QString& target)
{
    return [=](NamingTab& named) {
        RecordedConnection* moved = named.line(name, first, second);
        ConnectionEndpoint* end = named.endpoint(first);
        ConnectionEndpoint* onto = named.endpoint(target);
        QVERIFY(moved && end && onto);
        QVERIFY(ExampleSoc::dragLineEnd(*named.tab, moved, moved->endpoint1() == end, onto));
    };
}

Edit renameConnection(const QString& name, const QString& first, const QString& second, const QString& taken)
{
    return [=](NamingTab& named) {
        RecordedConnection* renamed = named.line(name, first, second);
        QVERIFY(renamed);
        const QPointF onLine = NamingTab::clickablePointOf(*renamed);
        QVERIFY(!onLine.isNull());
        named.click(onLine);
        auto* field = named.connectionDock.findChild<QLineEdit*>();
        QVERIFY(field && field->isVisible() && field->isEnabled());
        NamingTab::type(field, named.generated.resolved(taken));
    };
}

Edit renameInstance(int index)
{
    return [index](NamingTab& named) {
        HWComponentItem* item = ExampleSoc::instance(*named.tab, named.generated.instance(index));
        QVERIFY(item);
        named.click(item->sceneBoundingRect().center());
        auto* group = named.instanceDock.findChild<NameGroupBox*>();
        QVERIFY(group);
        NamingTab::type(group->findChildren<QLineEdit*>().at(0), NamedDesign::RENAMED_INSTANCE);
    };
}

Edit renameTopInterface(const QString& name)
{
    return [name](NamingTab& named) {
        ConnectionEndpoint* interface = named.endpoint(name);
        QVERIFY(interface);
        named.click(interface->scenePos());
        auto* field = named.interfaceDock.currentWidget()->findChild<QLineEdit*>();
        QVERIFY(field && field->isEnabled());
        NamingTab::type(field, NamedDesign::RENAMED_INTERFACE);
    };
}

Edit tieOff(const QString& port)
{
    return [port](NamingTab& named) {
        ConnectionEndpoint* tied = named.endpoint(port);
        QVERIFY(tied);
        named.click(tied->scenePos());
        auto* value = named.adHocDock.findChild<ExpressionEditor*>();
        QVERIFY(value && value->isEnabled());
        value->setExpression("1");
        emit value->editingFinished();
    };
}

// A new top-level interface clicked into the IO column below its items, then a line drawn to it
// from the instance's master, whose port maps the user copies.
Edit completeDraft(const QString& from)
{
    return [from](NamingTab& named) {
        GraphicsColumn* io = named.diagram()->getLayout()->getColumns().first();
        QRectF stacked;
        for (QGraphicsItem* item : io->childItems())
        {
            stacked |= item->sceneBoundingRect();
        }
        const QPointF spot(io->sceneBoundingRect().center().x(), stacked.bottom() + 60);
        named.tab->setMode(MODE_INTERFACE);
        named.click(spot);
        named.tab->setMode(MODE_SELECT);
        ScriptedUserDialogs::current().answerCustomButton("Copy");
        draw(from, "bus")(named);
    };
}

// i3 copied and pasted below the instances, then a line drawn from the copy's master.
Edit pasteAndDraw(const QString& to)
{
    return [to](NamingTab& named) {
        HWComponentItem* copied = ExampleSoc::instance(*named.tab, named.generated.instance(3));
        QVERIFY(copied);
        named.click(copied->sceneBoundingRect().center());
        QVERIFY(named.action("Copy") && named.action("Paste"));
        named.action("Copy")->trigger();
        // A click beside the columns selects nothing; the paste goes where the pointer then rests.
        QRectF columns;
        for (GraphicsColumn* column : named.diagram()->getLayout()->getColumns())
        {
            columns |= column->sceneBoundingRect();
        }
        named.click(QPointF(columns.right() + 100, columns.top() + 100));
        named.mouse().hover(copied->sceneBoundingRect().center() + QPointF(0, 400));
        named.action("Paste")->trigger();
        const QStringList names = ExampleSoc::instanceNames(*named.tab);
        const QStringList pasted = named.generated.pastedNames();
        const auto made = std::find_if(pasted.cbegin(), pasted.cend(),
            [&names](const QString& name) { return names.contains(name); });
        QVERIFY2(made != pasted.cend(), qPrintable(names.join(' ')));
        draw(*made + ".m", to)(named);
    };
}

// i1 replaced by an instance of the twin, dropped from the library onto it.
Edit replaceInstance(int index)
{
    return [index](NamingTab& named) {
        HWComponentItem* replaced = ExampleSoc::instance(*named.tab, named.generated.instance(index));
        QVERIFY(replaced);
        ScriptedUserDialogs::current().answerButton(QMessageBox::Yes);
        ExampleSoc::drop(*named.tab, TWIN, replaced->sceneBoundingRect().center());
        QVERIFY(ExampleSoc::instance(*named.tab, named.generated.instance(index)) != replaced);
    };
}
}

Q_DECLARE_METATYPE(Edit)

// Every name the HW design editor gives a connection is free in the names the schema keeps apart:
// the interconnections together with the monitor interconnections, and the ad-hoc connections.
class tst_UniqueName : public QObject
{
    Q_OBJECT

private slots:
    void init() { ScriptedUserDialogs::current().reset(); }

    void everyNamingEditSavesADesignTheSchemaTakes_data();
    void everyNamingEditSavesADesignTheSchemaTakes();
};

void tst_UniqueName::everyNamingEditSavesADesignTheSchemaTakes_data()
{
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<Edit>("edit");
    // The names the edit gives are this one, placeholders resolved, or it numbered.
    QTest::addColumn<QStringList>("given");
    // The edit's undo gives back every name as it was.
    QTest::addColumn<bool>("undoRestores");

    struct Row
    {
        const char* what;
        Edit edit;
        QStringList given;
        bool undoRestores;
    };
    const QList<Row> rows {
        {"a bus line drawn between instances", draw("%3.m", "%0.s"), {"interconnections:%3_m_to_%0_s"}, true},
        {"a bus line drawn to a top-level interface", draw("%0.s", "down"), {"interconnections:%0_s_to_down"}, true},
        {"an ad-hoc line drawn between instances", draw("%1.b", "%3.a"), {"ad hoc:%1_b_to_%3_a"}, true},
        {"an ad-hoc line drawn to a top-level port", draw("%0.a", "ext_in"), {"ad hoc:%0_a_to_ext_in"}, true},
        {"the far end of a bus line dropped elsewhere", dropEnd("%1_m_to_%3_s", "%3.s", "%1.m", "%0.s"),
            {"interconnections:%1_m_to_%0_s"}, true},
        {"the shared start of a bus line dropped elsewhere: an interconnection of its own",
            dropEnd("net", "%0.m", "%2.s", "%3.m"), {"interconnections:%3_m_to_%2_s"}, true},
        {"the far end of an ad-hoc line dropped elsewhere", dropEnd("%3_b_to_ext_out", "ext_out", "%3.b", "%0.a"),
            {"ad hoc:%0_a_to_%3_b"}, true},
        {"the shared start of an ad-hoc line dropped elsewhere: a connection of its own",
            dropEnd("net", "%0.b", "%2.a", "%1.b"), {"ad hoc:%1_b_to_%2_a"}, true},
        {"a draft top-level interface completed by its line", completeDraft("%3.m"),
            {"interconnections:%3_m_to_m"}, true},
        {"a bus connection given a taken name in its dock", renameConnection("net", "%0.m", "%1.s", "%3_m_to_%0_s"),
            {"interconnections:%3_m_to_%0_s"}, true},
        {"an ad-hoc connection given a taken name in its dock",
            renameConnection("net", "%0.b", "%1.a", "%1_b_to_%3_a"), {"ad hoc:%1_b_to_%3_a"}, true},
        {"an instance renamed in its dock", renameInstance(1),
            {"interconnections:renamed_3_m_to_%3_s"}, true},
        {"a top-level interface renamed in its dock", renameTopInterface("up"),
            {"interconnections:%2_m_to_up_2"}, true},
        {"a tie-off set in the ad-hoc dock", tieOff("%0.a"), {"ad hoc:%0_a_to_tiedValue"}, true},
        {"a line drawn from a pasted instance", pasteAndDraw("%0.s"), {"interconnections:%3_?_m_to_%0_s"}, true},
        // The lines that leave for the new instance take the default names of their ends, the
        // bus and the ad-hoc connection of one name alike; undo leaves them so.
        {"an instance replaced by a library drop", replaceInstance(1),
            {"interconnections:%0_m_to_%1_s", "ad hoc:%0_b_to_%1_a"}, false},
    };
    for (unsigned seed : {1u, 2u})
    {
        for (const Row& row : rows)
        {
            QTest::addRow("%s, seed %u", row.what, seed) << seed << row.edit << row.given << row.undoRestores;
        }
    }
}

// The design holds every name the edit would give by default, in the edit's scope, and numbered
// ones after it as the seed has it: the edit gives a name of that stem that no other connection of
// its scope holds, undo and redo give the names back, and the saved design validates and opens
// drawing the same lines.
void tst_UniqueName::everyNamingEditSavesADesignTheSchemaTakes()
{
    QFETCH(unsigned, seed);
    QFETCH(Edit, edit);
    QFETCH(QStringList, given);
    QFETCH(bool, undoRestores);

    NamingTab named(seed);
    QVERIFY(named.open());
    QVERIFY2(named.library.errors().isEmpty(), qPrintable(named.library.errors().join('\n')));
    if (SchemaCheck::isAvailable())
    {
        QString report;
        QVERIFY2(SchemaCheck::validate(ValidatedSave::fileText(named.library.handler()->getPath(TOP_DESIGN)), &report),
            qPrintable(report));
    }
    const QSharedPointer<Design> design = named.design();
    const QStringList before = scopedNames(*design);
    QCOMPARE(duplicates(before), QStringList());

    edit(named);
    if (QTest::currentTestFailed())
    {
        return;
    }
    QCOMPARE(ScriptedUserDialogs::current().pendingAnswers(), 0);
    const QStringList after = scopedNames(*design);
    QCOMPARE(duplicates(after), QStringList());
    QStringList added;
    for (const QString& name : after)
    {
        if (!before.contains(name))
        {
            added.append(name);
        }
    }
    for (const QString& expected : given)
    {
        // Made unique, a name ending in a number has that number replaced.
        QString stem = named.generated.resolved(expected);
        stem.remove(QRegularExpression("_\\d+$"));
        const QString pattern = QRegularExpression::escape(stem).replace("\\?", "\\d+") + "(_\\d+)?";
        const QRegularExpression givenName(QRegularExpression::anchoredPattern(pattern));
        QVERIFY2(std::any_of(added.cbegin(), added.cend(),
                     [&givenName](const QString& name) { return givenName.match(name).hasMatch(); }),
            qPrintable(named.generated.resolved(expected) + " not among " + added.join(' ')));
    }

    const QSharedPointer<IEditProvider> history = named.tab->getEditProvider();
    while (history->canUndo())
    {
        history->undo();
    }
    if (undoRestores)
    {
        QCOMPARE(scopedNames(*design), before);
    }
    while (history->canRedo())
    {
        history->redo();
    }
    QCOMPARE(scopedNames(*design), after);

    // Lines of two scopes may bear one name, and so may their route records: each line opens
    // again on its own.
    SavedRoutes::saveAndReopen(named.tab, named.library, TOP, TOP_DESIGN);
    QCOMPARE(scopedNames(*named.design()), after);
}

QTEST_MAIN(tst_UniqueName)
#include "tst_UniqueName.moc"
