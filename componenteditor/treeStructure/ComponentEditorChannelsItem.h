/*
 * Declares a tree row that stands for the whole channel list.
 */
#pragma once

#include "ComponentEditorItem.h"

class Channel;
class ChannelValidator;
class ExpressionParser;

// The "Channels" row: the channels between the component's bus interfaces.
class ComponentEditorChannelsItem : public ComponentEditorItem
{
    Q_OBJECT

public:
    ComponentEditorChannelsItem(ComponentEditorTreeModel* model, LibraryInterface* libHandler,
        QSharedPointer<Component> component, QSharedPointer<ExpressionParser> expressionParser,
        ComponentEditorItem* parent);
    ~ComponentEditorChannelsItem() override = default;

    QFont getFont() const override;
    QString getTooltip() const override;
    QString text() const override;
    bool isValid() const override;
    ItemEditor* editor() override;

private:
    // Dereferenced without a test, so the component must supply a list, even if it is empty.
    QSharedPointer<QList<QSharedPointer<Channel>>> channels_;
    // Created by this item and handed to its page as well.
    QSharedPointer<ChannelValidator> validator_;
};
