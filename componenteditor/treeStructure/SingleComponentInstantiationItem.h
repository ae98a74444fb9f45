#pragma once

#include "ComponentEditorItem.h"

class ComponentInstantiation;
class ExpressionParser;
class InstantiationsValidator;

// One component instantiation.
class SingleComponentInstantiationItem : public ComponentEditorItem
{
    Q_OBJECT

public:
    SingleComponentInstantiationItem(ComponentEditorTreeModel* model, LibraryInterface* libHandler,
        QSharedPointer<Component> component, QSharedPointer<ComponentInstantiation> instantiation,
        QSharedPointer<InstantiationsValidator> validator, QSharedPointer<ReferenceCounter> referenceCounter,
        QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionFormatter> expressionFormatter,
        QSharedPointer<ExpressionParser> expressionParser, ComponentEditorItem* parent);
    ~SingleComponentInstantiationItem() override = default;

    QString getTooltip() const override;
    QString text() const override;
    bool isValid() const override;
    ItemEditor* editor() override;

private:
    QSharedPointer<ComponentInstantiation> instantiation_;
    QSharedPointer<InstantiationsValidator> validator_;
    QSharedPointer<ExpressionParser> expressionParser_;
};
