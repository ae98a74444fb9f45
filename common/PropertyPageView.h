#pragma once

#include <QWidget>

// One page of a property page dialog.
class PropertyPageView : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    // A quick check whose result enables the dialog's OK button.
    virtual bool prevalidate() const;
    // The full check made when OK is pressed.
    virtual bool validate();
    // Stores what the page holds, after the dialog was accepted.
    virtual void apply();
    // Asked when the user leaves the page; false keeps it selected.
    virtual bool onPageChange();

signals:
    void contentChanged();
};
