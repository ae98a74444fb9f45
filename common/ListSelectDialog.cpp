#include "ListSelectDialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

ListSelectDialog::ListSelectDialog(QWidget* parent)
    : QDialog(parent), label(QDialog::tr("Select item:"), this), list(this)
{
    auto* okButton = new QPushButton(QDialog::tr("OK"), this);
    auto* cancelButton = new QPushButton(QDialog::tr("Cancel"), this);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(&label);
    layout->addWidget(&list, 1);
    layout->addLayout(buttons);

    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(&list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}
