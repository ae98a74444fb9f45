/*
 * Declares the clock drivers' row, which holds on to the driver list and one validator for its
 * whole life.
 */
#pragma once

#include "ComponentEditorItem.h"

class ExpressionParser;
class OtherClockDriver;
class OtherClockDriverValidator;

// The "Other clock drivers" row: clocks that no port of the component drives.
class ComponentEditorOtherClocksItem : public ComponentEditorItem
{
    Q_OBJECT

public:
    ComponentEditorOtherClocksItem(ComponentEditorTreeModel* model, LibraryInterface* libHandler,
        QSharedPointer<Component> component, QSharedPointer<ExpressionParser> expressionParser,
        ComponentEditorItem* parent);
    ~ComponentEditorOtherClocksItem() override = default;

    QFont getFont() const override;
    QString getTooltip() const override;
    QString text() const override;
    bool isValid() const override;
    ItemEditor* editor() override;

private:
    // The pointer is taken once: if the component were given another list object, this row would
    // go on reading the old one.
    QSharedPointer<QList<QSharedPointer<OtherClockDriver>>> drivers_;
    // Shared with the page, so both judge a driver with the same object.
    QSharedPointer<OtherClockDriverValidator> validator_;
};
