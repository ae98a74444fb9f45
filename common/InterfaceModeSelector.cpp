/*
 * Uses the row number as the interface mode, which holds only while the enum starts at 0 with
 * MASTER and has no gaps. Setting a mode by value is silent, while choosing one by name, as the
 * user does, emits modeSelected.
 */
#include "InterfaceModeSelector.h"

#include <docmodel/component/BusInterface.h>

InterfaceModeSelector::InterfaceModeSelector(QWidget* parent, QSharedPointer<BusInterface> busInterface,
    bool showMonitor)
    : QComboBox(parent), showMonitor_(showMonitor)
{
    setEditable(false);
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    const int last = showMonitor_ ? General::MONITOR : General::MIRROREDSYSTEM;
    for (int mode = General::MASTER; mode <= last; ++mode)
    {
        addItem(General::interfaceMode2Str(static_cast<General::InterfaceMode>(mode)));
    }
    setProperty("mandatoryField", true);
    // No bus interface, or a mode beyond the last row, such as monitor when it is not shown,
    // leaves nothing selected.
    setCurrentIndex(busInterface && busInterface->getInterfaceMode() < count() ? busInterface->getInterfaceMode() : -1);
    connect(this, &QComboBox::textActivated, this, qOverload<const QString&>(&InterfaceModeSelector::setMode));
}

void InterfaceModeSelector::setMode(General::InterfaceMode mode)
{
    if (mode == General::MONITOR && !showMonitor_)
    {
        return;
    }
    const QSignalBlocker blocker(this);
    setCurrentIndex(mode < count() ? int(mode) : -1);
}

void InterfaceModeSelector::setMode(const QString& modeName)
{
    const int index = findText(modeName, Qt::MatchFixedString);
    if (index < 0)
    {
        return;
    }
    {
        // The blocker ends with this block; still in force, it would swallow modeSelected too.
        const QSignalBlocker blocker(this);
        setCurrentIndex(index);
    }
    emit modeSelected(static_cast<General::InterfaceMode>(index));
}
