/*
 * Declares a tree widget that is filled through pairs of private helpers: tests that decide
 * whether an element refers to the parameter, and builders that add the items for it. addGroup
 * ties the two together by taking a test and a builder as arguments for one list of elements. The
 * tests are const and leave the tree alone, while the builders attach their items below a parent
 * they are given. The row functions bridge both sides, since their labelled values fit anyRefers
 * as well as addValueRows. The tests and builders can share the component, the parameter id and
 * the formatter held as members.
 */
#pragma once

#include <QList>
#include <QPair>
#include <QSharedPointer>
#include <QTreeWidget>

// Forward declarations are enough because these types appear here only as arguments of
// QSharedPointer, which can be declared, copied and destroyed while its target type is incomplete.
class AddressBlock;
class AddressSpace;
class BusInterface;
class Component;
class ComponentInstantiation;
class ExpressionFormatter;
class Field;
class File;
class FileBuilder;
class FileSet;
class MemoryBlockBase;
class MemoryMap;
class Parameter;
class Port;
class Register;
class RemapState;
class Segment;

// Lists every element of a component whose expressions refer to one parameter, grouped by
// element kind, each referring expression shown with names for ids. Built once.
class ParameterReferenceTree : public QTreeWidget
{
    Q_OBJECT

public:
    // With a null parent the widget has no Qt owner, so the creator must delete it.
    ParameterReferenceTree(QSharedPointer<Component> component, QSharedPointer<ExpressionFormatter> formatter,
        const QString& parameterId, QWidget* parent = nullptr);
    ~ParameterReferenceTree() override = default;

private:
    // Labelled values in display order.
    using ValueRows = QList<QPair<QString, QString>>;

    void setupTree();
    bool refers(const QString& expression) const;
    bool anyRefers(const ValueRows& rows) const;

    // Not const, unlike the helpers below that receive a parent, because a top-level item changes
    // the tree itself.
    QTreeWidgetItem* addTopItem(const QString& text);
    QTreeWidgetItem* addGroupItem(QTreeWidgetItem* parent, const QString& text) const;
    QTreeWidgetItem* addItem(QTreeWidgetItem* parent, const QString& text) const;
    void addValueRows(QTreeWidgetItem* parent, const ValueRows& rows) const;

    // The row functions are static and so cannot reach formatter_ or parameterId_: they can
    // neither replace ids with names nor pick out the referring values, which is left to the
    // members that take the rows.
    static ValueRows parameterRows(const QSharedPointer<Parameter>& parameter);
    static ValueRows portRows(const QSharedPointer<Port>& port);
    static ValueRows addressSpaceRows(const QSharedPointer<AddressSpace>& space);
    static ValueRows segmentRows(const QSharedPointer<Segment>& segment);
    static ValueRows addressBlockRows(const QSharedPointer<AddressBlock>& block);
    static ValueRows registerRows(const QSharedPointer<Register>& reg);
    static ValueRows fieldRows(const QSharedPointer<Field>& field);
    static QString fileBuilderTitle(const QSharedPointer<FileBuilder>& builder);

    bool fileSetRefers(const QSharedPointer<FileSet>& fileSet) const;
    bool fileRefers(const QSharedPointer<File>& file) const;
    bool fileBuilderRefers(const QSharedPointer<FileBuilder>& builder) const;
    bool memoryMapRefers(const QSharedPointer<MemoryMap>& map) const;
    // The list holds MemoryBlockBase pointers, while addressBlockRefers and addressBlockRows take
    // an AddressBlock, so an element has to be converted before either can handle it.
    bool blocksRefer(const QSharedPointer<QList<QSharedPointer<MemoryBlockBase>>>& blocks) const;
    bool addressBlockRefers(const QSharedPointer<AddressBlock>& block) const;
    bool registerRefers(const QSharedPointer<Register>& reg) const;
    bool addressSpaceRefers(const QSharedPointer<AddressSpace>& space) const;
    bool instantiationRefers(const QSharedPointer<ComponentInstantiation>& instantiation) const;
    bool busInterfaceRefers(const QSharedPointer<BusInterface>& busInterface) const;
    bool mirroredSlaveRefers(const QSharedPointer<BusInterface>& busInterface) const;
    bool masterRefers(const QSharedPointer<BusInterface>& busInterface) const;
    bool remapStateRefers(const QSharedPointer<RemapState>& state) const;

    // A grey top-level item with the referring elements, when any refers.
    template <typename Element, typename Test, typename Build>
    bool addGroup(const QList<QSharedPointer<Element>>& elements, Test test, const QString& title, Build build);

    void addFileSetItem(QTreeWidgetItem* parent, const QSharedPointer<FileSet>& fileSet) const;
    void addFileBuilderItems(QTreeWidgetItem* parent, const QList<QSharedPointer<FileBuilder>>& builders) const;
    void addParameterItems(QTreeWidgetItem* parent, const QList<QSharedPointer<Parameter>>& parameters) const;
    void addMemoryMapItem(QTreeWidgetItem* parent, const QSharedPointer<MemoryMap>& map) const;
    void addAddressBlockTree(QTreeWidgetItem* parent,
        const QSharedPointer<QList<QSharedPointer<MemoryBlockBase>>>& blocks) const;
    void addRegisterItem(QTreeWidgetItem* parent, const QSharedPointer<Register>& reg) const;
    void addAddressSpaceItem(QTreeWidgetItem* parent, const QSharedPointer<AddressSpace>& space) const;
    void addInstantiationItem(QTreeWidgetItem* parent,
        const QSharedPointer<ComponentInstantiation>& instantiation) const;
    void addBusInterfaceItem(QTreeWidgetItem* parent, const QSharedPointer<BusInterface>& busInterface) const;
    void addRemapStateItem(QTreeWidgetItem* parent, const QSharedPointer<RemapState>& state) const;

    // Shared ownership keeps the component alive for as long as the tree exists.
    QSharedPointer<Component> component_;
    QString parameterId_;
    QSharedPointer<ExpressionFormatter> formatter_;
};
