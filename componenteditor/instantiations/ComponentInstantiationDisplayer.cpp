/*
 * Fills a form of labels from a component instantiation. Setting the instantiation and showing it
 * are separate steps: setInstantiation() keeps the shared pointer, and refresh() reads the values
 * and decides whether the box is visible.
 */
#include "ComponentInstantiationDisplayer.h"

#include <docmodel/component/ComponentInstantiation.h>

#include <QFormLayout>
#include <QLabel>

ComponentInstantiationDisplayer::ComponentInstantiationDisplayer(QWidget* parent) :
    QGroupBox(tr("Implementation details"), parent),
    language_(new QLabel(this)),
    library_(new QLabel(this)),
    package_(new QLabel(this)),
    module_(new QLabel(this)),
    architecture_(new QLabel(this)),
    configuration_(new QLabel(this)),
    fileSets_(new QLabel(this))
{
    auto* layout = new QFormLayout(this);
    layout->addRow(tr("Language:"), language_);
    layout->addRow(tr("Library:"), library_);
    layout->addRow(tr("Package:"), package_);
    layout->addRow(tr("Module name:"), module_);
    layout->addRow(tr("Architecture:"), architecture_);
    layout->addRow(tr("Configuration:"), configuration_);
    layout->addRow(tr("File sets:"), fileSets_);
}

void ComponentInstantiationDisplayer::setInstantiation(QSharedPointer<ComponentInstantiation> instantiation)
{
    // The labels stay as they are until refresh() is called, which is also needed after the
    // instantiation itself has been edited.
    instantiation_ = instantiation;
}

void ComponentInstantiationDisplayer::refresh()
{
    // With a null instantiation the labels keep their last texts, but the box is hidden below, so
    // these are not seen.
    if (instantiation_)
    {
        QString language = instantiation_->getLanguage();
        // A strict language "vhdl" is shown as "vhdl (strict)"; the suffix goes into a local
        // string and not into the document.
        if (instantiation_->isLanguageStrict())
        {
            language.append(tr(" (strict)"));
        }
        language_->setText(language);
        library_->setText(instantiation_->getLibraryName());
        package_->setText(instantiation_->getPackageName());
        module_->setText(instantiation_->getModuleName());
        architecture_->setText(instantiation_->getArchitectureName());
        configuration_->setText(instantiation_->getConfigurationName());
        fileSets_->setText(instantiation_->getFileSetReferences()->join(QStringLiteral(", ")));
    }
    setVisible(!instantiation_.isNull());
}
