#pragma once

#include <docmodel/common/General.h>
#include <docmodel/common/VLNV.h>

#include <QSharedPointer>
#include <QWidget>

class BusIfGeneralDetails;
class BusInterface;
class Component;
class ExpressionFormatter;
class ExpressionParser;
class InterfaceModeStack;
class LibraryInterface;
class NameGroupEditor;
class ParameterFinder;
class ParameterGroupBox;
class VLNVEditor;

// The "General" tab of a bus interface: names, bus and abstraction definitions, general
// details, the options of the interface mode and the interface's parameters.
class BusIfGeneralTab : public QWidget
{
    Q_OBJECT

public:
    BusIfGeneralTab(LibraryInterface* libHandler, QSharedPointer<BusInterface> busif,
        QSharedPointer<Component> component, QSharedPointer<ParameterFinder> parameterFinder,
        QSharedPointer<ExpressionFormatter> expressionFormatter, QSharedPointer<ExpressionParser> expressionParser,
        QWidget* parent, QWidget* parentWnd);
    ~BusIfGeneralTab() override = default;

    virtual void refresh();

    // The abstraction definition shown, which the port maps follow.
    VLNV getAbsType() const;

    // Embedders that have chosen the definitions themselves keep the user from changing them.
    void setDefinitionsEditable(bool editable);
    // An abstraction definition is optional on the component's page but may be required elsewhere.
    void setAbstractionMandatory(bool mandatory);

signals:
    void contentChanged();
    void errorMessage(const QString& msg);
    void noticeMessage(const QString& msg);
    void helpUrlRequested(const QString& url);
    void increaseReferences(const QString& id);
    void decreaseReferences(const QString& id);
    void openReferenceTree(const QString& id);

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void onBusTypeChanged();
    void onAbsTypeChanged();
    void onModeChanged(General::InterfaceMode mode);
    void onSetBusType(const VLNV& busDefVLNV);
    void onSetAbsType(const VLNV& absDefVLNV);

private:
    // The reference of the first abstraction type, both made when missing.
    void copyAbstraction(const VLNV& vlnv, VLNV::IPXactType newReferenceType);

    QSharedPointer<BusInterface> busif_;
    LibraryInterface* libHandler_;
    NameGroupEditor* nameEditor_;
    VLNVEditor* busType_;
    VLNVEditor* absType_;
    InterfaceModeStack* modeStack_;
    BusIfGeneralDetails* details_;
    ParameterGroupBox* parameters_;
};
