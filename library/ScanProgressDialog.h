#pragma once

#include "ScanProgress.h"

#include <QPointer>

class QWidget;
class ScanProgressWidget;

// The library's progress shown as the modal ScanProgressWidget, run through the dialog seam: a
// new dialog for each open, deleted on close.
class ScanProgressDialog : public ScanProgress
{
public:
    explicit ScanProgressDialog(QWidget* parentWidget);
    ~ScanProgressDialog() override;

    void open(const QString& title, int maximum, const QString& message) override;
    bool isOpen() const override;
    void setValue(int value) override;
    void setMessage(const QString& message) override;
    void run(const std::function<void()>& cancelled) override;
    void accept() override;
    void close() override;

private:
    QWidget* parentWidget_;
    QPointer<ScanProgressWidget> dialog_;
};
