/*
 * Builds the general page of a component and keeps its fields and the document in step. refresh()
 * carries the stored values into the widgets, and the change handlers write each edit straight
 * back into the shared component and report it through contentChanged. The two directions are kept
 * apart by connectFields() and disconnectFields(), which bracket the loading. Hierarchy and
 * firmness take part only while the stored implementation is HW, which storedImplementation()
 * decides for both directions.
 */
#include "GeneralEditor.h"

#include <designeditors/preview/ComponentPreviewBox.h>
#include <common/CorvenaAttributeEditor.h>
#include <common/ScreenFit.h>
#include <common/ShownText.h>
#include <common/SummaryLabel.h>
#include <common/VLNVDisplayer.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QSplitter>
#include <QVBoxLayout>

// The component must not be null, as its VLNV is read while the members are initialised. The field
// widgets start without a parent and are adopted by the layouts they are added to below.
GeneralEditor::GeneralEditor(LibraryInterface* handler, QSharedPointer<Component> component) :
    ItemEditor(component, handler),
    vlnvDisplayer_(new VLNVDisplayer(nullptr, component->getVlnv())),
    attributes_(new CorvenaAttributeEditor()),
    authorEditor_(new QLineEdit()),
    licenseEditor_(new QLineEdit()),
    descriptionEditor_(new QPlainTextEdit()),
    headerEditor_(new QPlainTextEdit()),
    previewBox_(nullptr)
{
    vlnvDisplayer_->setTitle(tr("Component VLNV and location"));
    // Without a library handler the location cannot be looked up, so the path is left unset while
    // the VLNV is still shown.
    if (handler)
    {
        vlnvDisplayer_->setPath(handler->getPath(component->getVlnv()));
    }

    previewBox_ = new ComponentPreviewBox(handler, this);
    previewBox_->setInteractive(true);
    previewBox_->setComponent(component);
    previewBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // The upper pane scrolls where the window leaves it less height than its fields need, so that
    // the page never grows a maximised window past its screen.
    auto* upper = new QWidget();
    auto* grid = new QGridLayout(ScreenFit::scrollingBody(upper));
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new SummaryLabel(tr("Component summary"), upper), 0, 0, 1, 2, Qt::AlignCenter);
    grid->addWidget(vlnvDisplayer_, 1, 0, 1, 2);
    grid->addWidget(attributes_, 2, 0);

    auto* copyright = new QGroupBox(tr("Copyright information"), upper);
    auto* copyrightLayout = new QFormLayout(copyright);
    copyrightLayout->addRow(tr("Author:"), authorEditor_);
    copyrightLayout->addRow(tr("License:"), licenseEditor_);
    grid->addWidget(copyright, 2, 1);

    auto* descriptionBox = new QGroupBox(tr("Description"), upper);
    auto* descriptionLayout = new QVBoxLayout(descriptionBox);
    descriptionLayout->addWidget(descriptionEditor_);
    grid->addWidget(descriptionBox, 3, 0);

    auto* headerBox = new QGroupBox(tr("XML header"), upper);
    auto* headerLayout = new QVBoxLayout(headerBox);
    headerLayout->addWidget(headerEditor_);
    grid->addWidget(headerBox, 3, 1);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(upper);
    splitter->addWidget(previewBox_);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 2);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 0, 0, 0);
    layout->addWidget(splitter);

    // Moving endpoints in the interactive preview counts as an edit of the component. This
    // connection stays in place during refresh(), unlike those of the fields.
    connect(previewBox_, &ComponentPreviewBox::endpointsRearranged, this, &GeneralEditor::contentChanged,
        Qt::UniqueConnection);
    connectFields();

    // The first load goes through the same path as later ones: the connections just made are
    // dropped, the fields filled, and the connections made again.
    refresh();
}

void GeneralEditor::refresh()
{
    // The fields are set with their handlers away, so that refreshing reports no change.
    disconnectFields();

    const QSharedPointer<Component> edited = component();
    const CorvenaAttribute::Implementation implementation = storedImplementation();
    const bool hardware = implementation == CorvenaAttribute::HW;
    attributes_->setProductAttributesVisible(hardware);
    // For another or an unset implementation, hierarchy and firmness are hidden and not loaded, so
    // the widget's values for them say nothing about the document then.
    if (hardware)
    {
        attributes_->setAttributes(edited->getHierarchy(), edited->getFirmness());
    }
    attributes_->setImplementation(implementation);

    authorEditor_->setText(edited->getAuthor());
    licenseEditor_->setText(edited->getLicense());
    descriptionEditor_->setPlainText(edited->getDescription());
    // Each top comment takes one line, so the comments "a" and "b" are shown as two lines, which
    // onHeaderChange() splits into two comments again.
    headerEditor_->setPlainText(edited->getTopComments().join(QLatin1Char('\n')));

    // Without this, later edits would show in the fields but never reach the component.
    connectFields();
}

