#include "ScanProgressDialog.h"

#include "ScanProgressWidget.h"

#include <common/UserDialogs.h>

ScanProgressDialog::ScanProgressDialog(QWidget* parentWidget):
    parentWidget_(parentWidget)
{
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
}

bool ScanProgressDialog::isOpen() const
{
    return !dialog_.isNull();
}

void ScanProgressDialog::setValue(int value)
{
    if (dialog_)
    {
        dialog_->setValue(value);
    }
}

void ScanProgressDialog::setMessage(const QString& message)
{
    if (dialog_)
    {
        dialog_->setMessage(message);
    }
}

void ScanProgressDialog::run(const std::function<void()>& cancelled)
{
    if (!dialog_)
    {
        return;
    }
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
    delete dialog_;
}
