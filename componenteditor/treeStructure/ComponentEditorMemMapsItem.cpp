/*
 * Gives the component's memory maps a single row in the tree: fixed label and tool tip, and a bold
 * font as soon as the component holds a map. It builds no child rows and offers no page, so the
 * row follows the component purely through its font.
 */
#include "ComponentEditorMemMapsItem.h"

#include <docmodel/component/Component.h>
#include <docmodel/component/MemoryMap.h>

ComponentEditorMemMapsItem::ComponentEditorMemMapsItem(ComponentEditorTreeModel* model, LibraryInterface* libHandler,
    QSharedPointer<Component> component, QSharedPointer<ReferenceCounter> referenceCounter,
    QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionFormatter> expressionFormatter,
    QSharedPointer<ExpressionParser> expressionParser, ComponentEditorItem* parent) :
    ComponentEditorItem(model, libHandler, component, parent),
    expressionParser_(expressionParser)
{
    // These three fields belong to the base class and its constructor is not given them, so they
    // are assigned in the body.
    referenceCounter_ = referenceCounter;
    parameterFinder_ = parameterFinder;
    expressionFormatter_ = expressionFormatter;
}

QFont ComponentEditorMemMapsItem::getFont() const
{
    return fontBoldWhen(!component_->getMemoryMaps()->isEmpty());
}

QString ComponentEditorMemMapsItem::getTooltip() const
{
    return tr("Contains the memory maps of the component");
}

QString ComponentEditorMemMapsItem::text() const
{
    return tr("Memory maps");
}

ItemEditor* ComponentEditorMemMapsItem::editor()
{
    // Callers have to expect null from this row.
    return nullptr;
}
