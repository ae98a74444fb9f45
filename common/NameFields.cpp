#include "NameFields.h"

#include <docmodel/common/NameValidator.h>

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace NameFields
{
void layOut(QGroupBox* box, QLineEdit* nameEdit, QLineEdit* displayNameEdit, QPlainTextEdit* descriptionEdit)
{
    box->setMaximumHeight(130);

    auto* layout = new QGridLayout(box);
    layout->addWidget(new QLabel(QGroupBox::tr("Name:"), box), 0, 0);
    layout->addWidget(nameEdit, 0, 1);
    layout->addWidget(new QLabel(QGroupBox::tr("Display Name:"), box), 1, 0);
    layout->addWidget(displayNameEdit, 1, 1);
    layout->addWidget(new QLabel(QGroupBox::tr("Description:"), box), 2, 0, Qt::AlignTop);
    layout->addWidget(descriptionEdit, 2, 1);

    nameEdit->setToolTip(QGroupBox::tr("Set the name for the element"));
    displayNameEdit->setToolTip(QGroupBox::tr("Set the display name for the element"));
    descriptionEdit->setToolTip(QGroupBox::tr("Set the description for the element"));

    nameEdit->setProperty("mandatoryField", true);
    nameEdit->setValidator(new NameValidator(nameEdit));
}
}
