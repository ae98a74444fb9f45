#pragma once

#include <QObject>

class QWidget;

// The lock of a definition tab: it stops edits, not reading. Texts turn read-only, so they are
// still selected, scrolled and copied; tables and lists keep their selection and copying but
// lose their editors and row actions; check boxes are switched off; combo boxes ignore the
// mouse, the keys and the wheel; nothing takes drops. Unlocking gives back only what the lock
// took, so widgets that their editor keeps read-only or disabled stay so.
class ViewingLock : public QObject
{
    Q_OBJECT

public:
    // Locks or unlocks every widget below the tab; run again after the tab has built new widgets.
    static void apply(QWidget* tab, bool locked);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ViewingLock(QWidget* tab);

    void applyTo(QWidget* widget, bool locked);
};
