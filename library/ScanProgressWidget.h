#pragma once

#include <QDialog>
#include <QLabel>
#include <QProgressBar>

// The modal progress dialog of the library scan and the integrity check. Cancel rejects it.
class ScanProgressWidget : public QDialog
{
    Q_OBJECT

public:
    explicit ScanProgressWidget(QWidget* parent = nullptr);

    void setRange(int minimum, int maximum);
    void setValue(int value);
    void setMessage(const QString& message);

    int value() const;
    QString message() const;

private:
    QProgressBar progressBar_;
    QLabel messageLabel_;
};
