#pragma once

#include <QGroupBox>
#include <QSharedPointer>

class Component;
class EditableTableView;
class ExpressionFormatter;
class FieldValidator;
class LibraryInterface;
class ParameterFinder;
class Register;
class RegisterTableModel;

// The "Fields summary" of a register's page: one row per field of the register.
class RegisterEditor : public QGroupBox
{
    Q_OBJECT

public:
    RegisterEditor(QSharedPointer<Register> targetRegister, QSharedPointer<Component> component,
        LibraryInterface* library, QSharedPointer<ParameterFinder> parameterFinder,
        QSharedPointer<ExpressionFormatter> expressionFormatter, QSharedPointer<FieldValidator> validator,
        QWidget* parent = nullptr);
    ~RegisterEditor() override = default;

    // The model reads the fields at every paint, so a repaint shows every change.
    virtual void refresh();

signals:
    void contentChanged();
    void graphicsChanged();
    void increaseReferences(const QString& id);
    void decreaseReferences(const QString& id);
    void childAdded(int index);
    void childRemoved(int index);

private:
    EditableTableView* view_;
    RegisterTableModel* model_;
};
