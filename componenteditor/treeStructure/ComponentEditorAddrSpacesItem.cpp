/*
 * Shows the address spaces as a single row that creates no children and is bold while the
 * component has any.
 */
#include "ComponentEditorAddrSpacesItem.h"

#include <docmodel/component/AddressSpace.h>
#include <docmodel/component/Component.h>

ComponentEditorAddrSpacesItem::ComponentEditorAddrSpacesItem(ComponentEditorTreeModel* model,
    LibraryInterface* libHandler, QSharedPointer<Component> component,
    QSharedPointer<ReferenceCounter> referenceCounter, QSharedPointer<ParameterFinder> parameterFinder,
    QSharedPointer<ExpressionFormatter> expressionFormatter, QSharedPointer<ExpressionParser> expressionParser,
    ComponentEditorItem* parent) :
    ComponentEditorItem(model, libHandler, component, parent),
    expressionParser_(expressionParser)
{
    // These three members are inherited, so they are assigned here and not in the initializer
    // list.
    referenceCounter_ = referenceCounter;
    parameterFinder_ = parameterFinder;
    expressionFormatter_ = expressionFormatter;
}

QFont ComponentEditorAddrSpacesItem::getFont() const
{
    // Asked from the component on each call, so the font follows additions and removals; the list
    // pointer itself must not be null.
    return fontBoldWhen(!component_->getAddressSpaces()->isEmpty());
}

QString ComponentEditorAddrSpacesItem::getTooltip() const
{
    return tr("Contains the address spaces specified for the component");
}

QString ComponentEditorAddrSpacesItem::text() const
{
    return tr("Address spaces");
}

ItemEditor* ComponentEditorAddrSpacesItem::editor()
{
    // This row has no page, so callers must be ready for null.
    return nullptr;
}
