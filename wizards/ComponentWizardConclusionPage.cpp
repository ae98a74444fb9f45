/*
 * Shows a summary of the component a wizard is about to hand back and counts what changed against
 * the one it started from. The reference component is fixed at construction, while the working
 * component is replaced through onComponentChanged(). That slot stores the pointer and nothing
 * else; labels, preview and comparison are filled by initializePage() when the page is entered.
 * Whether the hardware rows exist is settled once, in the constructor, which runs setupLayout().
 */
#include "ComponentWizardConclusionPage.h"

#include "WizardFit.h"
#include "comparators/ComponentComparator.h"
#include "comparators/ComponentDiffWidget.h"

#include <designeditors/preview/ComponentPreviewBox.h>
#include <common/SummaryLabel.h>
#include <docmodel/common/CorvenaAttribute.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/FileSet.h>

#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>

ComponentWizardConclusionPage::ComponentWizardConclusionPage(QSharedPointer<Component> component,
    LibraryInterface* handler, QSharedPointer<ExpressionFormatter> expressionFormatter, QWidget* parent)
    : QWizardPage(parent),
      referenceComponent_(component),
      workingComponent_(component),
      handler_(handler),
      hardware_(component && component->getImplementation() == CorvenaAttribute::HW),
      vlnvLabel_(new QLabel(this)),
      hierarchyLabel_(new QLabel(this)),
      firmnessLabel_(new QLabel(this)),
      directoryLabel_(new QLabel(this)),
      authorLabel_(new QLabel(this)),
      fileSetsLabel_(new QLabel(this)),
      parametersLabel_(new QLabel(this)),
      portsLabel_(new QLabel(this)),
      viewsLabel_(new QLabel(this)),
      descriptionLabel_(new QLabel(this)),
      previewBox_(new ComponentPreviewBox(handler, this)),
      diffView_(new ComponentDiffWidget(expressionFormatter, this))
{
    setTitle(tr("Summary"));
    setSubTitle(tr("You have successfully completed the wizard. Verify the choices by clicking Finish."));
    setFinalPage(true);

    directoryLabel_->setWordWrap(true);
    descriptionLabel_->setWordWrap(true);
    setupLayout();
}

void ComponentWizardConclusionPage::initializePage()
{
    // The constructor accepts a null component too; the labels then stay empty.
    if (!workingComponent_)
    {
        return;
    }
    const Component& component = *workingComponent_;
    vlnvLabel_->setText(component.getVlnv().toString(QStringLiteral(":")));
    if (component.getImplementation() == CorvenaAttribute::HW)
    {
        hierarchyLabel_->setText(CorvenaAttribute::hierarchyToString(component.getHierarchy()));
        firmnessLabel_->setText(CorvenaAttribute::firmnessToString(component.getFirmness()));
    }
    // Without a handler the location is left blank.
    directoryLabel_->setText(handler_ ? handler_->getPath(component.getVlnv()) : QString());
    authorLabel_->setText(component.getAuthor());
    descriptionLabel_->setText(component.getDescription());
    fileSetsLabel_->setText(fileSetsText());
    if (component.getImplementation() == CorvenaAttribute::HW)
    {
        showChangeCounts();
    }

    previewBox_->setComponent(workingComponent_);
    previewBox_->updatePreview();
    // Until an import replaces the working component, both arguments are the same object and the
    // comparison has nothing to show.
    diffView_->setComponents(referenceComponent_, workingComponent_);
}

// -1 tells QWizard that no page follows. The default would look for the next higher id, so the
// page stays last whatever id a wizard gives it, such as 2 or 5.
int ComponentWizardConclusionPage::nextId() const
{
    return -1;
}

void ComponentWizardConclusionPage::onComponentChanged(QSharedPointer<Component> component)
{
    workingComponent_ = component;
}

