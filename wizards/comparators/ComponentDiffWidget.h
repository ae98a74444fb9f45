#pragma once

#include "ElementDiff.h"

#include <QSharedPointer>
#include <QTreeWidget>

class Component;
class ExpressionFormatter;

// The parameters, ports and views added, removed or modified between two versions of a
// component, grouped by kind, with each changed field's previous and updated value.
class ComponentDiffWidget : public QTreeWidget
{
    Q_OBJECT

public:
    enum Column
    {
        NAME,
        ELEMENT,
        PREVIOUS_VALUE,
        UPDATED_VALUE
    };

    ComponentDiffWidget(QSharedPointer<ExpressionFormatter> expressionFormatter, QWidget* parent = nullptr);

    void setComponents(QSharedPointer<Component> reference, QSharedPointer<Component> subject);

private:
    QTreeWidgetItem* createCategory(const QString& elementType);
    void addRecord(QTreeWidgetItem* category, const ElementDiff& record);
    void setChangeColumns(QTreeWidgetItem* item, const FieldChange& change) const;
    void fitColumns();

    QSharedPointer<ExpressionFormatter> expressionFormatter_;
};
