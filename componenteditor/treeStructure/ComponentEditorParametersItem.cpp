/*
 * Puts the component's parameters on one row and makes their page on demand. Font and validity are
 * read from the component at each call, so they follow edits without a cached state. The page gets
 * the row's validator, parser, finder and formatter, and its signals are wired once, right after
 * it is made.
 */
#include "ComponentEditorParametersItem.h"

#include "ElementListCheck.h"
#include <docmodel/common/Parameter.h>
#include <docmodel/common/ParameterValidator2014.h>
#include <docmodel/component/Component.h>
#include <expressions/editors/ParametersEditor.h>

// The choices are read from the component in the initializer list, so the component must not be
// null; the validator works with what it is handed here.
ComponentEditorParametersItem::ComponentEditorParametersItem(ComponentEditorTreeModel* model,
    LibraryInterface* libHandler, QSharedPointer<Component> component,
    QSharedPointer<ReferenceCounter> referenceCounter, QSharedPointer<ParameterFinder> parameterFinder,
    QSharedPointer<ExpressionParser> expressionParser, QSharedPointer<ExpressionFormatter> expressionFormatter,
    ComponentEditorItem* parent) :
    ComponentEditorItem(model, libHandler, component, parent),
    expressionParser_(expressionParser),
    validator_(new ParameterValidator2014(expressionParser, component->getChoices()))
{
    referenceCounter_ = referenceCounter;
    parameterFinder_ = parameterFinder;
    expressionFormatter_ = expressionFormatter;
}

QFont ComponentEditorParametersItem::getFont() const
{
    return fontBoldWhen(component_->hasParameters());
}

QString ComponentEditorParametersItem::getTooltip() const
{
    return tr("Contains the configurable elements of the component");
}

QString ComponentEditorParametersItem::text() const
{
    return tr("Parameters");
}

bool ComponentEditorParametersItem::isValid() const
{
    return ElementListCheck::uniqueAndValid(*component_->getParameters(),
        [](const auto& element) { return element->name(); },
        [this](const auto& element) { return validator_->validate(element); });
}

ItemEditor* ComponentEditorParametersItem::editor()
{
    if (!editor_)
    {
        auto page = new ParametersEditor(component_, libHandler_, validator_, expressionParser_, parameterFinder_,
            expressionFormatter_);
        // Set before the calls below: connectItemEditorToReferenceCounter is passed no page, so
        // the page has to be in place by then.
        editor_ = page;
        connectPage(page);
        connectItemEditorToReferenceCounter();
        // Signal to signal: a request on the page leaves again as the item's own signal with the
        // same id.
        connect(page, &ItemEditor::openReferenceTree, this, &ComponentEditorItem::openReferenceTree,
            Qt::UniqueConnection);
    }
    return editor_;
}
