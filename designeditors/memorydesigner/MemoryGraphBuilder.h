#pragma once

#include <docmodel/common/VLNV.h>

#include <QList>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QVector>

#include <memory>

class AddressBlock;
class AddressSpace;
class BusInterface;
class Channel;
class Component;
class ComponentInstance;
class ConnectivityInstance;
class ConnectivityInterface;
class Design;
class DesignConfiguration;
class ExpressionParser;
class Field;
class LibraryInterface;
class MemoryGraph;
class MemoryItem;
class MemoryMap;
class MemoryMapBase;
class MultipleParameterFinder;
class Register;

// Turns one component view and the design hierarchy below it into a memory connectivity graph.
// Every document is read through the library's shared read-only instance; expressions are
// evaluated with the parameters of the instance being built in force.
class MemoryGraphBuilder
{
public:
    using InterfaceList = QVector<QSharedPointer<ConnectivityInterface>>;

    // The items that register arrays may make element by element in one graph, each element with
    // its fields: the drawing shows no more than a few thousand. An array whose expansion would
    // pass what is left is one item that stands for all its elements, so neither a dimension, a
    // number from the file, nor many arrays together decide how many items a graph holds.
    static constexpr qint64 EXPANSION_BUDGET = 4096;

    explicit MemoryGraphBuilder(LibraryInterface* library);
    ~MemoryGraphBuilder();

    MemoryGraphBuilder(const MemoryGraphBuilder&) = delete;
    MemoryGraphBuilder& operator=(const MemoryGraphBuilder&) = delete;

    // Always a new graph; an empty one without a component.
    QSharedPointer<MemoryGraph> createGraph(QSharedPointer<const Component> component,
        const QString& viewName);

    QSharedPointer<ConnectivityInstance> createInstanceRecord(
        QSharedPointer<const ComponentInstance> instance, QSharedPointer<const Component> component,
        const QString& viewName, QSharedPointer<MemoryGraph> graph);

    InterfaceList createInterfaces(QSharedPointer<const Component> component,
        QSharedPointer<ConnectivityInstance> record, QSharedPointer<MemoryGraph> graph);

    QSharedPointer<ConnectivityInterface> createInterface(QSharedPointer<BusInterface> busInterface,
        QSharedPointer<ConnectivityInstance> record);

    void connectComponentInternals(QSharedPointer<const Component> component,
        QSharedPointer<ConnectivityInstance> record, const QString& instanceName,
        const QString& activeView, const InterfaceList& interfaces, QSharedPointer<MemoryGraph> graph);

    void connectChannel(QSharedPointer<Channel> channel, const QString& instanceName,
        const InterfaceList& interfaces, QSharedPointer<MemoryGraph> graph);

    void connectBridges(QSharedPointer<BusInterface> busInterface, const QString& instanceName,
        const InterfaceList& interfaces, QSharedPointer<MemoryGraph> graph);

    void connectLocalMemoryMap(QSharedPointer<const Component> component,
        QSharedPointer<ConnectivityInstance> record, const QString& instanceName,
        QSharedPointer<AddressSpace> space, const InterfaceList& interfaces,
        QSharedPointer<MemoryGraph> graph);

    void walkHierarchy(QSharedPointer<const Component> component, const QString& viewName,
        const InterfaceList& interfaces, QSharedPointer<MemoryGraph> graph);

    void walkDesign(QSharedPointer<const Design> design,
        QSharedPointer<const DesignConfiguration> configuration, const InterfaceList& parentInterfaces,
        QSharedPointer<MemoryGraph> graph);

    static QSharedPointer<ConnectivityInterface> findInstanceInterface(const QString& interfaceName,
        const QString& instanceName, const InterfaceList& interfaces);

    static QSharedPointer<ConnectivityInterface> findInterfaceByName(const QString& interfaceName,
        const InterfaceList& interfaces);

    void createAddressSpaceItems(QSharedPointer<ConnectivityInstance> record,
        QSharedPointer<const Component> component);

    void createMemoryMapItems(QSharedPointer<ConnectivityInstance> record,
        QSharedPointer<const Component> component);

    QSharedPointer<MemoryItem> createMemoryMapItem(QSharedPointer<MemoryMapBase> map,
        qint64 addressUnitBits, QSharedPointer<ConnectivityInstance> record);

    void createRemapItems(QSharedPointer<MemoryMap> map, QSharedPointer<MemoryItem> mapItem,
        qint64 addressUnitBits, QSharedPointer<ConnectivityInstance> record);

    QSharedPointer<MemoryItem> createAddressBlockItem(QSharedPointer<AddressBlock> block,
        const QString& parentIdentifier, qint64 addressUnitBits);

    void createRegisterItems(QSharedPointer<Register> reg, qint64 blockBaseAddress,
        qint64 addressUnitBits, const QString& blockIdentifier, QSharedPointer<MemoryItem> blockItem);

    QSharedPointer<MemoryItem> createFieldItem(QSharedPointer<Field> field,
        const QString& registerIdentifier, qint64 registerAddress, qint64 addressUnitBits);

private:
    // One register item at the address, with the given fields.
    QSharedPointer<MemoryItem> createRegisterItem(QSharedPointer<Register> reg,
        const QList<QSharedPointer<Field>>& fields, const QString& identifier, qint64 address,
        const QString& size, qint64 addressUnitBits);

    // Whether an array of the elements, each with the fields, is made element by element; if so
    // its items are taken from the budget. A register of one element always is and takes nothing.
    bool spendOnExpansion(qint64 elementCount, qint64 fieldCount);

    QString evaluate(const QString& expression) const;

    // The evaluated expression as a signed 64-bit integer; 0 when it is not one.
    qint64 integer(const QString& expression) const;

    bool isPresent(const QString& presence) const;

    // Address unit bits of a memory map: 8 where they evaluate to 0.
    qint64 mapAddressUnitBits(const QString& expression) const;

    template <typename DocumentType>
    QSharedPointer<const DocumentType> fetch(const VLNV& vlnv) const;

    LibraryInterface* library_;
    QSharedPointer<MultipleParameterFinder> finder_;
    std::unique_ptr<ExpressionParser> parser_;

    // The component views entered on the way down to the current level; a view met again is a
    // leaf, so a hierarchy that contains itself still ends.
    QVector<QPair<VLNV, QString>> path_;

    // What is left of the expansion budget in the graph being built.
    qint64 expansionLeft_ = EXPANSION_BUDGET;
};
