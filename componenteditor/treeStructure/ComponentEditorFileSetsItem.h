#pragma once

#include "ComponentEditorItem.h"

class ExpressionParser;
class PluginManager;

// The "File sets" row; the file set rows and pages come in a later version.
class ComponentEditorFileSetsItem : public ComponentEditorItem
{
    Q_OBJECT

public:
    ComponentEditorFileSetsItem(ComponentEditorTreeModel* model, LibraryInterface* libHandler,
        PluginManager& pluginMgr, QSharedPointer<Component> component,
        QSharedPointer<ReferenceCounter> referenceCounter, QSharedPointer<ParameterFinder> parameterFinder,
        QSharedPointer<ExpressionParser> expressionParser, QSharedPointer<ExpressionFormatter> expressionFormatter,
        ComponentEditorItem* parent);
    ~ComponentEditorFileSetsItem() override = default;

    QFont getFont() const override;
    QString getTooltip() const override;
    QString text() const override;
    ItemEditor* editor() override;

private:
    PluginManager& pluginMgr_;
    QSharedPointer<ExpressionParser> expressionParser_;
};
