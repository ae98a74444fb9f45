/*
 * Shows the component's other clock drivers as one row without children. The list is fetched once
 * at construction, and font and validity are worked out from its current content whenever they are
 * asked for. The page is made at the first request, kept in editor_ and given the same validator
 * as the row.
 */
#include "ComponentEditorOtherClocksItem.h"

#include "ElementListCheck.h"
#include <componenteditor/otherClockDrivers/OtherClockDriversEditor.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/OtherClockDriver.h>
#include <docmodel/component/OtherClockDriverValidator.h>

// The component is dereferenced in the initializer list, so it must not be null.
ComponentEditorOtherClocksItem::ComponentEditorOtherClocksItem(ComponentEditorTreeModel* model,
    LibraryInterface* libHandler, QSharedPointer<Component> component,
    QSharedPointer<ExpressionParser> expressionParser, ComponentEditorItem* parent) :
    ComponentEditorItem(model, libHandler, component, parent),
    drivers_(component->getOtherClockDrivers()),
    validator_(new OtherClockDriverValidator(expressionParser))
{
}

QFont ComponentEditorOtherClocksItem::getFont() const
{
    return fontBoldWhen(!drivers_->isEmpty());
}

QString ComponentEditorOtherClocksItem::getTooltip() const
{
    return tr("Contains the details that define clock waveforms");
}

QString ComponentEditorOtherClocksItem::text() const
{
    return tr("Other clock drivers");
}

bool ComponentEditorOtherClocksItem::isValid() const
{
    // The row builds no children, so it has to judge the drivers itself; the clock name is the key
    // that is compared.
    return ElementListCheck::uniqueAndValid(*drivers_,
        [](const auto& element) { return element->getClockName(); },
        [this](const auto& element) { return validator_->validate(element); });
}

ItemEditor* ComponentEditorOtherClocksItem::editor()
{
    if (!editor_)
    {
        editor_ = new OtherClockDriversEditor(component_, libHandler_, validator_);
        connectPage(editor_);
    }
    return editor_;
}
