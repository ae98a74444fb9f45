#pragma once

#include "ComponentEditorItem.h"

class ExpressionParser;
class PortValidator;

// The "Ports" row: the component's external ports.
class ComponentEditorPortsItem : public ComponentEditorItem
{
    Q_OBJECT

public:
    ComponentEditorPortsItem(ComponentEditorTreeModel* model, LibraryInterface* libHandler,
        QSharedPointer<Component> component, QSharedPointer<ReferenceCounter> referenceCounter,
        QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionFormatter> expressionFormatter,
        QSharedPointer<ExpressionParser> expressionParser, ComponentEditorItem* parent);
    ~ComponentEditorPortsItem() override = default;

    QFont getFont() const override;
    QString getTooltip() const override;
    QString text() const override;
    bool isValid() const override;
    ItemEditor* editor() override;

signals:
    // The ports page has appended a bus interface to the component.
    void createInterface();

private:
    QSharedPointer<PortValidator> validator_;
};
