/*
 * Shows progress in a dialog while limiting how often the bar is redrawn. setValue stores the
 * newest value and either shows it at once or leaves it to a single-shot timer; both ways end in
 * showPendingValue, which clears the stored value and starts a new interval. Until open has made a
 * dialog, values, messages and run do nothing.
 */
#include "ScanProgressDialog.h"

#include "ScanProgressWidget.h"

#include <common/UserDialogs.h>

namespace
{
// About 30 pictures of the bar a second.
const int SHOW_INTERVAL_MS = 33;
}

ScanProgressDialog::ScanProgressDialog(QWidget* parentWidget):
    parentWidget_(parentWidget)
{
    pendingTimer_.setSingleShot(true);
    QObject::connect(&pendingTimer_, &QTimer::timeout, [this]() { showPendingValue(); });
}

ScanProgressDialog::~ScanProgressDialog()
{
    close();
}

void ScanProgressDialog::open(const QString& title, int maximum, const QString& message)
{
    close();
    dialog_ = new ScanProgressWidget(parentWidget_);
    if (!title.isEmpty())
    {
        dialog_->setWindowTitle(title);
    }
    dialog_->setRange(0, maximum);
    dialog_->setMessage(message);
    maximum_ = maximum;
    pendingValue_ = -1;
    sinceShown_.start();
}

bool ScanProgressDialog::isOpen() const
{
    return !dialog_.isNull();
}

void ScanProgressDialog::setValue(int value)
{
    if (!dialog_)
    {
        return;
    }
    pendingValue_ = value;
    const qint64 shownAgo = sinceShown_.elapsed();
    // A value that comes 10 ms after the last showing starts the timer for 23 ms; values that
    // follow meanwhile only replace the pending one.
    if (value >= maximum_ || shownAgo >= SHOW_INTERVAL_MS)
    {
        showPendingValue();
    }
    else if (!pendingTimer_.isActive())
    {
        pendingTimer_.start(int(SHOW_INTERVAL_MS - shownAgo));
    }
}

void ScanProgressDialog::setMessage(const QString& message)
{
    if (dialog_)
    {
        dialog_->setMessage(message);
        showPendingValue();
    }
}

void ScanProgressDialog::showPendingValue()
{
    pendingTimer_.stop();
    // A message can arrive with no value pending; the bar then keeps what it shows.
    if (dialog_ && pendingValue_ >= 0)
    {
        dialog_->setValue(pendingValue_);
    }
    pendingValue_ = -1;
    sinceShown_.start();
}

void ScanProgressDialog::run(const std::function<void()>& cancelled)
{
    if (!dialog_)
    {
        return;
    }
    // The dialog is also the context of the connection, so the callback goes when the dialog is
    // deleted.
    QObject::connect(dialog_.data(), &QDialog::rejected, dialog_.data(), cancelled);
    UserDialogs::instance().runDialog(*dialog_);
}

void ScanProgressDialog::accept()
{
    if (dialog_)
    {
        dialog_->accept();
    }
}

void ScanProgressDialog::close()
{
    pendingTimer_.stop();
    pendingValue_ = -1;
    // The QPointer becomes null with the deletion, so isOpen turns false and a repeated close does
    // nothing.
    delete dialog_;
}
