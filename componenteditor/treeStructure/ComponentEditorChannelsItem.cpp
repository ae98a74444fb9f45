/*
 * Sums up the component's channels in one row and builds the page that edits them. channels_
 * shares the component's list, so font and validity are worked out from its present contents. One
 * validator serves both the row and the page.
 */
#include "ComponentEditorChannelsItem.h"

#include "ElementListCheck.h"
#include <componenteditor/channels/ChannelsEditor.h>
#include <docmodel/component/Channel.h>
#include <docmodel/component/ChannelValidator.h>
#include <docmodel/component/Component.h>

// The validator gets the component's bus interfaces besides the parser, since channels refer to
// bus interfaces.
ComponentEditorChannelsItem::ComponentEditorChannelsItem(ComponentEditorTreeModel* model, LibraryInterface* libHandler,
    QSharedPointer<Component> component, QSharedPointer<ExpressionParser> expressionParser,
    ComponentEditorItem* parent) :
    ComponentEditorItem(model, libHandler, component, parent),
    channels_(component->getChannels()),
    validator_(new ChannelValidator(expressionParser, component->getBusInterfaces()))
{
}

QFont ComponentEditorChannelsItem::getFont() const
{
    return fontBoldWhen(!channels_->isEmpty());
}

QString ComponentEditorChannelsItem::getTooltip() const
{
    return tr("Contains the channels specified for the component");
}

QString ComponentEditorChannelsItem::text() const
{
    return tr("Channels");
}

bool ComponentEditorChannelsItem::isValid() const
{
    return ElementListCheck::allValid(*channels_,
        [this](const auto& element) { return validator_->validate(element); });
}

ItemEditor* ComponentEditorChannelsItem::editor()
{
    // Later calls return the same page and do not connect it again.
    if (!editor_)
    {
        editor_ = new ChannelsEditor(component_, libHandler_, validator_);
        connectPage(editor_);
    }
    return editor_;
}
