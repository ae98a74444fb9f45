#pragma once

#include <QGroupBox>
#include <QList>
#include <QSharedPointer>

class Choice;
class EditableTableView;
class ExpressionFormatter;
class ModuleParameter;
class ModuleParameterModel;
class ParameterFinder;
class QSortFilterProxyModel;

// The module parameters of a component instantiation in a group box: editable on the
// instantiation's page, read-only where a view shows what its instantiation carries.
class ModuleParameterEditor : public QGroupBox
{
    Q_OBJECT

public:
    ModuleParameterEditor(QSharedPointer<QList<QSharedPointer<ModuleParameter>>> moduleParameters,
        QSharedPointer<QList<QSharedPointer<Choice>>> choices, QSharedPointer<ParameterFinder> parameterFinder,
        QSharedPointer<ExpressionFormatter> expressionFormatter, QWidget* parent = nullptr);
    ~ModuleParameterEditor() override = default;

    // Shows another list; the table is reset.
    void setModuleParameters(QSharedPointer<QList<QSharedPointer<ModuleParameter>>> moduleParameters);
    void disableEditing();
    // Re-sorts the rows after changes of the shared list.
    void refresh();

    EditableTableView* view() const;
    ModuleParameterModel* model() const;

signals:
    void contentChanged();
    void errorMessage(const QString& msg);
    void noticeMessage(const QString& msg);
    void increaseReferences(const QString& id);
    void decreaseReferences(const QString& id);
    void openReferenceTree(const QString& id);

private:
    EditableTableView* view_;
    QSortFilterProxyModel* proxy_;
    ModuleParameterModel* model_;
};
