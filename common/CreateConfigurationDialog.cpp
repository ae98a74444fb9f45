/*
 * Asks for a view name, the VLNV of a new configuration and what to do about its design, and hands
 * the answers to the caller through the getters; it creates none of them itself. Typing a view
 * name rewrites the name in the VLNV editor through onConfNameChanged(), and a change of either
 * field runs prevalidate(), which switches the OK button. onOk() then checks for VLNVs already
 * taken and accepts only when there are none. The design VLNV has no field of its own but is
 * derived from the configuration's.
 */
#include "CreateConfigurationDialog.h"

#include "LineEditEx.h"
#include "NewDesignDialog.h"
#include "VLNVEditor.h"

#include <docmodel/component/Component.h>

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QVBoxLayout>

namespace
{
QString suggestionsKey(int kind)
{
    switch (kind)
    {
    case 0:
        return QStringLiteral("Policies/HWViewNames");
    case 1:
        return QStringLiteral("Policies/SWViewNames");
    case 2:
        return QStringLiteral("Policies/SysViewNames");
    }
    // An unknown kind has no key, and the constructor then offers no suggestions.
    return QString();
}
}

CreateConfigurationDialog::CreateConfigurationDialog(LibraryInterface* libraryInterface,
    QSharedPointer<Component> component, int kind, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags),
      library_(libraryInterface),
      component_(component),
      kind_(kind),
      viewNameEdit_(new LineEditEx(this)),
      useCurrentButton_(new QRadioButton(tr("Use current design"), this)),
      useCurrentLabel_(new QLabel(tr("Creates only a new configuration for the current design."), this)),
      createNewButton_(new QRadioButton(tr("Create new design"), this)),
      createNewLabel_(new QLabel(tr("Creates a new empty design and a configuration for it."), this)),
      copyButton_(new QRadioButton(tr("Copy old design to new configuration"), this)),
      copyLabel_(new QLabel(tr("Duplicates the current design with a new VLNV and creates a configuration for it."),
          this)),
      vlnvEditor_(new VLNVEditor(VLNV::DESIGNCONFIGURATION, libraryInterface, this, this)),
      okButton_(new QPushButton(tr("OK"), this)),
      cancelButton_(new QPushButton(tr("Cancel"), this))
{
    viewNameEdit_->setMessageIcon(QPixmap(QStringLiteral(":/icons/common/graphics/exclamation.png")));
    viewNameEdit_->setContentMatcher(&viewNameMatcher_);

    const QString key = suggestionsKey(kind_);
    const QStringList suggestions = key.isEmpty() ? QStringList() : QSettings().value(key).toStringList();
    viewNameMatcher_.setItems(suggestions);
    // Empty when there are no suggestions.
    const QString initialName = suggestions.value(0);
    if (component_)
    {
        // A name must be new among the views of its own sort: system views for kind 2,
        // hierarchical views otherwise.
        viewNameEdit_->setDisallowedInputs(kind_ == 2 ? component_->getSystemViewNames() : component_->getHierViews());
    }
    viewNameEdit_->setMessage(kind_ == 2 ? tr("System view '%1' already exists!") : tr("View '%1' already exists!"));

    if (!initialName.isEmpty())
    {
        viewNameEdit_->setText(initialName);
        // setText() does not emit textEdited, and nothing is connected yet, so the VLNV name has
        // to be derived by a direct call.
        onConfNameChanged(initialName);
    }

    for (QRadioButton* button : {useCurrentButton_, createNewButton_, copyButton_})
    {
        QFont bold = button->font();
        bold.setBold(true);
        button->setFont(bold);
        button->setStyleSheet(QStringLiteral("QRadioButton::indicator { width: 15px; height: 15px; }"));
    }
    // One button has to be checked, since getDesignSelection() answers the copy when neither of
    // the other two is.
    useCurrentButton_->setChecked(true);
    for (QLabel* label : {useCurrentLabel_, createNewLabel_, copyLabel_})
    {
        label->setStyleSheet(QStringLiteral("QLabel { padding-left: 19px; }"));
        label->setWordWrap(true);
    }

    vlnvEditor_->setTitle(tr("Configuration VLNV"));
    if (component_)
    {
        const VLNV componentVLNV = component_->getVlnv();
        // The name is not taken over from the component alone: onConfNameChanged() builds it.
        vlnvEditor_->setVendor(componentVLNV.getVendor());
        vlnvEditor_->setLibrary(componentVLNV.getLibrary());
        vlnvEditor_->setVersion(componentVLNV.getVersion());
    }

    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(tr("Name:"), this));
    nameRow->addWidget(viewNameEdit_);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(okButton_, 0, Qt::AlignRight);
    buttonRow->addWidget(cancelButton_, 0, Qt::AlignRight);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(nameRow);
    layout->addWidget(actionBox());
    layout->addWidget(vlnvEditor_);
    layout->addLayout(buttonRow);

    connect(okButton_, &QPushButton::clicked, this, &CreateConfigurationDialog::onOk);
    connect(cancelButton_, &QPushButton::clicked, this, &CreateConfigurationDialog::reject);
    // textEdited comes from typing only, textChanged from setText() as well, so validation sees
    // both while the VLNV name follows the user's typing.
    connect(viewNameEdit_, &QLineEdit::textEdited, this, &CreateConfigurationDialog::onConfNameChanged);
    connect(viewNameEdit_, &QLineEdit::textChanged, this, &CreateConfigurationDialog::prevalidate);
    connect(vlnvEditor_, &VLNVEditor::contentChanged, this, &CreateConfigurationDialog::prevalidate);

    setWindowTitle(tr("Create New Configuration"));
    setFixedWidth(470);
    // The word-wrapped labels make the height depend on the width; the size hint serves when the
    // layout reports no such height.
    setFixedHeight(layout->heightForWidth(470) > 0 ? layout->heightForWidth(470) : sizeHint().height());

    // The fields were filled before the connections were made, so the OK button gets its first
    // state here.
    prevalidate();
}

