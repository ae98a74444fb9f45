/*
 * Frames an editable parameter table and offers its owner a small interface: the constructor takes
 * the shared parameter and choice lists, refresh shows them again after a change from outside, and
 * the signals report edits, messages and references gained, dropped or looked up.
 */
#pragma once

#include <QGroupBox>
#include <QList>
#include <QSharedPointer>

class Choice;
class EditableTableView;
class ExpressionFormatter;
class Parameter;
class ParameterFinder;
class ParametersModel;
class QSortFilterProxyModel;

// The parameter table of an element, framed as a group box titled "Parameters".
class ParameterGroupBox : public QGroupBox
{
    Q_OBJECT

public:
    ParameterGroupBox(QSharedPointer<QList<QSharedPointer<Parameter>>> parameters,
        QSharedPointer<QList<QSharedPointer<Choice>>> choices, QSharedPointer<ParameterFinder> parameterFinder,
        QSharedPointer<ExpressionFormatter> expressionFormatter, QWidget* parent = nullptr);
    ~ParameterGroupBox() override = default;

    virtual void refresh();

signals:
    void contentChanged();
    void errorMessage(const QString& msg);
    void noticeMessage(const QString& msg);
    void increaseReferences(const QString& id);
    void decreaseReferences(const QString& id);
    void openReferenceTree(const QString& id);

private:
    // The box is the parent of these three objects, so Qt deletes them with it.
    EditableTableView* view_;
    QSortFilterProxyModel* proxy_;
    ParametersModel* model_;
};
