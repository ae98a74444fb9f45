#include "RemapStatesItem.h"

#include <docmodel/component/Component.h>
#include <docmodel/component/RemapState.h>

RemapStatesItem::RemapStatesItem(ComponentEditorTreeModel* model, LibraryInterface* libHandler,
    QSharedPointer<Component> component, QSharedPointer<ReferenceCounter> referenceCounter,
    QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionFormatter> expressionFormatter,
    QSharedPointer<ExpressionParser> expressionParser, ComponentEditorItem* parent) :
    ComponentEditorItem(model, libHandler, component, parent),
    expressionParser_(expressionParser)
{
    referenceCounter_ = referenceCounter;
    parameterFinder_ = parameterFinder;
    expressionFormatter_ = expressionFormatter;
}

QFont RemapStatesItem::getFont() const
{
    return fontBoldWhen(!component_->getRemapStates()->isEmpty());
}

QString RemapStatesItem::getTooltip() const
{
    return tr("Contains the remap states of the component");
}

QString RemapStatesItem::text() const
{
    return tr("Remap states");
}

ItemEditor* RemapStatesItem::editor()
{
    return nullptr;
}
