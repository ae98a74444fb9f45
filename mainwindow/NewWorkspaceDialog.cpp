#include "NewWorkspaceDialog.h"

#include <common/UserDialogs.h>

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

NewWorkspaceDialog::NewWorkspaceDialog(QWidget* parent)
    : QDialog(parent),
      nameEdit_(new QLineEdit(this)),
      okButton_(new QPushButton(tr("OK"), this))
{
    auto cancelButton = new QPushButton(tr("Cancel"), this);
    auto buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton);

    auto layout = new QGridLayout(this);
    layout->addWidget(new QLabel(tr("Name:"), this), 0, 0);
    layout->addWidget(nameEdit_, 0, 1);
    layout->addLayout(buttons, 1, 0, 1, 2);

    setWindowTitle(tr("New Workspace"));
    setFixedSize(sizeHint());

    connect(nameEdit_, &QLineEdit::textChanged, this, &NewWorkspaceDialog::onContentChanged);
    connect(okButton_, &QPushButton::clicked, this, &NewWorkspaceDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &NewWorkspaceDialog::reject);
    onContentChanged();
}

QString NewWorkspaceDialog::getName() const
{
    return nameEdit_->text();
}

bool NewWorkspaceDialog::okEnabled() const
{
    return okButton_->isEnabled();
}

void NewWorkspaceDialog::onContentChanged()
{
    // A slash of either kind would make nested settings groups that no name finds again.
    const QString name = getName();
    okButton_->setEnabled(!name.isEmpty() && !name.contains(QLatin1Char('/')) &&
        !name.contains(QLatin1Char('\\')));
}

void NewWorkspaceDialog::accept()
{
    if (!okEnabled())
    {
        return;
    }
    QSettings settings;
    if (settings.contains(QStringLiteral("Workspaces/") + getName() + QStringLiteral("/Geometry")))
    {
        UserDialogs::warning(this, QApplication::applicationName(),
            tr("Workspace '%1' already exists.").arg(getName()), QMessageBox::Ok);
        return;
    }
    QDialog::accept();
}
