/*
 * Builds a dialog of fixed size with a progress bar, a message and a Cancel button; the bar and
 * the label hold the only state, which the setters write and the getters read back.
 */
#include "ScanProgressWidget.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

// Both members have this dialog as parent, but they are destroyed before the QWidget base deletes
// its children, so neither is deleted twice.
ScanProgressWidget::ScanProgressWidget(QWidget* parent):
    QDialog(parent),
    progressBar_(this),
    messageLabel_(this)
{
    setWindowTitle(tr("Scanning library..."));
    progressBar_.setOrientation(Qt::Horizontal);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, Qt::Horizontal, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject, Qt::UniqueConnection);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(&progressBar_);
    layout->addWidget(&messageLabel_);
    layout->addWidget(buttons);
    layout->addStretch();

    setFixedSize(800, 105);
}

void ScanProgressWidget::setRange(int minimum, int maximum)
{
    progressBar_.setRange(minimum, maximum);
}

void ScanProgressWidget::setValue(int value)
{
    progressBar_.setValue(value);
}

void ScanProgressWidget::setMessage(const QString& message)
{
    messageLabel_.setText(message);
}

int ScanProgressWidget::value() const
{
    return progressBar_.value();
}

QString ScanProgressWidget::message() const
{
    return messageLabel_.text();
}
