#pragma once

#include <docmodel/common/VLNV.h>

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <random>

class Component;
class CorvenaGroup;
class Design;
class Document;
class TestLibrary;

// Top levels as other tools write them, made from a seed: processors, devices, bus hubs and
// bridges stacked in columns between two IO columns, bus interconnections (some of three
// interfaces, some also joining a top-level bus interface), ad-hoc nets of two to eight ends, and
// top-level ports each with a line. The design stores its columns and where the instances and the
// top-level items stand, or nothing of the picture, and never a route. One shape always gives the
// same documents.
class DesignGenerator
{
public:
    // Stored places that crowd the lines, as scripts and other tools write large top levels.
    enum class Crowding
    {
        // The kinds and columns above.
        NONE,
        // Two tall columns of processors and devices, no bus column: every instance of the left
        // column drives crossLines lines to instances far down the right column.
        WIRED_ACROSS,
        // Two columns of boxes of 2 to 40 ports, half of them on each side and each shown by its
        // component's flag, every output driving an input in the other column or far along its own.
        MIXED_HEIGHTS,
        // One column of processors and devices, each driven by a top-level input of its own: the
        // lines run from the left IO column down the column, many round to the boxes' far sides.
        COLUMN_TO_TOP
    };

    struct Shape
    {
        // Picks the instances' kinds and places, the ends of every connection and the top-level
        // ports' directions.
        unsigned seed = 1;
        // Instances of the top level.
        int instances = 10;
        // Columns of instances between the IO columns, 1 to 3. With two or three, one of them is
        // a bus column holding the hubs and bridges, about one instance in six; with one, every
        // instance is a processor or a device in a single components column.
        int columns = 2;
        // The width of each column of instances. Boxes are 200 wide, so two boxes in neighbouring
        // columns leave a gap of the width less 200 (by default 60, three tracks of the grid).
        int columnWidth = 259;
        // Top-level ad-hoc ports, inputs in the left IO column and outputs in the right one; each
        // is an end of an ad-hoc net of its own.
        int topPorts = 8;
        // The stored distance between neighbouring top-level ports in their IO column (the column
        // pushes apart those nearer than their size allows); 0 stores no place for them.
        int topPortSpacing = 40;
        // Top-level bus interfaces, each joined to an instance's interface by an interconnection;
        // the first topBusesWithInstance of those interconnections also join a further instance.
        int topBusInterfaces = 2;
        int topBusesWithInstance = 1;
        // Interconnections among the instances alone; the first threeWayBuses of them join three.
        int buses = 8;
        int threeWayBuses = 1;
        // Ad-hoc nets among the instances alone, besides those of the top-level ports, of two to
        // maxNetEnds ends (at most 8).
        int nets = 6;
        int maxNetEnds = 8;
        // How far apart in their columns' stacking order the instances of one net may stand: 0
        // for anywhere, 1 for neighbours only.
        int netReach = 0;
        // Instance inputs tied to a constant, listed among the nets: each shows its port with no
        // line.
        int tieOffs = 0;
        // The processors and devices show their clock and reset by their components' own flag, as
        // a component made in this program may, beside the ports that lines show.
        bool shownPorts = false;
        // With false, nothing of the picture is stored and the default columns take everything.
        bool placed = true;
        // With a crowding, the instances take its columns and lines in place of the kinds and
        // columns above; the top-level ports and buses come besides.
        Crowding crowding = Crowding::NONE;
        // With WIRED_ACROSS, the lines each instance of the left column drives.
        int crossLines = 4;
    };

    // The shape of the seed within the ranges the design tests cover: 5 to 40 instances in two or
    // three columns, 5 to 20 top-level ports, one to three top-level bus interfaces, connections
    // in proportion to the instances.
    static Shape seeded(unsigned seed);
    // A crowded shape of that many instances: a few top-level ports and buses besides the
    // crowding's own lines, none of the seeded kinds' buses and nets.
    static Shape crowded(Crowding crowding, unsigned seed, int instances);

    explicit DesignGenerator(const Shape& shape);

    // The top component, its design and the components it instantiates. The components are the
    // same for every shape, those that show their clock and reset apart; the top component and the
    // design are named after the seed.
    QList<QSharedPointer<Document>> documents() const;
    // Writes the documents into the library and scans it.
    bool addTo(TestLibrary& library) const;

    // The top component, whose "structural" view holds the design.
    VLNV topComponent() const;
    VLNV designVlnv() const;
    QSharedPointer<Design> design() const;
    // The shape in a few words, for a test row's name.
    QString description() const;

private:
    // The interfaces and ports of an instance that no connection took yet.
    struct Placed
    {
        QString name;
        int column;
        int row;
        bool hub;
        // Masters and mirrored slaves; slaves and mirrored masters.
        QStringList upstream;
        QStringList downstream;
        QStringList outputs;
        QStringList inputs;
    };

    void makeInstances();
    void makeCrowdedInstances();
    void makeColumns();
    void connectAcross();
    void connectEachToTheTop();
    void connectBuses();
    void connectTopBusInterfaces();
    void connectNets();
    void connectTopPorts();
    // The top-level port pad_in<number> or pad_out<number> and its net to the ends, shown at the
    // next place of its IO column when the shape places top-level ports.
    void addTopPort(int number, bool input, const QStringList& ends);
    void tieOff();

    // "instance.interface" of a free interface of that side, on an instance other than those
    // named and, next to a hub, not on another hub; empty when none is left. Taken, it is no
    // longer free.
    QString findInterface(bool upstream, const QStringList& besides, bool besideHub);
    void take(const QString& reference);
    // "instance.port" of a free ad-hoc port of that direction, taken, on an instance other than
    // those named and within the net's reach of the first named; empty when none is left.
    QString takePort(bool output, const QStringList& besides);
    // "instance.port" of a free input, taken, on the first instance of the column from the row on
    // (going round to the column's top) that has one; empty when none is left.
    QString takeInputFrom(int column, int row);
    // The instances of "instance.port" references.
    static QStringList instancesOf(const QStringList& references);
    Placed* placed(const QString& name);
    bool isHub(const QString& reference);
    int below(int bound);

    Shape shape_;
    std::mt19937 random_;
    QList<Placed> instances_;
    // The instances of each column, top down.
    QList<QList<int>> columns_;
    // The middle of each column, the IO columns first and last; empty when nothing is placed.
    QList<int> centres_;
    QSharedPointer<CorvenaGroup> shownTopPorts_;
    int topPortRows_[2] {0, 0};
    QSharedPointer<Component> top_;
    QSharedPointer<Design> design_;
};
