#pragma once

#include <componenteditor/treeStructure/ComponentEditorItem.h>

class AddressBlock;
class AddressSpace;
class AddressSpaceValidator;
class AddressSpaceVisualizer;
class ExpressionParser;
class LocalMemoryMapGraphItem;
class MemoryBlockBase;
class MemoryMapsVisualizer;

// The row of one address space: its page, the drawing of its segments and blocks, and the
// address blocks of its local memory map below it, drawn in a memory map pane of their own.
class ComponentEditorAddrSpaceItem : public ComponentEditorItem
{
    Q_OBJECT

public:
    ComponentEditorAddrSpaceItem(QSharedPointer<AddressSpace> addrSpace, ComponentEditorTreeModel* model,
        LibraryInterface* libHandler, QSharedPointer<Component> component,
        QSharedPointer<ReferenceCounter> referenceCounter, QSharedPointer<ParameterFinder> parameterFinder,
        QSharedPointer<ExpressionFormatter> expressionFormatter, QSharedPointer<ExpressionParser> expressionParser,
        QSharedPointer<AddressSpaceValidator> addressSpaceValidator, ComponentEditorItem* parent);
    ~ComponentEditorAddrSpaceItem() override;

    // The index is the row; the block is the one the page has just added, else the first
    // address block of the local memory map that has no row yet.
    void createChildItem(int index) override;
    QString getTooltip() const override;
    QString text() const override;
    bool isValid() const override;
    ItemEditor* editor() override;
    ItemVisualizer* visualizer() override;
    QGraphicsItem* getGraphicsItem() override;
    void updateGraphics() override;
    void removeGraphicsItem() override;

    QSharedPointer<AddressSpace> addressSpace() const { return addrSpace_; }
    MemoryMapsVisualizer* localMemoryMapVisualizer() const { return localMemMapVisualizer_; }

signals:
    void assignNewAddressUnitBits(const QString& newAddressUnitBits);

public slots:
    void changeAdressUnitBitsOnAddressBlocks();

protected slots:
    void onGraphicsChanged() override;
    void onAddChild(int index) override;
    void onRemoveChild(int index) override;

private:
    void createLocalMapGraphics();
    QSharedPointer<ComponentEditorItem> createBlockItem(QSharedPointer<AddressBlock> block);
    QList<MemoryBlockBase*> rowElements() const;
    int evaluatedAddressUnitBits() const;

    QSharedPointer<AddressSpace> addrSpace_;
    LocalMemoryMapGraphItem* graphItem_ = nullptr;
    MemoryMapsVisualizer* localMemMapVisualizer_;
    AddressSpaceVisualizer* visualizer_;
    QSharedPointer<ExpressionParser> expressionParser_;
    QSharedPointer<AddressSpaceValidator> addressSpaceValidator_;
    QSharedPointer<AddressBlock> addedBlock_;
};
