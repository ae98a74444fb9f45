/*
 * Edits one API interface in place through a name group, an API definition field and a dependency
 * combo box. The name group works on the interface itself, so its change signal is only passed on.
 * The other two fields have slots that first store the new value in the interface and then report
 * the change. refresh() runs the other way and fills the fields from the interface.
 */
#include "ApiInterfaceEditor.h"

#include <common/NameGroupEditor.h>
#include <common/VLNVEditor.h>
#include <componenteditor/other/SinglePageFrame.h>
#include <docmodel/designconfiguration/ApiInterface.h>

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

ApiInterfaceEditor::ApiInterfaceEditor(LibraryInterface* libHandler, QSharedPointer<Component> component,
    QSharedPointer<ApiInterface> APIInterface, QWidget* parent) :
    ItemEditor(component, libHandler, parent),
    apiIf_(APIInterface),
    nameEditor_(new NameGroupEditor(APIInterface, this, tr("Name and description"))),
    apiTypeEditor_(new VLNVEditor(VLNV::APIDEFINITION, libHandler, SinglePageFrame::mainWindow(), this)),
    dependencyCombo_(nullptr)
{
    apiTypeEditor_->setTitle(tr("API definition"));
    apiTypeEditor_->setMandatory(false);

    QWidget* content = SinglePageFrame::scrolledContent(this);
    content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    auto* details = new QGroupBox(tr("Details"), content);
    auto* detailsLayout = new QGridLayout(details);
    // The combo box is created here rather than in the initializer list because its parent group
    // does not exist before this point.
    dependencyCombo_ = new QComboBox(details);
    // The item's index is the direction's value.
    dependencyCombo_->addItem(tr("requester"));
    dependencyCombo_->addItem(tr("provider"));
    detailsLayout->addWidget(new QLabel(tr("Dependency:"), details), 0, 0);
    detailsLayout->addWidget(dependencyCombo_, 0, 1);
    detailsLayout->setColumnMinimumWidth(1, 100);
    detailsLayout->setColumnStretch(2, 1);

    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    // Adding the editors to this layout moves them from the page to the content widget, which then
    // owns them.
    contentLayout->addWidget(nameEditor_);
    contentLayout->addWidget(apiTypeEditor_);
    contentLayout->addWidget(details);
    // The stretch takes up spare height, so the groups stay together at the top.
    contentLayout->addStretch();

    const auto unique = Qt::UniqueConnection;
    connect(nameEditor_, &NameGroupEditor::contentChanged, this, &ApiInterfaceEditor::contentChanged, unique);
    connect(apiTypeEditor_, &VLNVEditor::vlnvEdited, this, &ApiInterfaceEditor::onAPITypeChange, unique);
    connect(dependencyCombo_, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &ApiInterfaceEditor::onDependencyChange, unique);

    refresh();
}

void ApiInterfaceEditor::refresh()
{
    nameEditor_->refresh();
    apiTypeEditor_->setVLNV(apiIf_->getApiType());

    // The slot is detached while the index is set, since otherwise a refresh would count as a user
    // edit. If the combo stands at 0 and the interface holds direction 1, setCurrentIndex(1) would
    // call onDependencyChange() and emit contentChanged().
    disconnect(dependencyCombo_, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &ApiInterfaceEditor::onDependencyChange);
    dependencyCombo_->setCurrentIndex(apiIf_->getDependencyDirection());
    connect(dependencyCombo_, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &ApiInterfaceEditor::onDependencyChange, Qt::UniqueConnection);
}

void ApiInterfaceEditor::showEvent(QShowEvent* event)
{
    ItemEditor::showEvent(event);
    emit helpUrlRequested(QStringLiteral("componenteditor/apiinterface.html"));
}

void ApiInterfaceEditor::onAPITypeChange()
{
    apiIf_->setApiType(apiTypeEditor_->getVLNV());
    emit contentChanged();
}

void ApiInterfaceEditor::onDependencyChange(int index)
{
    // The index is cast without a lookup, so the order of the combo's items must keep matching the
    // enum's values.
    apiIf_->setDependencyDirection(static_cast<DependencyDirection>(index));
    emit contentChanged();
}
