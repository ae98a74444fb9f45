#pragma once

#include "CachedValidity.h"

#include <componenteditor/treeStructure/ComponentEditorItem.h>

#include <QSet>

class AddressBlock;
class AddressBlockGraphItem;
class AddressBlockValidator;
class ExpressionParser;
class MemoryMapsVisualizer;
class Register;
class RegisterBase;

// The row of one address block of a memory map, remap or local memory map, with the block's page
// and drawing; it carries the address unit bits of its map.
class ComponentEditorAddrBlockItem : public ComponentEditorItem
{
    Q_OBJECT

public:
    ComponentEditorAddrBlockItem(QSharedPointer<AddressBlock> addrBlock, ComponentEditorTreeModel* model,
        LibraryInterface* libHandler, QSharedPointer<Component> component,
        QSharedPointer<ReferenceCounter> referenceCounter, QSharedPointer<ParameterFinder> parameterFinder,
        QSharedPointer<ExpressionFormatter> expressionFormatter, QSharedPointer<ExpressionParser> expressionParser,
        QSharedPointer<AddressBlockValidator> addressBlockValidator, ComponentEditorItem* parent);
    ~ComponentEditorAddrBlockItem() override = default;

    // The index is the row; the register is the one the page has just added, else the first
    // register in list order that has no row yet.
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

    void setAddressUnitBits(int newAddressUnitBits);
    int addressUnitBits() const { return addressUnitBits_; }
    // Whether the register lies inside the block and clear of the block's other registers.
    bool isPlacedWell(const Register* reg) const;
    QSharedPointer<AddressBlock> addressBlock() const { return addressBlock_; }

signals:
    void changeInAddressUnitBits(int newAddressUnitBits);

protected slots:
    void onEditorChanged() override;
    void onGraphicsChanged() override;
    void onAddChild(int index) override;
    void onRemoveChild(int index) override;

private:
    QSharedPointer<ComponentEditorItem> createRegisterItem(QSharedPointer<Register> reg);
    QList<RegisterBase*> rowElements() const;

    QSharedPointer<AddressBlock> addressBlock_;
    MemoryMapsVisualizer* visualizer_ = nullptr;
    AddressBlockGraphItem* graphItem_ = nullptr;
    QSharedPointer<ExpressionParser> expressionParser_;
    int addressUnitBits_ = 0;
    QSharedPointer<AddressBlockValidator> addressBlockValidator_;
    CachedValidity validity_;
    // The registers that overlap or leave the block, gathered once per change of the tree.
    CachedValidity placement_;
    mutable QSet<const Register*> misplaced_;
    QSharedPointer<Register> addedRegister_;
};
