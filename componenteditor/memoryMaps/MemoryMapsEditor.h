/*
 * Page widget that joins a memory map model, its sorting proxy, a view and a cell delegate, and
 * reports changes made in them through its signals.
 */
#pragma once

#include <componenteditor/ItemEditor.h>
#include <docmodel/component/MemoryMap.h>

#include <QModelIndex>
#include <QSharedPointer>

class ExpressionFormatter;
class ExpressionParser;
class MemoryMapsDelegate;
class MemoryMapsModel;
class MemoryMapsView;
class MemoryMapValidator;
class ParameterFinder;
class QSortFilterProxyModel;

// The "Memory maps summary" page: every memory map of the component with its remaps.
class MemoryMapsEditor : public ItemEditor
{
    Q_OBJECT

public:
    MemoryMapsEditor(QSharedPointer<Component> component, QSharedPointer<ParameterFinder> parameterFinder,
        QSharedPointer<ExpressionParser> expressionParser, QSharedPointer<ExpressionFormatter> expressionFormatter,
        LibraryInterface* handler, QSharedPointer<MemoryMapValidator> memoryMapValidator);
    ~MemoryMapsEditor() override = default;

    void refresh() override;
    QSize sizeHint() const override;

signals:
    // Emitted on a double click on a slave binding cell with exactly one interface.
    void selectBusInterface(const QString& interfaceName);
    void changeInAddressUnitBitsOnRow(int memoryMapIndex);
    // The index is the remap's position within its parent map, not a row of the whole table.
    void memoryRemapAdded(int memoryRemapIndex, QSharedPointer<MemoryMap> parentMemoryMap);
    void memoryRemapRemoved(int memoryRemapIndex, QSharedPointer<MemoryMap> parentMemoryMap);

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    virtual void onDoubleClick(const QModelIndex& index);

private:
    void connectSignals();

    // These four are created with this widget as their parent, which deletes them.
    MemoryMapsView* view_;
    QSortFilterProxyModel* proxy_;
    MemoryMapsModel* model_;
    // Null until the constructor has built the completer it needs.
    MemoryMapsDelegate* delegate_;
};
