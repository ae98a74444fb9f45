#pragma once

#include "CachedValidity.h"

#include <componenteditor/treeStructure/ComponentEditorItem.h>

class ExpressionParser;
class MemoryMap;
class MemoryMapValidator;
class MemoryMapsVisualizer;

// The row of one memory map. Child 0 stands for the map's own content and gives the map its page
// and drawing; child i stands for the remap at position i - 1.
class ComponentEditorMemMapItem : public ComponentEditorItem
{
    Q_OBJECT

public:
    ComponentEditorMemMapItem(QSharedPointer<MemoryMap> memoryMap, ComponentEditorTreeModel* model,
        LibraryInterface* libHandler, QSharedPointer<Component> component,
        QSharedPointer<ReferenceCounter> referenceCounter, QSharedPointer<ParameterFinder> parameterFinder,
        QSharedPointer<ExpressionFormatter> expressionFormatter, QSharedPointer<ExpressionParser> expressionParser,
        QSharedPointer<MemoryMapValidator> memoryMapValidator, ComponentEditorItem* parent);
    ~ComponentEditorMemMapItem() override = default;

    // The remap at position index - 1, appended last: remaps are only added at the end.
    void createChildItem(int index) override;
    QString getTooltip() const override;
    QString text() const override;
    bool isValid() const override;
    ItemEditor* editor() override;
    ItemVisualizer* visualizer() override;
    QGraphicsItem* getGraphicsItem() override;
    void updateGraphics() override;
    void removeGraphicsItem() override;
    // The page is the default content's: its item refreshes it.
    void refreshEditor() override;

    virtual void setVisualizer(MemoryMapsVisualizer* visualizer);

    QSharedPointer<MemoryMap> memoryMap() const { return memoryMap_; }

public slots:
    void changeAdressUnitBitsOnAddressBlocks();
    void onMemoryRemapAdded(int memoryRemapIndex, QSharedPointer<MemoryMap> parentMemoryMap);
    void onMemoryRemapRemoved(int memoryRemapIndex, QSharedPointer<MemoryMap> parentMemoryMap);

private:
    QSharedPointer<MemoryMap> memoryMap_;
    QSharedPointer<ExpressionParser> expressionParser_;
    QSharedPointer<MemoryMapValidator> memoryMapValidator_;
    CachedValidity validity_;
};
