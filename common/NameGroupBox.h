#pragma once

#include <QGroupBox>

class QLineEdit;
class QPlainTextEdit;

// Name, display name and description of an element, reported by signal when editing finishes.
class NameGroupBox : public QGroupBox
{
    Q_OBJECT

public:
    NameGroupBox(QWidget* parent, const QString& title = tr("Names"));

    QString getName() const;
    QString getDisplayName() const;
    QString getDescription() const;

public slots:
    void setName(const QString& name);
    void setDisplayName(const QString& displayName);
    void setDescription(const QString& description);

signals:
    void contentChanged();
    void nameChanged();
    void displayNameChanged();
    void descriptionChanged();

private:
    QLineEdit* nameEdit;
    QLineEdit* displayNameEdit;
    QPlainTextEdit* descriptionEdit;
};
