/*
 * Declares the top of the memory map branch, where row i stands for map i of the component's list.
 * Remap changes made on the summary page leave through its signals together with the map
 * concerned, and each map row filters them for itself.
 */
#pragma once

#include <componenteditor/treeStructure/ComponentEditorItem.h>

class ExpressionParser;
class MemoryMap;
class MemoryMapValidator;
class MemoryMapsVisualizer;

// The "Memory maps" row: one row per memory map below it, the summary page, the drawing of every
// map's own content, and the validators that every row of the branch uses.
class ComponentEditorMemMapsItem : public ComponentEditorItem
{
    Q_OBJECT

public:
    ComponentEditorMemMapsItem(ComponentEditorTreeModel* model, LibraryInterface* libHandler,
        QSharedPointer<Component> component, QSharedPointer<ReferenceCounter> referenceCounter,
        QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionFormatter> expressionFormatter,
        QSharedPointer<ExpressionParser> expressionParser, ComponentEditorItem* parent);
    ~ComponentEditorMemMapsItem() override;

    QFont getFont() const override;
    void createChildItem(int index) override;
    QString getTooltip() const override;
    QString text() const override;
    ItemEditor* editor() override;
    ItemVisualizer* visualizer() override;

    QSharedPointer<MemoryMapValidator> memoryMapValidator() const { return memoryMapValidator_; }

signals:
    // The index is the remap's position in its map's list, not its row, which is one higher.
    void memoryRemapAdded(int memoryRemapIndex, QSharedPointer<MemoryMap> parentMemoryMap);
    void memoryRemapRemoved(int memoryRemapIndex, QSharedPointer<MemoryMap> parentMemoryMap);

public slots:
    void addressUnitBitsChangedOnMemoryMap(int memoryMapIndex);

private:
    QSharedPointer<ComponentEditorItem> createMapItem(QSharedPointer<MemoryMap> memoryMap);

    // Shared with the holder of the list, so createChildItem() reads a new map from it by index.
    QSharedPointer<QList<QSharedPointer<MemoryMap>>> memoryMaps_;
    // Owned by this row and deleted in the destructor after the map rows.
    MemoryMapsVisualizer* visualizer_;
    QSharedPointer<ExpressionParser> expressionParser_;
    QSharedPointer<MemoryMapValidator> memoryMapValidator_;
};
