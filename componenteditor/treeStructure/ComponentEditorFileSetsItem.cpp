#include "ComponentEditorFileSetsItem.h"

#include <docmodel/component/Component.h>

ComponentEditorFileSetsItem::ComponentEditorFileSetsItem(ComponentEditorTreeModel* model, LibraryInterface* libHandler,
    PluginManager& pluginMgr, QSharedPointer<Component> component, QSharedPointer<ReferenceCounter> referenceCounter,
    QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionParser> expressionParser,
    QSharedPointer<ExpressionFormatter> expressionFormatter, ComponentEditorItem* parent) :
    ComponentEditorItem(model, libHandler, component, parent),
    pluginMgr_(pluginMgr),
    expressionParser_(expressionParser)
{
    referenceCounter_ = referenceCounter;
    parameterFinder_ = parameterFinder;
    expressionFormatter_ = expressionFormatter;
}

QFont ComponentEditorFileSetsItem::getFont() const
{
    return fontBoldWhen(component_->hasFileSets());
}

QString ComponentEditorFileSetsItem::getTooltip() const
{
    return tr("Contains the file sets of the component");
}

QString ComponentEditorFileSetsItem::text() const
{
    return tr("File sets");
}

ItemEditor* ComponentEditorFileSetsItem::editor()
{
    return nullptr;
}
