#pragma once

#include "CachedValidity.h"

#include <componenteditor/treeStructure/ComponentEditorItem.h>

class AddressBlock;
class ExpressionParser;
class MemoryBlockBase;
class MemoryMap;
class MemoryMapBase;
class MemoryMapGraphItem;
class MemoryMapValidator;
class MemoryMapsVisualizer;

// The row of a memory map's own ("Default") content or of one of its remaps: the page of that
// content, its drawing, and the address blocks below with the map's address unit bits.
class MemoryRemapItem : public ComponentEditorItem
{
    Q_OBJECT

public:
    MemoryRemapItem(QSharedPointer<MemoryMapBase> memoryRemap, QSharedPointer<MemoryMap> parentMemoryMap,
        ComponentEditorTreeModel* model, LibraryInterface* libHandler, QSharedPointer<Component> component,
        QSharedPointer<ReferenceCounter> referenceCounter, QSharedPointer<ParameterFinder> parameterFinder,
        QSharedPointer<ExpressionFormatter> expressionFormatter, QSharedPointer<ExpressionParser> expressionParser,
        QSharedPointer<MemoryMapValidator> memoryMapValidator, ComponentEditorItem* parent);
    // A remap's own visualizer goes with it; the default content's is the summary's.
    ~MemoryRemapItem() override;

    // The index is the row; the block is the one the page has just added, else the first
    // address block in list order that has no row yet.
    void createChildItem(int index) override;
    QString getTooltip() const override;
    QString text() const override;
    bool isValid() const override;
    ItemEditor* editor() override;
    ItemVisualizer* visualizer() override;
    QGraphicsItem* getGraphicsItem() override;
    void updateGraphics() override;
    void removeGraphicsItem() override;

    virtual void setVisualizer(MemoryMapsVisualizer* visualizer);

    // True for the map's own content: the base is the parent map object itself.
    bool isDefaultContent() const;
    bool validateContent() const;

signals:
    void addressUnitBitsChanged();
    void assignNewAddressUnitBits(const QString& newAddressUnitBits);

public slots:
    void changeAdressUnitBitsOnAddressBlocks();

protected slots:
    void onAddChild(int index) override;
    void onRemoveChild(int index) override;

private:
    QSharedPointer<ComponentEditorItem> createBlockItem(QSharedPointer<AddressBlock> block);
    QList<MemoryBlockBase*> rowElements() const;
    int evaluatedAddressUnitBits() const;

    QSharedPointer<MemoryMapBase> memoryRemap_;
    QSharedPointer<MemoryMap> parentMemoryMap_;
    QSharedPointer<QList<QSharedPointer<MemoryBlockBase>>> memoryBlocks_;
    MemoryMapsVisualizer* visualizer_ = nullptr;
    MemoryMapGraphItem* graphItem_ = nullptr;
    QSharedPointer<ExpressionParser> expressionParser_;
    QSharedPointer<MemoryMapValidator> memoryMapValidator_;
    CachedValidity validity_;
    QSharedPointer<AddressBlock> addedBlock_;
};
