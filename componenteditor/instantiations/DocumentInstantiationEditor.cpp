/*
 * Lays a name editor and a reference editor side by side and ties both to one instantiation. On
 * refresh() the model is read into the fields. On an edit the data goes the other way: the name
 * editor is given the instantiation itself, while this class writes the reference in
 * onHierRefChange(). Either kind of edit ends in contentChanged().
 */
#include "DocumentInstantiationEditor.h"

#include <common/NameGroupEditor.h>
#include <componenteditor/other/SinglePageFrame.h>
#include <common/VLNVEditor.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/NameGroup.h>

#include <QHBoxLayout>
#include <QVBoxLayout>

DocumentInstantiationEditor::DocumentInstantiationEditor(QSharedPointer<Component> component,
    LibraryInterface* handler, QSharedPointer<NameGroup> instantiation,
    QSharedPointer<ConfigurableVLNVReference> reference, VLNV::IPXactType documentType, const QString& nameTitle,
    const QString& referenceTitle, const QString& helpFile, QWidget* parent) :
    ItemEditor(component, handler, parent),
    reference_(reference),
    nameEditor_(new NameGroupEditor(instantiation, this, nameTitle)),
    referenceEditor_(new VLNVEditor(documentType, handler, SinglePageFrame::mainWindow(), this)),
    helpFile_(helpFile)
{
    referenceEditor_->setTitle(referenceTitle);
    referenceEditor_->setMandatory(true);
    referenceEditor_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    const auto unique = Qt::UniqueConnection;
    connect(nameEditor_, &NameGroupEditor::contentChanged, this, &DocumentInstantiationEditor::contentChanged, unique);
    connect(referenceEditor_, &VLNVEditor::vlnvEdited, this, &DocumentInstantiationEditor::onHierRefChange, unique);

    // The fields are first filled here, after the signals are connected, so a fill that emitted an
    // edit signal would be handled like a user's edit.
    nameEditor_->refresh();
    referenceEditor_->setVLNV(*reference_);

    QWidget* content = SinglePageFrame::scrolledContent(this);
    content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout();
    row->addWidget(nameEditor_);
    row->addWidget(referenceEditor_, 0, Qt::AlignTop);
    contentLayout->addLayout(row);
    contentLayout->addStretch();
}

void DocumentInstantiationEditor::refresh()
{
    nameEditor_->refresh();
    referenceEditor_->setVLNV(*reference_);
}

VLNVEditor* DocumentInstantiationEditor::referenceEditor() const
{
    return referenceEditor_;
}

void DocumentInstantiationEditor::showEvent(QShowEvent* event)
{
    ItemEditor::showEvent(event);
    // The page asks for its help whenever it is shown: designInstantiation.html becomes
    // componenteditor/designInstantiation.html.
    emit helpUrlRequested(QStringLiteral("componenteditor/") + helpFile_);
}

void DocumentInstantiationEditor::onHierRefChange()
{
    // The model is updated before the signal, so listeners that read the reference see the new
    // value.
    reference_->setVLNV(referenceEditor_->getVLNV());
    emit contentChanged();
}