QString ComponentWizardConclusionPage::fileSetsText() const
{
    const auto fileSets = workingComponent_->getFileSets();
    if (fileSets->isEmpty())
    {
        return tr("No file sets specified.");
    }
    QString text;
    for (const QSharedPointer<FileSet>& fileSet : *fileSets)
    {
        text += tr("%1,  %2 file(s)<br>").arg(fileSet->name()).arg(fileSet->getFiles()->size());
    }
    // Each set ends in a line break and the last one is cut off. Sets rtl with 2 files and doc
    // with 1 give "rtl,  2 file(s)<br>doc,  1 file(s)".
    return text.left(text.lastIndexOf(QStringLiteral("<br")));
}

// Tallies the differences by element type, then writes the three types that have a label. Two
// ports removed and one added give "1 created, 2 removed, 0 modified." in the ports row.
void ComponentWizardConclusionPage::showChangeCounts()
{
    struct Counts
    {
        int added = 0;
        int removed = 0;
        int modified = 0;
    };
    QMap<QString, Counts> counts;
    for (const QSharedPointer<ElementDiff>& record : ComponentComparator().diff(referenceComponent_, workingComponent_))
    {
        // The first record of a type creates its entry with all counts at zero.
        Counts& count = counts[record->getElementType()];
        switch (record->getChangeType())
        {
        case ElementDiff::Added:
            ++count.added;
            break;
        case ElementDiff::Removed:
            ++count.removed;
            break;
        case ElementDiff::Modified:
            ++count.modified;
            break;
        case ElementDiff::Unchanged:
            break;
        }
    }

    // These names must match what getElementType() returns. A name that matches no record is not
    // an error: value() then yields zeros, just as for a type without changes.
    const QList<QPair<QString, QLabel*>> rows = {{QStringLiteral("parameter"), parametersLabel_},
        {QStringLiteral("port"), portsLabel_}, {QStringLiteral("view"), viewsLabel_}};
    for (const auto& row : rows)
    {
        const Counts count = counts.value(row.first);
        row.second->setText(tr("%1 created, %2 removed, %3 modified.")
                                .arg(count.added)
                                .arg(count.removed)
                                .arg(count.modified));
    }
}

void ComponentWizardConclusionPage::setupLayout()
{
    auto* form = new QFormLayout();
    form->addRow(tr("<b>VLNV:</b>"), vlnvLabel_);
    if (hardware_)
    {
        form->addRow(tr("<b>Product Hierarchy:</b>"), hierarchyLabel_);
        form->addRow(tr("<b>Firmness:</b>"), firmnessLabel_);
    }
    form->addRow(tr("<b>File location:</b>"), directoryLabel_);
    form->addRow(tr("<b>Author:</b>"), authorLabel_);
    form->addRow(tr("<b>Description:</b>"), descriptionLabel_);
    form->addRow(tr("<b>File sets:</b>"), fileSetsLabel_);
    if (hardware_)
    {
        form->addRow(tr("<b>Parameters:</b>"), parametersLabel_);
        form->addRow(tr("<b>Ports:</b>"), portsLabel_);
        form->addRow(tr("<b>Views:</b>"), viewsLabel_);
    }
    else
    {
        // The labels are children of the page already. Left out of the form but still visible,
        // they would be drawn over each other in the page's top left corner.
        for (QLabel* label : {hierarchyLabel_, firmnessLabel_, parametersLabel_, portsLabel_, viewsLabel_})
        {
            label->hide();
        }
    }

    auto* layout = new QGridLayout(WizardFit::scrollingBody(this));
    layout->addWidget(new SummaryLabel(tr("Summary"), this), 0, 0, 1, 2, Qt::AlignCenter);
    layout->addLayout(form, 1, 0);
    layout->addWidget(previewBox_, 1, 1);
    auto* details = new SummaryLabel(tr("Details"), this);
    layout->addWidget(details, 2, 0, 1, 2, Qt::AlignCenter);
    layout->addWidget(diffView_, 3, 0, 1, 2);
    // Equal stretch lets the form and the preview share spare width evenly.
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);

    // The heading and the comparison keep their place in the grid, but hidden widgets take no room
    // there.
    if (!hardware_)
    {
        details->hide();
        diffView_->hide();
    }
}
