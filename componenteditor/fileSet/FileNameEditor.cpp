/*
 * Shows a file's name as a label and lets the user edit its description, which is stored in the
 * file as the text changes.
 */
#include "FileNameEditor.h"

#include <common/ShownText.h>
#include <docmodel/component/File.h>

#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>

FileNameEditor::FileNameEditor(QSharedPointer<File> file, QWidget* parent) :
    QGroupBox(tr("File name and location"), parent),
    file_(file),
    nameLabel_(new QLabel(this)),
    descriptionEdit_(new QPlainTextEdit(this))
{
    nameLabel_->setWordWrap(true);
    nameLabel_->setToolTip(tr("The name field contains an absolute or relative\npath to a file name or directory"));
    descriptionEdit_->setToolTip(tr("Set the description for the file"));
    descriptionEdit_->setTabChangesFocus(true);
    setMaximumHeight(150);

    auto* layout = new QFormLayout(this);
    layout->addRow(tr("Name:"), nameLabel_);
    layout->addRow(tr("Description:"), descriptionEdit_);
    refresh();
}

void FileNameEditor::refresh()
{
    nameLabel_->setText(file_->name());
    // Unlike a line edit's textEdited, textChanged also fires for setPlainText(), so the slot is
    // detached while the stored text is loaded.
    disconnect(descriptionEdit_, &QPlainTextEdit::textChanged, this, &FileNameEditor::onDescriptionChanged);
    descriptionEdit_->setPlainText(file_->getDescription());
    connect(descriptionEdit_, &QPlainTextEdit::textChanged, this, &FileNameEditor::onDescriptionChanged,
        Qt::UniqueConnection);
}

void FileNameEditor::onDescriptionChanged()
{
    const QString description = ShownText::edited(file_->getDescription(), descriptionEdit_->toPlainText());
    // Storing and signalling happen only for a real difference, so an unchanged description does
    // not mark the content as changed.
    if (description != file_->getDescription())
    {
        file_->setDescription(description);
        emit contentChanged();
    }
}
