/*
 * Declares a tree row whose text, tooltip and font describe the address spaces but which offers no
 * editor.
 */
#pragma once

#include "ComponentEditorItem.h"

// A forward declaration is enough: QSharedPointer fixes its deleter when the pointer is created,
// so the destructor below does not need the full type.
class ExpressionParser;

// The "Address spaces" row; the space rows, pages and drawings come in a later version.
class ComponentEditorAddrSpacesItem : public ComponentEditorItem
{
    Q_OBJECT

public:
    ComponentEditorAddrSpacesItem(ComponentEditorTreeModel* model, LibraryInterface* libHandler,
        QSharedPointer<Component> component, QSharedPointer<ReferenceCounter> referenceCounter,
        QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionFormatter> expressionFormatter,
        QSharedPointer<ExpressionParser> expressionParser, ComponentEditorItem* parent);
    ~ComponentEditorAddrSpacesItem() override = default;

    QFont getFont() const override;
    QString getTooltip() const override;
    QString text() const override;
    ItemEditor* editor() override;

private:
    QSharedPointer<ExpressionParser> expressionParser_;
};
