#pragma once

#include <QList>
#include <QPair>
#include <QSharedPointer>
#include <QString>

class PortReference;
class VhdlComponentInstance;
class VhdlGenerator2;
struct InstancePortSlice;

// Completes the instances' port maps once the connections are read, so that VHDL accepts
// them: tied values as literal actuals, one association for each formal, every bit of a partly
// connected formal associated, and every input that nothing connects given a value.
class VhdlPortMapCompleter
{
public:
    explicit VhdlPortMapCompleter(VhdlGenerator2& generator);

    // The ports of an ad-hoc connection with a tied value: inputs take the value as their
    // actual, top outputs are assigned it.
    void tieToValue(const QString& connectionName, const QString& tiedValue, const QList<InstancePortSlice>& slices,
        const QList<QSharedPointer<PortReference>>& externalReferences);

    // An instance port that reaches a signal and a top port keeps the association its top
    // port's direction needs; an assignment joins the other.
    void joinSignalsToTopPorts();

    // The bits of a partly connected port that no connection reaches get a signal of their own.
    void coverPartialFormals();

    // The inputs that nothing connects take their default values, or a value that stands for
    // none, with a message.
    void mapDefaultValues();

private:
    void connectUndrivenSignal(QSharedPointer<VhdlComponentInstance> instance, const QString& portName,
        const QString& type);
    void coverFormal(QSharedPointer<VhdlComponentInstance> instance, const QString& portName,
        const QList<QPair<qint64, qint64>>& slices);

    VhdlGenerator2& generator_;
};
