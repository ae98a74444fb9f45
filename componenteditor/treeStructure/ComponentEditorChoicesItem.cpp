/*
 * Shows the component's choices as one row and builds their page. The list is fetched from the
 * component on each call and not kept here, while the validator is made once and shared with the
 * page.
 */
#include "ComponentEditorChoicesItem.h"

#include "ElementListCheck.h"
#include <componenteditor/choices/ChoicesEditor.h>
#include <docmodel/common/Choice.h>
#include <docmodel/common/ChoiceValidator.h>
#include <docmodel/component/Component.h>

ComponentEditorChoicesItem::ComponentEditorChoicesItem(ComponentEditorTreeModel* model, LibraryInterface* libHandler,
    QSharedPointer<Component> component, QSharedPointer<ExpressionParser> expressionParser,
    ComponentEditorItem* parent) :
    ComponentEditorItem(model, libHandler, component, parent),
    validator_(new ChoiceValidator(expressionParser))
{
}

QFont ComponentEditorChoicesItem::getFont() const
{
    return fontBoldWhen(!component_->getChoices()->isEmpty());
}

QString ComponentEditorChoicesItem::getTooltip() const
{
    return tr("Contains the choices available in the component");
}

QString ComponentEditorChoicesItem::text() const
{
    return tr("Choices");
}

bool ComponentEditorChoicesItem::isValid() const
{
    // The first lambda supplies the name that has to be unique, the second checks the choice
    // itself. Two choices both named "mode" make the row invalid even if each is fine on its own.
    return ElementListCheck::uniqueAndValid(*component_->getChoices(),
        [](const auto& element) { return element->name(); },
        [this](const auto& element) { return validator_->validate(element); });
}

ItemEditor* ComponentEditorChoicesItem::editor()
{
    if (!editor_)
    {
        editor_ = new ChoicesEditor(component_, validator_);
        connectPage(editor_);
    }
    return editor_;
}
