/*
 * Shows a fixed list of steps and leads on to the import page; unlike the component wizard's
 * introduction, it needs no component.
 */
#include "ImportWizardIntroPage.h"

#include "ImportWizardPages.h"

#include <QLabel>
#include <QVBoxLayout>

ImportWizardIntroPage::ImportWizardIntroPage(QWidget* parent)
    : QWizardPage(parent)
{
    setTitle(tr("Introduction"));
    setSubTitle(tr("This wizard will guide you through the steps of importing file contents to a component."));

    // The list tags make QLabel, in its default automatic format, show the string as rich text.
    auto* label = new QLabel(tr("This wizard contains the following steps:") + QStringLiteral("<ul><li>") +
            tr("Import elements from file.") + QStringLiteral("<li>") + tr("Summary") + QStringLiteral("</ul>"),
        this);
    label->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
}

int ImportWizardIntroPage::nextId() const
{
    return ImportWizardPages::IMPORT;
}
