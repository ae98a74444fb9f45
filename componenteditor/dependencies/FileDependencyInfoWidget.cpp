/*
 * Edits one dependency record in place: each control writes its change straight into the record
 * and then announces it with dependencyChanged. setEditedDependency loads a record, with the
 * control signals disconnected meanwhile so that filling the controls isn't taken for user input.
 * Changes announced from elsewhere come in through onDependencyChanged, which reloads the record
 * unless this widget is the one announcing. The record's lock decides which controls accept input.
 */
#include "FileDependencyInfoWidget.h"

#include <common/ShownText.h>
#include <docmodel/designconfiguration/FileDependency.h>

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

FileDependencyInfoWidget::FileDependencyInfoWidget(QWidget* parent)
    : QGroupBox(tr("Dependency information"), parent), descriptionEdit_(new QPlainTextEdit(this)),
      bidirectionalCheck_(new QCheckBox(tr("Bidirectional"), this)), lockedCheck_(new QCheckBox(tr("Locked"), this)),
      reverseButton_(new QPushButton(tr("Reverse direction"), this))
{
    bidirectionalCheck_->setFixedWidth(150);

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(tr("Description:"), this), 0, 0);
    layout->addWidget(descriptionEdit_, 1, 0, 4, 1);
    layout->addWidget(bidirectionalCheck_, 1, 1);
    layout->addWidget(lockedCheck_, 2, 1);
    layout->addWidget(reverseButton_, 3, 1);
    // The description spans rows 1 to 4, and the stretch on row 4 takes the spare height, which
    // keeps the two check boxes and the button together at the top.
    layout->setRowStretch(4, 5);

    // The controls stay disabled until setEditedDependency brings in a record.
    descriptionEdit_->setEnabled(false);
    bidirectionalCheck_->setEnabled(false);
    lockedCheck_->setEnabled(false);
    reverseButton_->setEnabled(false);
    connectChanges();
}

FileDependency* FileDependencyInfoWidget::getEditedDependency() const
{
    return dependency_;
}

QPlainTextEdit* FileDependencyInfoWidget::getDescriptionEdit() const
{
    return descriptionEdit_;
}

QCheckBox* FileDependencyInfoWidget::getBidirectionalCheck() const
{
    return bidirectionalCheck_;
}

QCheckBox* FileDependencyInfoWidget::getLockedCheck() const
{
    return lockedCheck_;
}

QPushButton* FileDependencyInfoWidget::getReverseButton() const
{
    return reverseButton_;
}

// Null is allowed and leaves an empty, disabled form. For a record that isn't manual only the
// description is enabled; a manual one also offers direction and, unless it is bidirectional, the
// lock.
void FileDependencyInfoWidget::setEditedDependency(FileDependency* dependency)
{
    // setPlainText and setChecked emit the same signals as typing and clicking, so while connected
    // they would write half-loaded values back into the record.
    disconnectChanges();
    dependency_ = dependency;
    setTitle(tr("Dependency information"));

    const bool manual = dependency && dependency->isManual();
    descriptionEdit_->setEnabled(dependency != nullptr);
    descriptionEdit_->setPlainText(dependency ? dependency->getDescription() : QString());
    bidirectionalCheck_->setEnabled(manual);
    bidirectionalCheck_->setChecked(dependency && dependency->isBidirectional());
    lockedCheck_->setEnabled(manual && !dependency->isBidirectional());
    lockedCheck_->setChecked(dependency && dependency->isLocked());
    reverseButton_->setEnabled(manual);

    if (manual)
    {
        // This must follow the setChecked calls above, because applyLockState reads the
        // bidirectional check box to decide on the reverse button.
        applyLockState(dependency->isLocked());
    }
    if (dependency)
    {
        showDirection();
    }
    connectChanges();
}

