#include "NameGroupEditor.h"

#include "NameFields.h"
#include "ShownText.h"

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
    connect(nameEdit_, &QLineEdit::editingFinished, this, &NameGroupEditor::onNameEditingFinished);
    connect(displayNameEdit_, &QLineEdit::textEdited, this, &NameGroupEditor::onDisplayNameChanged);
    connect(descriptionEdit_, &QPlainTextEdit::textChanged, this, &NameGroupEditor::onDescriptionChanged);
}

void NameGroupEditor::refresh()
{
    reportedName_ = nameGroup_->name();
    nameEdit_->setText(reportedName_);
    displayNameEdit_->setText(nameGroup_->displayName());
    descriptionEdit_->setPlainText(nameGroup_->description());
}

void NameGroupEditor::onNameChanged(const QString& newName)
{
    nameGroup_->setName(newName);
    emit contentChanged();
}

void NameGroupEditor::onNameEditingFinished()
{
    // Leaving the field, or pressing Enter in it, without a new name changes nothing.
    if (nameGroup_->name() != reportedName_)
    {
        reportedName_ = nameGroup_->name();
        emit nameChanged();
    }
}

void NameGroupEditor::onDisplayNameChanged(const QString& newDisplayName)
{
    nameGroup_->setDisplayName(newDisplayName);
    emit contentChanged();
}

// Refreshing fills the box too: only a text the user changed is written.
void NameGroupEditor::onDescriptionChanged()
{
    const QString description = ShownText::edited(nameGroup_->description(), descriptionEdit_->toPlainText());
    if (description != nameGroup_->description())
    {
        nameGroup_->setDescription(description);
        emit contentChanged();
    }
}
