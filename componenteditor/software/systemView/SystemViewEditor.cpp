/*
 * Edits one SystemView through four child editors. The constructor builds and connects them, fills
 * them through refresh() and then lays them out. Edits to the three references travel back through
 * slots that write the value into view_ and then emit contentChanged; the name editor was given
 * the view itself, so its signal is passed straight on. refresh() is the opposite path, from the
 * view to the widgets.
 */
#include "SystemViewEditor.h"

#include <common/ListManagerModel.h>
#include <common/NameGroupEditor.h>
#include <common/VLNVEditor.h>
#include <common/ViewSelector.h>
#include <componenteditor/instantiations/FileSetRefEditor.h>
#include <componenteditor/other/SinglePageFrame.h>
#include <docmodel/designconfiguration/SystemView.h>

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

SystemViewEditor::SystemViewEditor(QSharedPointer<Component> component, QSharedPointer<SystemView> systemView,
    LibraryInterface* handler, QWidget* parent) :
    ItemEditor(component, handler, parent),
    view_(systemView),
    nameEditor_(new NameGroupEditor(systemView, this, tr("Name and description"))),
    hierRefEditor_(new VLNVEditor(VLNV::DESIGNCONFIGURATION, handler, SinglePageFrame::mainWindow(), this)),
    fileSetRefEditor_(new FileSetRefEditor(component, tr("File set references"), this)),
    hwViewRefEditor_(new ViewSelector(ViewSelector::BOTH_HW_VIEWS, component, this, true))
{
    hierRefEditor_->setTitle(tr("Hierarchy reference"));
    // Has to come before refresh(), which passes over the file sets for as long as this editor has
    // no model.
    fileSetRefEditor_->initialize();

    const auto unique = Qt::UniqueConnection;
    connect(nameEditor_, &NameGroupEditor::contentChanged, this, &SystemViewEditor::contentChanged, unique);
    connect(hierRefEditor_, &VLNVEditor::vlnvEdited, this, &SystemViewEditor::onHierRefChange, unique);
    connect(fileSetRefEditor_, &FileSetRefEditor::contentChanged, this, &SystemViewEditor::onFileSetRefChange,
        unique);
    connect(hwViewRefEditor_, &ViewSelector::viewSelected, this, &SystemViewEditor::onHWViewChange, unique);

    refresh();

    QWidget* content = SinglePageFrame::scrolledContent(this);
    content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);

    auto* namesRow = new QHBoxLayout();
    namesRow->addWidget(nameEditor_);
    namesRow->addWidget(hierRefEditor_, 0, Qt::AlignTop);
    contentLayout->addLayout(namesRow);

    auto* hwViewBox = new QGroupBox(tr("HW View"), content);
    hwViewBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    auto* hwViewLayout = new QHBoxLayout(hwViewBox);
    hwViewLayout->addWidget(new QLabel(tr("Used HW view"), hwViewBox));
    hwViewLayout->addWidget(hwViewRefEditor_);
    hwViewLayout->addStretch();

    auto* referencesRow = new QHBoxLayout();
    referencesRow->addWidget(fileSetRefEditor_);
    referencesRow->addWidget(hwViewBox, 0, Qt::AlignTop);
    contentLayout->addLayout(referencesRow);
    contentLayout->addStretch();
}

void SystemViewEditor::refresh()
{
    nameEditor_->refresh();
    hierRefEditor_->setVLNV(view_->getHierarchyRef());
    hwViewRefEditor_->refresh();
    // The selection follows the selector's own refresh(), so it is made on the refreshed contents.
    hwViewRefEditor_->selectView(view_->getHWViewRef());
    if (fileSetRefEditor_->model())
    {
        fileSetRefEditor_->model()->setItems(view_->getFileSetRefs());
    }
}

void SystemViewEditor::showEvent(QShowEvent* event)
{
    // Runs each time the page is shown, so the help changes along with the visible page.
    ItemEditor::showEvent(event);
    emit helpUrlRequested(QStringLiteral("componenteditor/systemview.html"));
}

void SystemViewEditor::onHierRefChange()
{
    // The view is written before the signal, so whoever handles contentChanged already reads the
    // new reference. The two slots below keep the same order.
    view_->setHierarchyRef(hierRefEditor_->getVLNV());
    emit contentChanged();
}

void SystemViewEditor::onFileSetRefChange()
{
    view_->setFileSetRefs(fileSetRefEditor_->items());
    emit contentChanged();
}

void SystemViewEditor::onHWViewChange(const QString& /*viewName*/)
{
    // The name sent with the signal is ignored; the text shown in the selector is what gets
    // stored.
    view_->setHWViewRef(hwViewRefEditor_->currentText());
    emit contentChanged();
}
