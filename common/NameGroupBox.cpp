#include "NameGroupBox.h"

#include "NameFields.h"

#include <QLineEdit>
#include <QPlainTextEdit>

NameGroupBox::NameGroupBox(QWidget* parent, const QString& title)
    : QGroupBox(title, parent),
      nameEdit(new QLineEdit(this)),
      displayNameEdit(new QLineEdit(this)),
      descriptionEdit(new QPlainTextEdit(this))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    NameFields::layOut(this, nameEdit, displayNameEdit, descriptionEdit);

    connect(nameEdit, &QLineEdit::editingFinished, this, &NameGroupBox::contentChanged);
    connect(nameEdit, &QLineEdit::editingFinished, this, &NameGroupBox::nameChanged);
    connect(displayNameEdit, &QLineEdit::editingFinished, this, &NameGroupBox::contentChanged);
    connect(displayNameEdit, &QLineEdit::editingFinished, this, &NameGroupBox::displayNameChanged);
    connect(descriptionEdit, &QPlainTextEdit::textChanged, this, &NameGroupBox::contentChanged);
    connect(descriptionEdit, &QPlainTextEdit::textChanged, this, &NameGroupBox::descriptionChanged);
}

QString NameGroupBox::getName() const
{
    return nameEdit->text();
}

QString NameGroupBox::getDisplayName() const
{
    return displayNameEdit->text();
}

QString NameGroupBox::getDescription() const
{
    return descriptionEdit->toPlainText();
}

void NameGroupBox::setName(const QString& name)
{
    nameEdit->setText(name);
}

void NameGroupBox::setDisplayName(const QString& displayName)
{
    displayNameEdit->setText(displayName);
}

void NameGroupBox::setDescription(const QString& description)
{
    descriptionEdit->setPlainText(description);
}
