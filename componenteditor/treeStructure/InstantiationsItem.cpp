#include "InstantiationsItem.h"

#include <docmodel/component/Component.h>
#include <docmodel/component/ComponentInstantiation.h>
#include <docmodel/component/DesignConfigurationInstantiation.h>
#include <docmodel/component/DesignInstantiation.h>

InstantiationsItem::InstantiationsItem(ComponentEditorTreeModel* model, LibraryInterface* libHandler,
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

QFont InstantiationsItem::getFont() const
{
    return fontBoldWhen(!component_->getComponentInstantiations()->isEmpty() ||
        !component_->getDesignConfigurationInstantiations()->isEmpty() ||
        !component_->getDesignInstantiations()->isEmpty());
}

QString InstantiationsItem::getTooltip() const
{
    return tr("Contains the instantiations of the component");
}

QString InstantiationsItem::text() const
{
    return tr("Instantiations");
}

ItemEditor* InstantiationsItem::editor()
{
    return nullptr;
}
