#include "ComponentEditorCpusItem.h"

#include "ElementListCheck.h"
#include <componenteditor/cpus/CpusEditor.h>
#include <docmodel/common/ParameterValidator2014.h>
#include <docmodel/component/CPUValidator.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Cpu.h>

ComponentEditorCpusItem::ComponentEditorCpusItem(ComponentEditorTreeModel* model, LibraryInterface* libHandler,
    QSharedPointer<Component> component, QSharedPointer<ExpressionParser> expressionParser,
    ComponentEditorItem* parent) :
    ComponentEditorItem(model, libHandler, component, parent),
    cpus_(component->getCpus()),
    validator_(new CPUValidator(
        QSharedPointer<ParameterValidator2014>(new ParameterValidator2014(expressionParser, component->getChoices())),
        expressionParser, component->getAddressSpaces()))
{
}

QFont ComponentEditorCpusItem::getFont() const
{
    return fontBoldWhen(!cpus_->isEmpty());
}

QString ComponentEditorCpusItem::getTooltip() const
{
    return tr("Contains the programmable cores of the component");
}

QString ComponentEditorCpusItem::text() const
{
    return tr("Cpus");
}

bool ComponentEditorCpusItem::isValid() const
{
    return ElementListCheck::uniqueAndValid(*cpus_,
        [](const auto& element) { return element->name(); },
        [this](const auto& element) { return validator_->validate(element); });
}

ItemEditor* ComponentEditorCpusItem::editor()
{
    if (!editor_)
    {
        editor_ = new CpusEditor(component_, libHandler_, validator_);
        connectPage(editor_);
    }
    return editor_;
}
