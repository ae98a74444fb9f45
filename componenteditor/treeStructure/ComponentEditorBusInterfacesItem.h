#pragma once

#include "ComponentEditorItem.h"

class BusInterface;
class BusInterfaceValidator;
class ExpressionParser;
class QWidget;

// The "Bus interfaces" row with one row per bus interface; it owns the validator of them all.
class ComponentEditorBusInterfacesItem : public ComponentEditorItem
{
    Q_OBJECT

public:
    ComponentEditorBusInterfacesItem(ComponentEditorTreeModel* model, LibraryInterface* libHandler,
        QSharedPointer<Component> component, QSharedPointer<ReferenceCounter> referenceCounter,
        QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionFormatter> expressionFormatter,
        QSharedPointer<ExpressionParser> expressionParser, ComponentEditorItem* parent, QWidget* parentWnd);
    ~ComponentEditorBusInterfacesItem() override = default;

    QFont getFont() const override;
    void createChildItem(int index) override;
    QString getTooltip() const override;
    QString text() const override;
    ItemEditor* editor() override;

    // The first row whose text is the name, compared exactly; null without one.
    QSharedPointer<ComponentEditorItem> getBusInterfaceItem(const QString& interfaceName) const;

private:
    QSharedPointer<ComponentEditorItem> createInterfaceItem(QSharedPointer<BusInterface> busInterface);

    QSharedPointer<QList<QSharedPointer<BusInterface>>> busInterfaces_;
    QWidget* parentWnd_;
    QSharedPointer<ExpressionParser> expressionParser_;
    QSharedPointer<BusInterfaceValidator> validator_;
};
