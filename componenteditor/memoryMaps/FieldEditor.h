#pragma once

#include <QGroupBox>
#include <QList>
#include <QSharedPointer>

class Component;
class EditableTableView;
class EnumeratedValue;
class EnumeratedValueModel;
class EnumeratedValueValidator;
class LibraryInterface;

// The "Enumerated values" of a field's page: one row per enumerated value of the field.
class FieldEditor : public QGroupBox
{
    Q_OBJECT

public:
    FieldEditor(QSharedPointer<QList<QSharedPointer<EnumeratedValue>>> enumeratedValues,
        QSharedPointer<EnumeratedValueValidator> validator, QSharedPointer<Component> component,
        LibraryInterface* library, QWidget* parent = nullptr);
    ~FieldEditor() override = default;

    // The model reads the values at every paint, so a repaint shows every change.
    virtual void refresh();

signals:
    void contentChanged();

private:
    EditableTableView* view_;
    EnumeratedValueModel* model_;
};
