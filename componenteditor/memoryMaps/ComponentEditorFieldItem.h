#pragma once

#include "CachedValidity.h"

#include <componenteditor/treeStructure/ComponentEditorItem.h>

class ExpressionParser;
class Field;
class FieldGraphItem;
class FieldValidator;
class MemoryMapsVisualizer;
class Register;

// The row of one field of a register, with the field's page and its drawing inside the first
// drawn element of the register.
class ComponentEditorFieldItem : public ComponentEditorItem
{
    Q_OBJECT

public:
    ComponentEditorFieldItem(QSharedPointer<Register> reg, QSharedPointer<Field> field,
        ComponentEditorTreeModel* model, LibraryInterface* libHandler, QSharedPointer<Component> component,
        QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ReferenceCounter> referenceCounter,
        QSharedPointer<ExpressionParser> expressionParser, QSharedPointer<FieldValidator> fieldValidator,
        ComponentEditorItem* parent);
    ~ComponentEditorFieldItem() override = default;

    QString getTooltip() const override;
    QString text() const override;
    bool isValid() const override;
    ItemEditor* editor() override;
    ItemVisualizer* visualizer() override;
    QGraphicsItem* getGraphicsItem() override;
    void updateGraphics() override;
    void removeGraphicsItem() override;

    virtual void setVisualizer(MemoryMapsVisualizer* visualizer);

    QSharedPointer<Field> field() const { return field_; }

signals:
    void graphicsChanged();

protected slots:
    void onEditorChanged() override;

private:
    // The register's first drawn element, null when the register is not drawn.
    FieldGraphItem* graphItem_ = nullptr;
    QSharedPointer<Register> register_;
    QSharedPointer<Field> field_;
    MemoryMapsVisualizer* visualizer_ = nullptr;
    QSharedPointer<ExpressionParser> expressionParser_;
    QSharedPointer<FieldValidator> fieldValidator_;
    CachedValidity validity_;
};
