#pragma once

#include "ComponentEditorItem.h"

class CPUValidator;
class Cpu;
class ExpressionParser;

// The "Cpus" row: the programmable cores of the component.
class ComponentEditorCpusItem : public ComponentEditorItem
{
    Q_OBJECT

public:
    ComponentEditorCpusItem(ComponentEditorTreeModel* model, LibraryInterface* libHandler,
        QSharedPointer<Component> component, QSharedPointer<ExpressionParser> expressionParser,
        ComponentEditorItem* parent);
    ~ComponentEditorCpusItem() override = default;

    QFont getFont() const override;
    QString getTooltip() const override;
    QString text() const override;
    bool isValid() const override;
    ItemEditor* editor() override;

private:
    QSharedPointer<QList<QSharedPointer<Cpu>>> cpus_;
    QSharedPointer<CPUValidator> validator_;
};
