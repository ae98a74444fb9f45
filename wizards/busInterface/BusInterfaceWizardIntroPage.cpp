/*
 * Builds a static page with a bulleted list of the wizard's steps.
 */
#include "BusInterfaceWizardIntroPage.h"

#include <QLabel>
#include <QVBoxLayout>

BusInterfaceWizardIntroPage::BusInterfaceWizardIntroPage(QWidget* parent) : QWizardPage(parent)
{
    setTitle(tr("Introduction"));
    setSubTitle(tr("This wizard will guide you through creating a new interface to the component."));
    setFinalPage(false);

    // Only the words pass through tr(); the list tags stay outside the translated texts. A step
    // added to the wizard must be added here by hand.
    auto* steps = new QLabel(tr("This wizard contains the following steps:") + QStringLiteral("<ul><li>")
        + tr("Bus Interface General Information") + QStringLiteral("<li>") + tr("Bus Editor")
        + QStringLiteral("<li>") + tr("Port Maps") + QStringLiteral("<li>") + tr("Summary")
        + QStringLiteral("</ul>"), this);
    steps->setTextFormat(Qt::RichText);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(steps);
}
