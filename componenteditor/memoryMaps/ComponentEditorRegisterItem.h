#pragma once

#include "CachedValidity.h"

#include <componenteditor/treeStructure/ComponentEditorItem.h>

class ArrayDrawingBudget;
class ExpressionParser;
class Field;
class MemoryMapsVisualizer;
class MemoryVisualizationItem;
class Register;
class RegisterGraphItem;
class RegisterValidator;

// The row of one register of an address block, with the register's page and one drawing per
// element of its dimension.
class ComponentEditorRegisterItem : public ComponentEditorItem
{
    Q_OBJECT

public:
    ComponentEditorRegisterItem(QSharedPointer<Register> reg, ComponentEditorTreeModel* model,
        LibraryInterface* libHandler, QSharedPointer<Component> component,
        QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionFormatter> expressionFormatter,
        QSharedPointer<ReferenceCounter> referenceCounter, QSharedPointer<ExpressionParser> expressionParser,
        QSharedPointer<RegisterValidator> registerValidator, ComponentEditorItem* parent);
    ~ComponentEditorRegisterItem() override = default;

    // The index is the row; the field is the one the page has just added, else the first field
    // in list order that has no row yet.
    void createChildItem(int index) override;
    QString getTooltip() const override;
    QString text() const override;
    // Valid when the register validator accepts the register and it lies clear of the other
    // registers of its block.
    bool isValid() const override;
    // For changes of the block that the tree model does not announce.
    void forgetValidity() { validity_.forget(); }
    ItemEditor* editor() override;
    ItemVisualizer* visualizer() override;
    QGraphicsItem* getGraphicsItem() override;
    void removeGraphicsItem() override;

    virtual void setVisualizer(MemoryMapsVisualizer* visualizer);

    QSharedPointer<Register> getRegister() const { return register_; }
    // The drawings of the dimension's elements, element i at position i.
    const QList<RegisterGraphItem*>& graphItems() const { return graphItems_; }

public slots:
    void updateGraphics() override;

protected slots:
    void onEditorChanged() override;
    void onGraphicsChanged() override;
    void onAddChild(int index) override;
    void onRemoveChild(int index) override;

private:
    QSharedPointer<ComponentEditorItem> createFieldItem(QSharedPointer<Field> field);
    QList<Field*> rowElements() const;
    // One drawing per element of the evaluated dimension, at least one; a single drawing that
    // stands for them all where the elements pass what the tab's other arrays leave of the budget.
    void matchGraphicsToDimension();
    qint64 elementCount() const;
    MemoryVisualizationItem* blockDrawing() const;
    // The budget of the tree the register's row is in; null outside a tree.
    ArrayDrawingBudget* drawingBudget() const;
    // The elements this register draws one by one as an array: none when it is one drawing.
    qint64 expandedElements() const;
    void dropGraphItem(RegisterGraphItem* item);

    QSharedPointer<Register> register_;
    MemoryMapsVisualizer* visualizer_ = nullptr;
    QList<RegisterGraphItem*> graphItems_;
    QSharedPointer<ExpressionParser> expressionParser_;
    QSharedPointer<RegisterValidator> registerValidator_;
    CachedValidity validity_;
    QSharedPointer<Field> addedField_;
};
