#pragma once

#include <QGroupBox>
#include <QList>
#include <QSharedPointer>

class Component;
class EditableTableView;
class ExpressionFormatter;
class ExpressionParser;
class ParameterFinder;
class QSortFilterProxyModel;
class RemapConditionDelegate;
class RemapConditionModel;
class RemapPort;

// The table of the ports, and their values, that select a remap state.
class RemapConditionEditor : public QGroupBox
{
    Q_OBJECT

public:
    RemapConditionEditor(QSharedPointer<QList<QSharedPointer<RemapPort>>> remapPorts,
        QSharedPointer<Component> component, QSharedPointer<ParameterFinder> parameterFinder,
        QSharedPointer<ExpressionFormatter> expressionFormatter, QWidget* parent = nullptr);
    ~RemapConditionEditor() override = default;

    // Takes the component's current ports; the rows stay as they are.
    virtual void refresh();

signals:
    void contentChanged();
    void errorMessage(const QString& message);
    void noticeMessage(const QString& message);
    void increaseReferences(const QString& id);
    void decreaseReferences(const QString& id);

private:
    EditableTableView* view_;
    QSortFilterProxyModel* proxy_;
    QSharedPointer<Component> component_;
    QSharedPointer<ExpressionParser> expressionParser_;
    RemapConditionModel* model_;
    RemapConditionDelegate* delegate_;
};
