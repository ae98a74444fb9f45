#pragma once

#include <QGroupBox>
#include <QSharedPointer>

class NameGroup;
class QLineEdit;
class QPlainTextEdit;

// The name, display name and description of an element page, written straight into the element.
class NameGroupEditor : public QGroupBox
{
    Q_OBJECT

public:
    // The owner keeps the name group alive; the fields stay empty until refresh.
    NameGroupEditor(QSharedPointer<NameGroup> nameGroup, QWidget* parent = nullptr,
        const QString& title = tr("Names"));

public slots:
    void refresh();

signals:
    void contentChanged();
    void nameChanged();

private slots:
    void onNameChanged(const QString& newName);
    void onNameEditingFinished();
    void onDisplayNameChanged(const QString& newDisplayName);
    void onDescriptionChanged();

private:
    QSharedPointer<NameGroup> nameGroup_;
    // The name as last shown by refresh or reported by nameChanged.
    QString reportedName_;
    QLineEdit* nameEdit_;
    QLineEdit* displayNameEdit_;
    QPlainTextEdit* descriptionEdit_;
};