void GeneralEditor::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    emit helpUrlRequested(QStringLiteral("componenteditor/general.html"));
    // The field handlers here do not redraw the preview themselves, so it is brought up to date
    // whenever the page is shown.
    previewBox_->updatePreview();
}

// Stores hierarchy and firmness for a hardware component, then reports a change even if neither
// was stored. The test uses the implementation in the document, not one read from the widget.
void GeneralEditor::onAttributesChange()
{
    const QSharedPointer<Component> edited = component();
    if (storedImplementation() == CorvenaAttribute::HW)
    {
        // A combo box without a selection keeps the stored value, unset included.
        const CorvenaAttribute::ProductHierarchy hierarchy = attributes_->getProductHierarchy();
        // The COUNT value is one past the last real choice, so the valid range includes FLAT but
        // excludes HIERARCHY_COUNT. Firmness is checked in the same way, independently of this
        // result.
        if (hierarchy >= CorvenaAttribute::FLAT && hierarchy < CorvenaAttribute::HIERARCHY_COUNT)
        {
            edited->setHierarchy(hierarchy);
        }
        const CorvenaAttribute::Firmness firmness = attributes_->getFirmness();
        if (firmness >= CorvenaAttribute::MUTABLE && firmness < CorvenaAttribute::FIRMNESS_COUNT)
        {
            edited->setFirmness(firmness);
        }
    }
    emit contentChanged();
    // The settings object lives only until this method returns. Receivers get a reference to it,
    // so they must use it during the signal and not keep it.
    QSettings settings;
    emit hierarchyChanged(settings);
}

void GeneralEditor::onDescriptionChange()
{
    const QString stored = component()->getDescription();
    const QString description = ShownText::edited(stored, descriptionEditor_->toPlainText());
    // Qt also emits textChanged for formatting changes, so a result equal to the stored text is
    // neither written nor reported.
    if (description != stored)
    {
        component()->setDescription(description);
        emit contentChanged();
    }
}

void GeneralEditor::onHeaderChange()
{
    // An emptied field means no header rather than one empty comment.
    const QString header = headerEditor_->toPlainText();
    // Blank lines are kept as empty comments: "a", a blank line and "b" give three entries, the
    // middle one empty.
    component()->setTopComments(header.isEmpty() ? QStringList() : header.split(QLatin1Char('\n')));
    emit contentChanged();
}

void GeneralEditor::onAuthorChange()
{
    component()->setAuthor(authorEditor_->text());
    emit contentChanged();
}

void GeneralEditor::onLicenseChange()
{
    component()->setLicense(licenseEditor_->text());
    emit contentChanged();
}

// Returns IMPLEMENTATION_COUNT for an unset implementation. That differs from HW, so refresh()
// hides the product attributes and onAttributesChange() leaves hierarchy and firmness alone.
CorvenaAttribute::Implementation GeneralEditor::storedImplementation() const
{
    // The document reads an unset implementation as HW; the page shows it as unset.
    const QSharedPointer<Component> edited = component();
    return edited->hasImplementation() ? edited->getImplementation() : CorvenaAttribute::IMPLEMENTATION_COUNT;
}

// Joins each editable field to its handler. The unique connections make a repeated call harmless:
// a handler still runs once for each change.
void GeneralEditor::connectFields()
{
    connect(attributes_, &CorvenaAttributeEditor::contentChanged, this, &GeneralEditor::onAttributesChange,
        Qt::UniqueConnection);
    connect(descriptionEditor_, &QPlainTextEdit::textChanged, this, &GeneralEditor::onDescriptionChange,
        Qt::UniqueConnection);
    connect(headerEditor_, &QPlainTextEdit::textChanged, this, &GeneralEditor::onHeaderChange,
        Qt::UniqueConnection);
    connect(authorEditor_, &QLineEdit::textChanged, this, &GeneralEditor::onAuthorChange, Qt::UniqueConnection);
    connect(licenseEditor_, &QLineEdit::textChanged, this, &GeneralEditor::onLicenseChange, Qt::UniqueConnection);
}

// Has to mirror connectFields() pair by pair. A field left connected here would run its handler
// while refresh() sets it, writing to the document and reporting a change the user did not make.
void GeneralEditor::disconnectFields()
{
    disconnect(attributes_, &CorvenaAttributeEditor::contentChanged, this, &GeneralEditor::onAttributesChange);
    disconnect(descriptionEditor_, &QPlainTextEdit::textChanged, this, &GeneralEditor::onDescriptionChange);
    disconnect(headerEditor_, &QPlainTextEdit::textChanged, this, &GeneralEditor::onHeaderChange);
    disconnect(authorEditor_, &QLineEdit::textChanged, this, &GeneralEditor::onAuthorChange);
    disconnect(licenseEditor_, &QLineEdit::textChanged, this, &GeneralEditor::onLicenseChange);
}
