/*
 * Offers the workspace names the caller adds and keeps OK disabled until there is one to pick. The
 * caller fills the list with addWorkspaceName, runs the dialog and reads getName once it is
 * accepted.
 */
#include "DeleteWorkspaceDialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DeleteWorkspaceDialog::DeleteWorkspaceDialog(QWidget* parent)
    : QDialog(parent),
      workspaceCombo_(new QComboBox(this)),
      okButton_(new QPushButton(tr("OK"), this))
{
    auto nameRow = new QHBoxLayout();
    nameRow->addWidget(new QLabel(tr("Workspace:"), this));
    nameRow->addWidget(workspaceCombo_, 1);

    auto notice = new QLabel(tr("Notice: The default workspace and the currently active workspace cannot be deleted."), this);
    notice->setWordWrap(true);

    auto cancelButton = new QPushButton(tr("Cancel"), this);
    auto buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton);

    auto layout = new QVBoxLayout(this);
    layout->addLayout(nameRow);
    layout->addWidget(notice);
    layout->addLayout(buttons);

    // With an empty list there is nothing to delete, so OK waits for the first addWorkspaceName.
    okButton_->setEnabled(false);
    setWindowTitle(tr("Delete Workspace"));
    setFixedWidth(300);
    // The height comes from the size hint, so it is fixed after the layout has received its rows.
    setFixedHeight(sizeHint().height());

    connect(okButton_, &QPushButton::clicked, this, &DeleteWorkspaceDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &DeleteWorkspaceDialog::reject);
}

void DeleteWorkspaceDialog::addWorkspaceName(const QString& name)
{
    workspaceCombo_->addItem(name);
    // True for the first name only; later names leave the user's selection as it is.
    if (workspaceCombo_->count() == 1)
    {
        workspaceCombo_->setCurrentIndex(0);
        okButton_->setEnabled(true);
    }
}

QString DeleteWorkspaceDialog::getName() const
{
    // Empty when no name was added.
    return workspaceCombo_->currentText();
}

bool DeleteWorkspaceDialog::okEnabled() const
{
    return okButton_->isEnabled();
}
