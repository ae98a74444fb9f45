#pragma once

#include <docmodel/common/General.h>

#include <QGroupBox>
#include <QSharedPointer>

class BusInterface;
class InterfaceModeSelector;
class QCheckBox;
class QComboBox;
class QLineEdit;

// "General": the interface mode, addressable unit size, endianness, bit steering and whether a
// connection is required.
class BusIfGeneralDetails : public QGroupBox
{
    Q_OBJECT

public:
    explicit BusIfGeneralDetails(QSharedPointer<BusInterface> busif, QWidget* parent = nullptr);
    ~BusIfGeneralDetails() override = default;

    bool isValid() const;
    // Shows the stored values without reporting a change.
    void refresh();

signals:
    void contentChanged();
    void errorMessage(const QString& msg);
    void noticeMessage(const QString& msg);
    void modeSelected(General::InterfaceMode mode);

private slots:
    void onAddressableUnitChanged();
    void onEndiannessChanged();
    void onBitSteeringChanged();
    void onConnectionRequiredChanged();
    void changeBitSteeringColour();

private:
    QSharedPointer<BusInterface> busif_;
    InterfaceModeSelector* modeSelector_;
    QLineEdit* addressableUnitEditor_;
    QComboBox* endiannessSelector_;
    QComboBox* bitSteeringSelector_;
    QCheckBox* connectionRequired_;
};
