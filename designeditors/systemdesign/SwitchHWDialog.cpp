/*
 * Builds the form for mapping a system design to new HW and keeps its OK button in step with the
 * entries. Edits to the name, VLNV and directory end in validate(), which recomputes the button
 * from the current state of the widgets and can therefore be called again at any time. Switching
 * the action shows or hides the copy fields and refits the height. Clashing VLNVs are looked up in
 * accept(), not while typing.
 */
#include "SwitchHWDialog.h"

#include "SystemDocumentNames.h"

#include <common/DialogButtons.h>
#include <common/LibraryPathSelector.h>
#include <common/LibrarySelectorWidget.h>
#include <common/LineEditEx.h>
#include <common/NewObjectDialog.h>
#include <common/VLNVEditor.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace
{
// Radio buttons with bold text and a larger indicator, their descriptions indented beneath.
void styleAction(QRadioButton* button, QLabel* description)
{
    // The description's padding of 19px is the indicator's 15px plus 4, so the two widths have to
    // be changed together.
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
    button->setStyleSheet(QStringLiteral("QRadioButton::indicator { width: 15px; height: 15px; }"));
    description->setStyleSheet(QStringLiteral("QLabel { padding-left: 19px; }"));
    description->setWordWrap(true);
}
}

SwitchHWDialog::SwitchHWDialog(QSharedPointer<Component> hwComponent, const QString& proposedName,
    LibraryInterface* library, QWidget* parent)
    : QDialog(parent),
      library_(library),
      hwComponent_(hwComponent),
      hwViewLabel_(new QLabel(tr("HW design configuration to map:"), this)),
      hwViewSelector_(new QComboBox(this)),
      nameEdit_(new LineEditEx(this)),
      moveButton_(new QRadioButton(tr("Move system design"), this)),
      copyButton_(new QRadioButton(tr("Copy as a new system design"), this)),
      actionGroup_(new QButtonGroup(this)),
      vlnvEditor_(new VLNVEditor(VLNV::DESIGN, library, this, this)),
      directoryEditor_(new LibrarySelectorWidget(this)),
      okButton_(new QPushButton(tr("&OK"), this))
{
    auto* introLabel =
        new QLabel(tr("Choose how the SW architecture specified in this system design is mapped to new HW."), this);

    hwViewLabel_->hide();
    hwViewSelector_->hide();
    // The enabled flag, not visibility, tells validate() whether the view list counts: a child
    // widget is reported as not visible until the dialog itself is shown, even after show() was
    // called on it.
    hwViewSelector_->setEnabled(false);

    auto* nameLabel = new QLabel(tr("Name of the system view to be created for the mapped HW component:"), this);
    // Without a component there are no existing view names to refuse.
    if (hwComponent_)
    {
        nameEdit_->setDisallowedInputs(hwComponent_->getSystemViewNames());
    }
    nameEdit_->setMessageIcon(QPixmap(QStringLiteral(":/icons/common/graphics/exclamation.png")));
    nameEdit_->setMessage(tr("System view name '%1' is already in use!"));
    // The matcher is a member handed over by address, so setViewNameSuggestions() can fill it
    // after construction.
    nameEdit_->setContentMatcher(&nameMatcher_);
    nameEdit_->setText(proposedName);

    auto* actionBox = new QGroupBox(tr("Action"), this);
    auto* moveDescription = new QLabel(
        tr("Removes the system view from the previously mapped HW and moves it to the new one."), actionBox);
    auto* copyDescription = new QLabel(tr("Creates an identical copy of the system design with a new VLNV and adds "
                                          "a new system view to the HW component."),
        actionBox);
    styleAction(moveButton_, moveDescription);
    styleAction(copyButton_, copyDescription);
    moveButton_->setChecked(true);
    actionGroup_->addButton(moveButton_);
    actionGroup_->addButton(copyButton_);
    actionGroup_->setExclusive(true);

    auto* actionLayout = new QVBoxLayout(actionBox);
    actionLayout->addWidget(moveButton_);
    actionLayout->addWidget(moveDescription);
    actionLayout->addWidget(copyButton_);
    actionLayout->addWidget(copyDescription);

    vlnvEditor_->setTitle(tr("VLNV for the new system design and design configuration"));
    vlnvEditor_->addNameExtension(SystemDocumentNames::DESIGN_SUFFIX);
    vlnvEditor_->addNameExtension(SystemDocumentNames::CONFIGURATION_SUFFIX);
    // Moving is the default, so the copy fields are hidden by hand here: setChecked() does not
    // emit buttonClicked, and actionChanged() runs only on clicks.
    vlnvEditor_->hide();

    directoryEditor_->layout()->setContentsMargins(0, 11, 0, 11);
    directoryEditor_->hide();

    QDialogButtonBox* buttons = DialogButtons::createOkCancel(this, okButton_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(introLabel);
    layout->addSpacing(12);
    layout->addWidget(hwViewLabel_);
    layout->addWidget(hwViewSelector_);
    layout->addWidget(nameLabel);
    layout->addWidget(nameEdit_);
    layout->addWidget(actionBox);
    layout->addWidget(vlnvEditor_);
    layout->addWidget(directoryEditor_);
    layout->addStretch();
    layout->addWidget(buttons);

    connect(actionGroup_, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
        &SwitchHWDialog::actionChanged);
    // Qt calls slots in the order they were connected, so the directory gets the path for the new
    // VLNV before validate() checks it.
    connect(vlnvEditor_, &VLNVEditor::contentChanged, this, &SwitchHWDialog::updateDirectory);
    connect(vlnvEditor_, &VLNVEditor::contentChanged, this, &SwitchHWDialog::validate);
    connect(directoryEditor_, &LibrarySelectorWidget::contentChanged, this, &SwitchHWDialog::validate);
    connect(nameEdit_, &QLineEdit::textChanged, this, &SwitchHWDialog::validate);

    setWindowTitle(tr("Switch HW"));
    fitHeight();
    // The proposed name was set before the signals were connected, so the first state of the OK
    // button has to be computed explicitly.
    validate();
}

QString SwitchHWDialog::getSystemViewName() const
{
    return nameEdit_->text();
}

QString SwitchHWDialog::getHWViewRef() const
{
    // Empty as long as showHWViewSelector() has not filled the list, since a combo box without
    // entries has no current text.
    return hwViewSelector_->currentText();
}

VLNV SwitchHWDialog::getVLNV() const
{
    VLNV vlnv = vlnvEditor_->getVLNV();
    vlnv.setType(VLNV::DESIGN);
    return vlnv;
}

QString SwitchHWDialog::getPath() const
{
    return directoryEditor_->getPath();
}

bool SwitchHWDialog::isCopy() const
{
    return copyButton_->isChecked();
}

void SwitchHWDialog::setViewNameSuggestions(const QStringList& names)
{
    nameMatcher_.setItems(names);
}

void SwitchHWDialog::showHWViewSelector(const QStringList& viewNames)
{
    // Cleared first, so that a second call replaces the earlier views instead of adding to them.
    hwViewSelector_->clear();
    hwViewSelector_->addItems(viewNames);
    hwViewLabel_->show();
    hwViewSelector_->show();
    hwViewSelector_->setEnabled(true);
    fitHeight();
    validate();
}

void SwitchHWDialog::accept()
{
    if (isCopy())
    {
        const VLNV vlnv = getVLNV();
        // A copy needs two free VLNVs, one for the design and one for its configuration. The first
        // one found in the library is reported and the dialog stays open with its entries kept. A
        // move skips the check, and so does a dialog without a library.
        for (const VLNV& taken : {SystemDocumentNames::designVLNV(vlnv), SystemDocumentNames::configurationVLNV(vlnv)})
        {
            if (library_ && library_->contains(taken))
            {
                SystemDocumentNames::reportTakenVLNV(parentWidget(), taken);
                return;
            }
        }
    }
    QDialog::accept();
}

void SwitchHWDialog::actionChanged(QAbstractButton* button)
{
    const bool copy = button == copyButton_;
    vlnvEditor_->setVisible(copy);
    directoryEditor_->setVisible(copy);
    fitHeight();
    validate();
}

void SwitchHWDialog::updateDirectory()
{
    directoryEditor_->updatePath(NewObjectDialog::relativePath(vlnvEditor_->getVLNV()));
}

void SwitchHWDialog::validate()
{
    const QString name = nameEdit_->text();
    // The VLNV counts just for a copy, and the view list just once the selector is enabled. If the
    // selector was shown with an empty list, count() is 0 and OK stays off; if it was never shown,
    // that condition is true and has no effect.
    okButton_->setEnabled(!name.isEmpty() && nameEdit_->isInputValid() && (!isCopy() || vlnvEditor_->isValid()) &&
        (!hwViewSelector_->isEnabled() || hwViewSelector_->count() > 0) &&
        directoryEditor_->pathSelector()->isValid());
}

void SwitchHWDialog::fitHeight()
{
    // Showing or hiding fields only marks the layout as outdated. Activating it makes sizeHint()
    // reflect the fields now visible; otherwise the height could be fixed at the previous size.
    layout()->activate();
    setFixedHeight(sizeHint().height());
}
