// The picture of a bus interface's port maps tab for CI, after "Auto connect all": the physical
// ports with their direction icons, the logical port rows in aliceblue with the mapped ports
// below them, and a port map of a port the component lacks in red. Ends with 1 when the picture
// lacks the aliceblue rows, the red cell or the direction icons.
//   shot_PortMapTab <portmaps.png>

#include "support/FakeLibrary.h"

#include "ShotCells.h"
#include "ShotSettle.h"

#include <componenteditor/portmaps/BusInterfacePortMapTab.h>
#include <componenteditor/portmaps/PortMapTreeModel.h>
#include <componenteditor/portmaps/PortMapTreeView.h>

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/component/AbstractionType.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/PortMap.h>
#include <docmodel/component/PortMapValidator.h>
#include <docmodel/definitions/AbstractionDefinition.h>
#include <docmodel/definitions/PortAbstraction.h>
#include <docmodel/definitions/WireAbstraction.h>
#include <docmodel/definitions/WirePort.h>
#include <expressions/ExpressionFormatter.h>
#include <expressions/IPXactSystemVerilogParser.h>
#include <expressions/ParameterCache.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QTextStream>

// Stays outside the anonymous namespace because of the function that the macro declares. main
// calls it before QApplication exists, which works since registering resources needs no
// application object.
static void initResources()
{
    Q_INIT_RESOURCE(corvena);
}

namespace
{
// Fills only the master side of the wire, which matches the master mode that main gives the bus
// interface and the tab. With another mode these ports would have no direction, width or presence
// to offer.
QSharedPointer<PortAbstraction> logicalPort(const QString& name, DirectionTypes::Direction direction,
    const QString& width, PresenceTypes::Presence presence)
{
    QSharedPointer<WirePort> master(new WirePort());
    master->setDirection(direction);
    master->setWidth(width);
    master->setPresence(presence);
    QSharedPointer<WireAbstraction> wire(new WireAbstraction());
    wire->setMasterPort(master);
    QSharedPointer<PortAbstraction> port(new PortAbstraction());
    port->setLogicalName(name);
    port->setWire(wire);
    return port;
}

QSharedPointer<Port> physicalPort(const QString& name, DirectionTypes::Direction direction, int width)
{
    QSharedPointer<Port> port(new Port(name, direction));
    // Turns a width into bounds that end at 0: 16 becomes "15" and "0", and 1 becomes "0" and "0".
    // The width must be at least 1, as 0 would give a left bound of -1.
    port->setLeftBound(QString::number(width - 1));
    port->setRightBound(QStringLiteral("0"));
    return port;
}

// Searches one level only, the rows right below the parent, by the text of column 0. A prefix is
// enough and case counts: "PADDR" does not match a row "paddr", while "PS" would stop at the first
// of "PSEL" and "PSLVERR". Without a match, the result is an invalid index.
QModelIndex findRow(QAbstractItemModel* model, const QString& name, const QModelIndex& parent = QModelIndex())
{
    for (int row = 0; row < model->rowCount(parent); ++row)
    {
        if (model->index(row, 0, parent).data().toString().startsWith(name))
        {
            return model->index(row, 0, parent);
        }
    }
    return QModelIndex();
}
}

