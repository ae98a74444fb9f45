/*
 * Builds the introduction text once, in the constructor, from the component's implementation, and
 * leads on to the general information page.
 */
#include "ComponentWizardIntroPage.h"

#include "ComponentWizard.h"

#include <docmodel/component/Component.h>

#include <QLabel>
#include <QVBoxLayout>

ComponentWizardIntroPage::ComponentWizardIntroPage(QSharedPointer<Component> component, QWidget* parent)
    : QWizardPage(parent)
{
    setTitle(tr("Introduction"));
    setSubTitle(tr("This wizard will guide you through the basic steps of creating a component."));
    // Offers Finish on this first page already, which the closing sentence of the text relies on.
    setFinalPage(true);

    QString text = tr("This wizard contains the following steps:") + QStringLiteral("<ul><li>")
        + tr("Component General Information") + QStringLiteral("<li>") + tr("File Sets & Dependency Analysis");
    // Hardware gets five list items, any other implementation three. The value is read only here,
    // so changing the implementation later leaves the text as it is.
    if (component->getImplementation() == CorvenaAttribute::HW)
    {
        text += QStringLiteral("<li>") + tr("Import elements from file.") + QStringLiteral("<li>")
            + tr("Setup views.");
    }
    text += QStringLiteral("<li>") + tr("Summary") + QStringLiteral("</ul>") + QStringLiteral("<br>")
        + tr("The wizard can be skipped by clicking Finish.");

    auto* label = new QLabel(text, this);
    label->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
}

int ComponentWizardIntroPage::nextId() const
{
    return ComponentWizard::GENERAL_INFO;
}
