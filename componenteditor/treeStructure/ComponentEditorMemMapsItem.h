/*
 * Declares a row that replaces the font, the texts and the page of the base item and leaves
 * validity, locking and child handling to it.
 */
#pragma once

#include "ComponentEditorItem.h"

class ExpressionParser;

// The "Memory maps" row; the map rows, pages and drawings come in a later version.
class ComponentEditorMemMapsItem : public ComponentEditorItem
{
    Q_OBJECT

public:
    ComponentEditorMemMapsItem(ComponentEditorTreeModel* model, LibraryInterface* libHandler,
        QSharedPointer<Component> component, QSharedPointer<ReferenceCounter> referenceCounter,
        QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionFormatter> expressionFormatter,
        QSharedPointer<ExpressionParser> expressionParser, ComponentEditorItem* parent);
    ~ComponentEditorMemMapsItem() override = default;

    QFont getFont() const override;
    QString getTooltip() const override;
    QString text() const override;
    ItemEditor* editor() override;

private:
    // The base class has fields for the counter, the finder and the formatter but none for a
    // parser, so the row keeps its own share.
    QSharedPointer<ExpressionParser> expressionParser_;
};