int main(int argc, char* argv[])
{
    initResources();
    QApplication application(argc, argv);
    QTextStream err(stderr);
    if (argc < 2)
    {
        err << "usage: shot_PortMapTab <portmaps.png>\n";
        return 2;
    }

    QSharedPointer<AbstractionDefinition> definition(new AbstractionDefinition());
    definition->setVlnv(VLNV(VLNV::ABSTRACTIONDEFINITION, "corvena.org", "buses", "apb.absDef", "1.0"));
    // The ports cover the three presences, and PADDR is 8 bits wide while the component's "paddr"
    // has 16, so the tab also has to deal with a port wider than its logical one.
    definition->getLogicalPorts()->append({logicalPort("PADDR", DirectionTypes::OUT, "8", PresenceTypes::REQUIRED),
        logicalPort("PWDATA", DirectionTypes::OUT, "32", PresenceTypes::REQUIRED),
        logicalPort("PRDATA", DirectionTypes::IN, "32", PresenceTypes::OPTIONAL),
        logicalPort("PSEL", DirectionTypes::OUT, "1", PresenceTypes::REQUIRED),
        logicalPort("PENABLE", DirectionTypes::OUT, "1", PresenceTypes::OPTIONAL),
        logicalPort("PREADY", DirectionTypes::IN, "1", PresenceTypes::OPTIONAL),
        logicalPort("PSLVERR", DirectionTypes::IN, "1", PresenceTypes::ILLEGAL)});

    QSharedPointer<Component> component(new Component(VLNV(VLNV::COMPONENT, "corvena.org", "ip", "bridge", "1.0")));
    // Most names equal a logical one apart from case; "pready_i" only contains one, and "clk" and
    // "test_mode" have no logical partner. The phantom port adds a further direction beside in and
    // out.
    component->getPorts()->append({physicalPort("paddr", DirectionTypes::OUT, 16),
        physicalPort("pwdata", DirectionTypes::OUT, 32), physicalPort("prdata", DirectionTypes::IN, 32),
        physicalPort("psel", DirectionTypes::OUT, 1), physicalPort("penable", DirectionTypes::OUT, 1),
        physicalPort("pready_i", DirectionTypes::IN, 1), physicalPort("clk", DirectionTypes::IN, 1),
        physicalPort("test_mode", DirectionTypes::PHANTOM, 1)});
    QSharedPointer<BusInterface> busInterface(new BusInterface());
    busInterface->setName(QStringLiteral("apb"));
    busInterface->setInterfaceMode(General::MASTER);
    QSharedPointer<AbstractionType> abstraction(new AbstractionType());
    // The interface names the definition only by its VLNV, so the definition has to be in the
    // library under that same VLNV before the tab is built.
    abstraction->setAbstractionRef(
        QSharedPointer<ConfigurableVLNVReference>(new ConfigurableVLNVReference(definition->getVlnv())));
    busInterface->getAbstractionTypes()->append(abstraction);
    component->getBusInterfaces()->append(busInterface);

    // The validator and the tab get this object's address. Declared before them, it is destroyed
    // after them, and that order has to stay.
    FakeLibrary library;
    library.add(definition);
    library.add(component);
    QSharedPointer<ParameterCache> finder(new ParameterCache(component));
    QSharedPointer<ExpressionParser> parser(new IPXactSystemVerilogParser(finder));
    QSharedPointer<ExpressionFormatter> formatter(new ExpressionFormatter(finder));
    QSharedPointer<PortMapValidator> validator(new PortMapValidator(parser, component->getPorts(), &library));

    BusInterfacePortMapTab tab(&library, component, busInterface, parser, formatter, finder, validator);
    // Has to come before the click, since connecting needs the logical ports of the definition.
    tab.setAbstractionDefinition(definition->getVlnv(), General::MASTER);
    for (QPushButton* button : tab.findChildren<QPushButton*>())
    {
        // The button is found by its visible text. If that text changes, nothing is clicked, no
        // error is raised here, and it is left to the checks at the end to notice.
        if (button->text() == QLatin1String("Auto connect all"))
        {
            button->click();
        }
    }
    // A port map of a port the component lacks, shown in red.
    auto* tree = tab.findChild<PortMapTreeModel*>();
    // The name is written into the logical row of PSEL itself, while the search further down looks
    // for it among that row's children, where the mapped ports stand.
    tree->setData(tree->index(findRow(tree, "PSEL").row(), PortMapTreeModel::PHYSICAL_PORT), "psel_missing");
    // Looked up only after the edit above, because an index kept across a change of the model may
    // no longer be valid. Row 0 below it is the port that was connected to PADDR, so this line
    // depends on the click.
    const QModelIndex paddrRow = findRow(tree, "PADDR");
    tree->setData(tree->index(0, PortMapTreeModel::INVERT, paddrRow), Qt::Checked, Qt::CheckStateRole);

    auto* view = tab.findChild<PortMapTreeView*>();
    // Comes after the edits so that new rows are opened too. A row inside a closed parent has no
    // rectangle in the view, and its pixels could not be counted.
    view->expandAll();
    tab.setWindowTitle(QStringLiteral("Port maps"));
    tab.resize(1300, 900);
    tab.show();
    settle(800);
    const QImage image = tab.grab().toImage();
    if (!image.save(QString::fromLocal8Bit(argv[1]), "PNG"))
    {
        err << "The picture of the port maps tab could not be written.\n";
        return 1;
    }

    // The indexes are taken from the view's own model and not from the tree model edited above.
    // The two need not be the same object, and a view can only locate indexes of its own model.
    QAbstractItemModel* shown = view->model();
    const QModelIndex paddr = findRow(shown, "PADDR");
    const QModelIndex psel = findRow(shown, "PSEL");
    // Stays invalid when no child shows the name; the count is then 0 and the check for red fails.
    QModelIndex missing;
    for (int row = 0; row < shown->rowCount(psel); ++row)
    {
        const QModelIndex cell = shown->index(row, PortMapTreeModel::PHYSICAL_PORT, psel);
        if (cell.data().toString() == QLatin1String("psel_missing"))
        {
            missing = cell;
        }
    }
    // Pixels that match in a cell, or in its first width pixels only.
    auto count = [&](const QModelIndex& index, const std::function<bool(QColor)>& matches, int width = 0) {
        if (!index.isValid())
        {
            return 0;
        }
        // Two pixels are cut off on each side to keep grid lines and neighbouring cells out: a
        // cell of 100 x 20 is counted as 96 x 16.
        QRect cell = view->visualRect(index).adjusted(2, 2, -2, -2);
        if (width > 0)
        {
            // Keeps the left edge and moves the right one. With the 18 passed for the icon, this
            // leaves the strip where the icon stands and drops the rest of the cell.
            cell.setWidth(width);
        }
        // visualRect() answers in coordinates of the viewport, but the picture was taken of the
        // whole tab, so the corner is moved over. Image pixels and widget coordinates agree at a
        // device pixel ratio of 1.
        const QRect area(view->viewport()->mapTo(&tab, cell.topLeft()), cell.size());
        int pixels = 0;
        // bottom() and right() of a QRect are the last row and column inside it, hence <= and not
        // <.
        for (int y = area.top(); y <= area.bottom(); ++y)
        {
            for (int x = area.left(); x <= area.right(); ++x)
            {
                pixels += matches(image.pixelColor(x, y)) ? 1 : 0;
            }
        }
        return pixels;
    };
    // sibling() moves to another column of the same row. If PADDR was not found, the sibling is
    // invalid as well and the count is 0.
    const int alice = count(paddr.sibling(paddr.row(), PortMapTreeModel::REQUIREMENT),
        [](const QColor& colour) { return colour == QColor("aliceblue"); });
    const int red = count(missing, isRedText);
    // The direction icon in front of the physical port's name.
    const int icon = count(paddr.sibling(paddr.row(), PortMapTreeModel::PHYSICAL_PORT),
        [](const QColor& colour) { return colour.lightness() < 160; }, 18);

    QTextStream(stdout) << "Port maps tab " << image.width() << " x " << image.height() << " with "
                        << busInterface->getPortMaps()->size() << " port maps: " << alice
                        << " pixels of aliceblue in a logical row, " << red << " of red in the missing port, "
                        << icon << " of colour in a direction icon\n";
    // The icon count takes pixels with a lightness below 160, so a light background adds nothing
    // to it. The number of port maps is checked apart from the colours, because a tab with few
    // connections could still show all of them.
    if (alice < 100 || red < 3 || icon < 5 || busInterface->getPortMaps()->size() < 5)
    {
        err << "The picture lacks the aliceblue rows, the red cell, the icons or the port maps.\n";
        return 1;
    }
    return 0;
}
