/*
 * Declares the tree row of one bus interface, which can be edited on a page or opened through its
 * action or openItem().
 */
#pragma once

#include "ComponentEditorItem.h"

class BusInterface;
class BusInterfaceValidator;
class ExpressionParser;
class QWidget;

// One bus interface; it opens its bus definition.
class ComponentEditorBusInterfaceItem : public ComponentEditorItem
{
    Q_OBJECT

public:
    ComponentEditorBusInterfaceItem(QSharedPointer<BusInterface> busif, ComponentEditorTreeModel* model,
        LibraryInterface* libHandler, QSharedPointer<Component> component,
        QSharedPointer<ReferenceCounter> referenceCounter, QSharedPointer<ParameterFinder> parameterFinder,
        QSharedPointer<ExpressionFormatter> expressionFormatter, QSharedPointer<ExpressionParser> expressionParser,
        QSharedPointer<BusInterfaceValidator> validator, ComponentEditorItem* parent, QWidget* parentWnd);
    ~ComponentEditorBusInterfaceItem() override = default;

    QString getTooltip() const override;
    QString text() const override;
    bool isValid() const override;
    // Asking for the page ends the highlight of a new interface.
    ItemEditor* editor() override;
    bool canBeOpened() const override;
    QList<QAction*> getActions() const override;

public slots:
    void openItem() override;

private:
    QSharedPointer<BusInterface> busif_;
    // Only passed on to the page when that is built; this item does not delete it.
    QWidget* parentWnd_;
    // A child QObject of the item, deleted together with it.
    QAction* editAction_;
    QSharedPointer<ExpressionParser> expressionParser_;
    // Comes from the creator of the row and is handed on to the page.
    QSharedPointer<BusInterfaceValidator> validator_;
};
