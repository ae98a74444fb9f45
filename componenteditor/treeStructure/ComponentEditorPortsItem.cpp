/*
 * Puts the component's ports on one row, judges them by name and content, and makes their page
 * when it is first asked for. The page shares the row's validator, which also carries the
 * expression parser, as the parser is neither kept here nor passed to the page. Once the page
 * exists, its notice of a new bus interface is passed on as this row's signal.
 */
#include "ComponentEditorPortsItem.h"

#include "ElementListCheck.h"
#include <componenteditor/ports/PortsEditor.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/PortValidator.h>

// The component must not be null, since its views are read for the validator while the members are
// initialized.
ComponentEditorPortsItem::ComponentEditorPortsItem(ComponentEditorTreeModel* model, LibraryInterface* libHandler,
    QSharedPointer<Component> component, QSharedPointer<ReferenceCounter> referenceCounter,
    QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionFormatter> expressionFormatter,
    QSharedPointer<ExpressionParser> expressionParser, ComponentEditorItem* parent) :
    ComponentEditorItem(model, libHandler, component, parent),
    validator_(new PortValidator(expressionParser, component->getViews()))
{
    referenceCounter_ = referenceCounter;
    parameterFinder_ = parameterFinder;
    expressionFormatter_ = expressionFormatter;
}

QFont ComponentEditorPortsItem::getFont() const
{
    return fontBoldWhen(component_->hasPorts());
}

QString ComponentEditorPortsItem::getTooltip() const
{
    return tr("Contains the external ports of the component");
}

QString ComponentEditorPortsItem::text() const
{
    return tr("Ports");
}

bool ComponentEditorPortsItem::isValid() const
{
    return ElementListCheck::uniqueAndValid(*component_->getPorts(),
        [](const auto& element) { return element->name(); },
        [this](const auto& element) { return validator_->validate(element); });
}

ItemEditor* ComponentEditorPortsItem::editor()
{
    if (!editor_)
    {
        // Kept under its concrete type because createInterface is connected as a signal of
        // PortsEditor, while editor_ is just an ItemEditor.
        auto page = new PortsEditor(component_, libHandler_, parameterFinder_, expressionFormatter_, validator_);
        editor_ = page;
        connectPage(page);
        connect(page, &PortsEditor::createInterface, this, &ComponentEditorPortsItem::createInterface,
            Qt::UniqueConnection);
        connectItemEditorToReferenceCounter();
    }
    return editor_;
}