VLNV CreateConfigurationDialog::getConfigurationVLNV() const
{
    return vlnvEditor_->getVLNV();
}

VLNV CreateConfigurationDialog::getDesignVLNV() const
{
    VLNV design = getConfigurationVLNV();
    design.setType(VLNV::DESIGN);
    QString name = design.getName();
    // For example, "cpu.rtl.designcfg" becomes "cpu.rtl" and then "cpu.rtl.design"; a name without
    // the ending just gets ".design" added.
    name.remove(QStringLiteral(".designcfg"));
    design.setName(name + QStringLiteral(".design"));
    return design;
}

QString CreateConfigurationDialog::getViewName() const
{
    return viewNameEdit_->text();
}

CreateConfigurationDialog::DesignSelection CreateConfigurationDialog::getDesignSelection() const
{
    if (useCurrentButton_->isChecked())
    {
        return USE_CURRENT;
    }
    return createNewButton_->isChecked() ? CREATE_EMPTY : CREATE_COPY;
}

void CreateConfigurationDialog::onOk()
{
    if (NewDesignDialog::warnIfTaken(library_, getConfigurationVLNV(), this))
    {
        return;
    }
    // Keeping the current design creates no new one, so a taken design VLNV is no obstacle then.
    if (!useCurrentButton_->isChecked() && NewDesignDialog::warnIfTaken(library_, getDesignVLNV(), this))
    {
        return;
    }
    accept();
}

void CreateConfigurationDialog::onConfNameChanged(const QString& newName)
{
    const QString componentName = component_ ? component_->getVlnv().getName() : QString();
    // Component "cpu" and view name "rtl" give "cpu.rtl.designcfg". A name typed into the VLNV
    // editor before is overwritten.
    vlnvEditor_->setName(componentName + QLatin1Char('.') + newName + QStringLiteral(".designcfg"));
}

void CreateConfigurationDialog::prevalidate()
{
    okButton_->setEnabled(!viewNameEdit_->text().isEmpty() && viewNameEdit_->isInputValid() && vlnvEditor_->isValid());
}

QWidget* CreateConfigurationDialog::actionBox()
{
    // The layout moves the buttons into this box; sharing one parent is what makes the three
    // exclude each other.
    auto* box = new QGroupBox(tr("Action"), this);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(useCurrentButton_);
    layout->addWidget(useCurrentLabel_);
    layout->addWidget(createNewButton_);
    layout->addWidget(createNewLabel_);
    layout->addWidget(copyButton_);
    layout->addWidget(copyLabel_);
    return box;
}
