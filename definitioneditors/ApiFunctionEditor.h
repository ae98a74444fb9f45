/*
 * Declares a group box that holds a function list with its model, the detail fields of one
 * function, and a parameter table with its model and delegate. ApiFunctionModel::functionAt()
 * returns the model's own object rather than a copy, and ApiFunctionParameterModel edits the
 * function it is given in place, so a change to a function obtained that way needs no copying back
 * into the list.
 */
#pragma once

#include <QGroupBox>
#include <QSharedPointer>
#include <QStringList>

class ApiFunction;
class ApiFunctionModel;
class ApiFunctionParameterDelegate;
class ApiFunctionParameterModel;
class ComDefinition;
class EditableListView;
class EditableTableView;
class QComboBox;
class QLineEdit;

// The functions of an API definition: the list, the details of the selected function and its
// parameters. Edits stay in the models' copies until the owner writes them back.
class ApiFunctionEditor : public QGroupBox
{
    Q_OBJECT

public:
    explicit ApiFunctionEditor(QWidget* parent = nullptr);

    void setDataTypeList(const QStringList& dataTypes);
    void setComDefinition(QSharedPointer<const ComDefinition> comDefinition);

    ApiFunctionModel* functionModel() const;
    EditableListView* functionList() const;
    ApiFunctionParameterModel* parameterModel() const;
    ApiFunctionParameterDelegate* parameterDelegate() const;

signals:
    void contentChanged();

public slots:
    void selectionFunctionChanged(const QModelIndex& cur);
    void descriptionEdited(const QString& text);
    void returnTypeEdited(const QString& text);
    void returnValueDescriptionEdited(const QString& text);

private slots:
    void followCurrentFunction();

private:
    void setupLayout();
    void connectReturnType();
    void disconnectReturnType();

    ApiFunctionModel* functionModel_;
    EditableListView* functionList_;
    QLineEdit* descriptionEdit_;
    QComboBox* returnTypeCombo_;
    QLineEdit* returnDescriptionEdit_;
    ApiFunctionParameterModel* parameterModel_;
    ApiFunctionParameterDelegate* parameterDelegate_;
    EditableTableView* parameterTable_;
    // Shared ownership: a change made through this pointer is seen by every other holder of the
    // same function. It is null until a function is assigned.
    QSharedPointer<ApiFunction> currentFunction_;
};
