#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;

// Shown after the main window has closed: thanks the user, points to the feedback page and
// closes itself after a countdown; a check box switches it off for later runs.
class ExitScreen : public QDialog
{
    Q_OBJECT

public:
    explicit ExitScreen(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void onTimerExpired();
    void onShowHideToggled(bool checked);

private:
    int countdown_ = 11;
    QLabel* countdownLabel_;
    QCheckBox* hideBox_;
};
