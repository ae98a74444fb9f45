/*
 * Asks for the author and description and stores both in the component shared with the later
 * pages. The author starts out as the user name from the settings.
 */
#include "ComponentWizardGeneralInfoPage.h"

#include "ComponentWizard.h"

#include <common/Utils.h>
#include <docmodel/component/Component.h>

#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>

ComponentWizardGeneralInfoPage::ComponentWizardGeneralInfoPage(QSharedPointer<Component> component,
    QWidget* parent)
    : QWizardPage(parent),
      component_(component),
      authorEditor_(new QLineEdit(this)),
      descriptionEditor_(new QPlainTextEdit(this))
{
    setTitle(tr("General information"));
    setSubTitle(tr("Fill in the general information of the component to create."));
    setFinalPage(true);

    authorEditor_->setText(Utils::getUserName(QSettings()));

    auto* layout = new QFormLayout(this);
    layout->addRow(tr("&Author:"), authorEditor_);
    layout->addRow(tr("&Description:"), descriptionEditor_);
}

int ComponentWizardGeneralInfoPage::nextId() const
{
    return ComponentWizard::FILE_DEPENDENCIES;
}

// Runs on Next and Finish, not on Back, so text typed before going back stays in the editors
// without reaching the component. Empty input is accepted.
bool ComponentWizardGeneralInfoPage::validatePage()
{
    component_->setDescription(descriptionEditor_->toPlainText());
    component_->setAuthor(authorEditor_->text());
    return true;
}
