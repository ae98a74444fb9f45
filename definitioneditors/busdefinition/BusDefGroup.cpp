/*
 * Shows the general properties of a bus definition and writes the user's changes straight into the
 * same shared object. setBusDef fills the widgets; afterwards each slot stores the value of its
 * own widget and emits contentChanged. Filling must not count as editing, so the flags are set
 * with their signals blocked, and the slots for the counts and the description first compare with
 * the stored value. While no definition is set, the slots do nothing.
 */
#include "BusDefGroup.h"

#include <common/ListManager.h>
#include <common/ListManagerModel.h>
#include <common/ShownText.h>
#include <docmodel/definitions/BusDefinition.h>

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegExpValidator>
#include <QSignalBlocker>
#include <QVBoxLayout>

BusDefGroup::BusDefGroup(QWidget* parent)
    : QGroupBox(tr("General (Bus Definition)"), parent),
      directConnection_(new QCheckBox(tr("Allow direct master-slave connection"), this)),
      broadcast_(new QCheckBox(tr("Support broadcast"), this)),
      addressable_(new QCheckBox(tr("Addressable bus"), this)),
      maxMasters_(new QLineEdit(this)),
      maxSlaves_(new QLineEdit(this)),
      systemGroupNames_(new ListManager(tr("System group names"), this)),
      description_(new QPlainTextEdit(this))
{
    // The pattern takes digits or nothing at all: 16 passes, -1 and 1x do not. An empty line shows
    // the placeholder instead of a number.
    auto* digits = new QRegExpValidator(QRegExp(QStringLiteral("[0-9]*"), Qt::CaseInsensitive, QRegExp::W3CXmlSchema11),
        this);
    for (QLineEdit* count : {maxMasters_, maxSlaves_})
    {
        count->setValidator(digits);
        count->setPlaceholderText(tr("unbound"));
        count->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::MinimumExpanding);
    }
    systemGroupNames_->initialize(QStringList());
    systemGroupNames_->setMinimumHeight(100);
    description_->setMinimumHeight(100);

    setupLayout();

    connect(maxMasters_, &QLineEdit::editingFinished, this, &BusDefGroup::onMastersChanged);
    connect(maxSlaves_, &QLineEdit::editingFinished, this, &BusDefGroup::onSlavesChanged);
    connect(directConnection_, &QCheckBox::toggled, this, &BusDefGroup::onDirectConnectionChanged);
    connect(broadcast_, &QCheckBox::toggled, this, &BusDefGroup::onIsBroadcastChanged);
    connect(addressable_, &QCheckBox::toggled, this, &BusDefGroup::onIsAddressableChanged);
    connect(systemGroupNames_, &ListManager::contentChanged, this, &BusDefGroup::onSystemNamesChanged);
    connect(description_, &QPlainTextEdit::textChanged, this, &BusDefGroup::onDescriptionChanged);
}

void BusDefGroup::setBusDef(QSharedPointer<BusDefinition> busDef)
{
    // Must be set before the widgets are filled: filling the description runs
    // onDescriptionChanged, which would otherwise compare the new text with the old definition and
    // write it there.
    busDef_ = busDef;
    if (!busDef_)
    {
        return;
    }
    // Showing the flags is no edit: a broadcast the file does not give stays not given.
    {
        // The blockers end with this scope, so the user's later clicks reach the slots again.
        const QSignalBlocker blockDirect(directConnection_);
        const QSignalBlocker blockBroadcast(broadcast_);
        const QSignalBlocker blockAddressable(addressable_);
        directConnection_->setChecked(busDef_->getDirectConnection());
        broadcast_->setChecked(busDef_->getBroadcast().toBool());
        addressable_->setChecked(busDef_->getIsAddressable());
    }
    // setText does not emit editingFinished, so the counts need no blocker.
    maxMasters_->setText(busDef_->getMaxMasters());
    maxSlaves_->setText(busDef_->getMaxSlaves());
    if (systemGroupNames_->model())
    {
        systemGroupNames_->model()->setItems(busDef_->getSystemGroupNames());
    }
    description_->setPlainText(busDef_->getDescription());
}

void BusDefGroup::onDirectConnectionChanged(bool checked)
{
    if (busDef_)
    {
        busDef_->setDirectConnection(checked);
        emit contentChanged();
    }
}

void BusDefGroup::onIsBroadcastChanged(bool checked)
{
    if (busDef_)
    {
        // Switching on and off again stores false, which is a given value, unlike a broadcast that
        // the file leaves out.
        busDef_->setBroadcast(checked);
        emit contentChanged();
    }
}

void BusDefGroup::onIsAddressableChanged(bool checked)
{
    if (busDef_)
    {
        busDef_->setIsAddressable(checked);
        emit contentChanged();
    }
}

// Leaving the line finishes editing whether or not anything was typed, also in a locked tab.
void BusDefGroup::onMastersChanged()
{
    // With 4 stored, leaving the line at 4 does nothing, while 8 is stored and announced.
    if (busDef_ && maxMasters_->text() != busDef_->getMaxMasters())
    {
        busDef_->setMaxMasters(maxMasters_->text());
        emit contentChanged();
    }
}

void BusDefGroup::onSlavesChanged()
{
    if (busDef_ && maxSlaves_->text() != busDef_->getMaxSlaves())
    {
        // An emptied line is stored as an empty text, which setBusDef shows as the placeholder
        // again.
        busDef_->setMaxSlaves(maxSlaves_->text());
        emit contentChanged();
    }
}

// The list keeps showing what the user typed; the document gets each name once.
void BusDefGroup::onSystemNamesChanged()
{
    if (busDef_)
    {
        QStringList names = systemGroupNames_->items();
        // The first of equal names stays in its place: a, b, a is stored as a, b.
        names.removeDuplicates();
        busDef_->setSystemGroupNames(names);
        emit contentChanged();
    }
}

// Filling the box signals too: only a text the user changed is written.
void BusDefGroup::onDescriptionChanged()
{
    if (!busDef_)
    {
        return;
    }
    // The box gives no-break spaces back as plain spaces, so its text can differ from the stored
    // one without an edit. That is why ShownText::edited gets both, and its result is what is
    // compared and stored.
    const QString description = ShownText::edited(busDef_->getDescription(), description_->toPlainText());
    if (description != busDef_->getDescription())
    {
        busDef_->setDescription(description);
        emit contentChanged();
    }
}

void BusDefGroup::setupLayout()
{
    auto* counts = new QFormLayout;
    counts->addRow(tr("Max masters on bus:"), maxMasters_);
    counts->addRow(tr("Max slaves on bus:"), maxSlaves_);

    auto* constraints = new QGroupBox(tr("Constraints"), this);
    auto* constraintLayout = new QVBoxLayout(constraints);
    // The check boxes were created as children of the outer group; the layout moves them into the
    // constraints box.
    constraintLayout->addWidget(directConnection_);
    constraintLayout->addWidget(broadcast_);
    constraintLayout->addWidget(addressable_);
    constraintLayout->addLayout(counts);
    constraintLayout->addStretch();

    auto* descriptionBox = new QGroupBox(tr("Description"), this);
    auto* descriptionLayout = new QVBoxLayout(descriptionBox);
    // With the alignment the text box stays at the top at its preferred height instead of filling
    // the column.
    descriptionLayout->addWidget(description_, 1, Qt::AlignTop);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(constraints, 0);
    layout->addWidget(systemGroupNames_, 0);
    // The only stretch in the row, so extra width goes to the description.
    layout->addWidget(descriptionBox, 1);
}
