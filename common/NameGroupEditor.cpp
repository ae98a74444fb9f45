#include "NameGroupEditor.h"

#include "NameFields.h"

#include <docmodel/common/NameGroup.h>

#include <QLineEdit>
#include <QPlainTextEdit>

NameGroupEditor::NameGroupEditor(QSharedPointer<NameGroup> nameGroup, QWidget* parent, const QString& title)
    : QGroupBox(title, parent),
      nameGroup_(nameGroup),
      nameEdit_(new QLineEdit(this)),
      displayNameEdit_(new QLineEdit(this)),
      descriptionEdit_(new QPlainTextEdit(this))
{
    NameFields::layOut(this, nameEdit_, displayNameEdit_, descriptionEdit_);
    descriptionEdit_->setTabChangesFocus(true);

    connect(nameEdit_, &QLineEdit::textEdited, this, &NameGroupEditor::onNameChanged);
    connect(nameEdit_, &QLineEdit::editingFinished, this, &NameGroupEditor::nameChanged);
    connect(displayNameEdit_, &QLineEdit::textEdited, this, &NameGroupEditor::onDisplayNameChanged);
    connectDescription();
}

void NameGroupEditor::refresh()
{
    nameEdit_->setText(nameGroup_->name());
    displayNameEdit_->setText(nameGroup_->displayName());
    disconnect(descriptionEdit_, &QPlainTextEdit::textChanged, this, &NameGroupEditor::onDescriptionChanged);
    descriptionEdit_->setPlainText(nameGroup_->description());
    connectDescription();
}

void NameGroupEditor::onNameChanged(const QString& newName)
{
    nameGroup_->setName(newName);
    emit contentChanged();
}

void NameGroupEditor::onDisplayNameChanged(const QString& newDisplayName)
{
    nameGroup_->setDisplayName(newDisplayName);
    emit contentChanged();
}

void NameGroupEditor::onDescriptionChanged()
{
    nameGroup_->setDescription(descriptionEdit_->toPlainText());
    emit contentChanged();
}

void NameGroupEditor::connectDescription()
{
    connect(descriptionEdit_, &QPlainTextEdit::textChanged, this, &NameGroupEditor::onDescriptionChanged,
        Qt::UniqueConnection);
}
