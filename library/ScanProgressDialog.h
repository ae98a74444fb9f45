#pragma once

#include "ScanProgress.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

class QWidget;
class ScanProgressWidget;

// The library's progress shown as the modal ScanProgressWidget, run through the dialog seam: a
// new dialog for each open, deleted on close. The check sets a value for every document; the
// bar shows them at most about 30 times a second, the last one of a burst once its time has
// come and the end of the range at once. A new message is shown at once, with the latest value.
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
    void showPendingValue();

    QWidget* parentWidget_;
    QPointer<ScanProgressWidget> dialog_;
    int maximum_ = 0;
    // The value not shown yet, -1 when the bar is up to date.
    int pendingValue_ = -1;
    QElapsedTimer sinceShown_;
    QTimer pendingTimer_;
};