void FileDependencyInfoWidget::onDependencyChanged(FileDependency* dependency)
{
    // While emitting_ is set, the change began in this widget. Reloading then would replace the
    // description text under the user's cursor.
    if (dependency && dependency == dependency_ && !emitting_)
    {
        setEditedDependency(dependency);
    }
}

void FileDependencyInfoWidget::directionChanged(int state)
{
    if (!dependency_ || dependency_->isLocked())
    {
        return;
    }
    dependency_->setBidirectional(state == Qt::Checked);
    emitChanged();
    showDirection();
    // Reversing a record that points both ways has no meaning, so the button follows the check
    // box.
    reverseButton_->setEnabled(!dependency_->isBidirectional());
}

void FileDependencyInfoWidget::lockedCheckChanged(int state)
{
    // Unlike the other handlers, this one doesn't stop at a locked record, or a lock could never
    // be removed.
    if (!dependency_)
    {
        return;
    }
    dependency_->setLocked(state == Qt::Checked);
    applyLockState(dependency_->isLocked());
    // A changed lock is stored like every other change of the record.
    emitChanged();
}

void FileDependencyInfoWidget::descriptionChanged()
{
    if (!dependency_ || dependency_->isLocked())
    {
        return;
    }
    const QString description = ShownText::edited(dependency_->getDescription(), descriptionEdit_->toPlainText());
    // Comparing with the stored text keeps a textChanged that alters nothing from being announced
    // as a change.
    if (description != dependency_->getDescription())
    {
        dependency_->setDescription(description);
        emitChanged();
    }
}

void FileDependencyInfoWidget::directionReversed()
{
    if (!dependency_ || dependency_->isLocked())
    {
        return;
    }
    dependency_->reverse();
    emitChanged();
    showDirection();
}

// The unique connections make a repeated call harmless: each signal still reaches its slot once.
void FileDependencyInfoWidget::connectChanges()
{
    connect(bidirectionalCheck_, &QCheckBox::stateChanged, this, &FileDependencyInfoWidget::directionChanged,
        Qt::UniqueConnection);
    connect(lockedCheck_, &QCheckBox::stateChanged, this, &FileDependencyInfoWidget::lockedCheckChanged,
        Qt::UniqueConnection);
    connect(descriptionEdit_, &QPlainTextEdit::textChanged, this, &FileDependencyInfoWidget::descriptionChanged,
        Qt::UniqueConnection);
    connect(reverseButton_, &QPushButton::clicked, this, &FileDependencyInfoWidget::directionReversed,
        Qt::UniqueConnection);
}

// Drops every connection from the four controls to this widget, and leaves those to other
// receivers in place.
void FileDependencyInfoWidget::disconnectChanges()
{
    disconnect(bidirectionalCheck_, nullptr, this, nullptr);
    disconnect(lockedCheck_, nullptr, this, nullptr);
    disconnect(descriptionEdit_, nullptr, this, nullptr);
    disconnect(reverseButton_, nullptr, this, nullptr);
}

void FileDependencyInfoWidget::applyLockState(bool locked)
{
    descriptionEdit_->setEnabled(!locked);
    bidirectionalCheck_->setEnabled(!locked);
    reverseButton_->setEnabled(!locked && !bidirectionalCheck_->isChecked());
}

// Needs a record, so callers check for null first. The title shows file names without folders:
// "a/x.v" and "b/y.v" give "x.v ---> y.v", or "x.v <--> y.v" when bidirectional.
void FileDependencyInfoWidget::showDirection()
{
    const QString arrow = dependency_->isBidirectional() ? QStringLiteral(" <--> ") : QStringLiteral(" ---> ");
    setTitle(tr("Dependency information: ") + QFileInfo(dependency_->getFile1()).fileName() + arrow +
        QFileInfo(dependency_->getFile2()).fileName());
}

void FileDependencyInfoWidget::emitChanged()
{
    // The flag covers the slots that run directly inside the emit, including a path that leads
    // back to onDependencyChanged.
    emitting_ = true;
    emit dependencyChanged(dependency_);
    emitting_ = false;
}
