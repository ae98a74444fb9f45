/*
 * Shows the logical name and four flags of a file and writes each user edit straight back to it.
 * Control runs from a widget's signal to a slot, which stores the widget's current state in the
 * file and then emits contentChanged. In the other direction refresh() loads all the widgets from
 * the file, and the constructor ends with it so that the group starts out filled.
 */
#include "FileGeneralEditor.h"

#include <docmodel/component/File.h>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

FileGeneralEditor::FileGeneralEditor(QWidget* parent, QSharedPointer<File> file) :
    QGroupBox(tr("General options"), parent),
    file_(file),
    logicalName_(new QLineEdit(this)),
    logicalDefault_(new QCheckBox(tr("Generators can override logical name"), this)),
    structural_(new QCheckBox(tr("File is structural RTL"), this)),
    includeFile_(new QCheckBox(tr("File is include file"), this)),
    externalDeclarations_(new QCheckBox(tr("File contains external declarations"), this))
{
    auto* label = new QLabel(tr("Logical name:"), this);
    label->setToolTip(tr("Logical name for the file or directory.\nFor example VHDL library name for a vhdl-file"));
    auto* nameRow = new QHBoxLayout();
    nameRow->addWidget(label);
    nameRow->addWidget(logicalName_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(nameRow);
    layout->addWidget(logicalDefault_);
    layout->addWidget(structural_);
    layout->addWidget(includeFile_);
    layout->addWidget(externalDeclarations_);

    // The signals textEdited and clicked are emitted for user actions, not for setText() or
    // setChecked(). That lets refresh() fill the widgets without writing back or reporting a
    // change; textChanged or toggled would break this.
    connect(logicalName_, &QLineEdit::textEdited, this, &FileGeneralEditor::onLogicalNameChanged);
    connect(logicalDefault_, &QCheckBox::clicked, this, &FileGeneralEditor::onLogicalNameChanged);
    connect(structural_, &QCheckBox::clicked, this, &FileGeneralEditor::onStructuralFileChanged);
    connect(includeFile_, &QCheckBox::clicked, this, &FileGeneralEditor::onIncludeFileChanged);
    connect(externalDeclarations_, &QCheckBox::clicked, this, &FileGeneralEditor::onExternalDecChanged);
    refresh();
}

void FileGeneralEditor::refresh()
{
    logicalName_->setText(file_->getLogicalName());
    logicalDefault_->setChecked(file_->isLogicalNameDefault());
    structural_->setChecked(file_->isStructural());
    includeFile_->setChecked(file_->isIncludeFile());
    externalDeclarations_->setChecked(file_->hasExternalDeclarations());
}

void FileGeneralEditor::onLogicalNameChanged()
{
    // Serves both the line edit and its check box, so a change to either one stores the pair.
    file_->setLogicalName(logicalName_->text());
    file_->setLogicalNameDefault(logicalDefault_->isChecked());
    emit contentChanged();
}

void FileGeneralEditor::onStructuralFileChanged()
{
    file_->setStructural(structural_->isChecked());
    emit contentChanged();
}

void FileGeneralEditor::onIncludeFileChanged()
{
    file_->setIncludeFile(includeFile_->isChecked());
    emit contentChanged();
}

void FileGeneralEditor::onExternalDecChanged()
{
    file_->setExternalDeclarations(externalDeclarations_->isChecked());
    emit contentChanged();
}
