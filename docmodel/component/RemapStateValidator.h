#pragma once

#include <docmodel/common/DocmodelExport.h>

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QVector>

class ExpressionParser;
class Port;
class RemapPort;
class RemapState;

// Checks one remap state against the ports of its component.
class DOCMODEL_EXPORT RemapStateValidator
{
public:
    RemapStateValidator(QSharedPointer<ExpressionParser> expressionParser,
        QSharedPointer<QList<QSharedPointer<Port>>> ports);

    void componentChange(QSharedPointer<QList<QSharedPointer<Port>>> newPorts);

    bool validate(QSharedPointer<RemapState> remapState) const;
    void findErrorsIn(QVector<QString>& errors, QSharedPointer<RemapState> remapState, const QString& context) const;

    bool hasValidName(QSharedPointer<RemapState> remapState) const;
    // True also for a state without remap ports.
    bool hasValidRemapPorts(QSharedPointer<RemapState> remapState) const;

private:
    QSharedPointer<Port> findPort(const QString& name) const;
    bool remapPortHasValidPortReference(QSharedPointer<RemapPort> remapPort) const;
    bool remapPortHasValidIndex(QSharedPointer<RemapPort> remapPort, QSharedPointer<Port> port) const;
    bool remapPortHasValidValue(QSharedPointer<RemapPort> remapPort) const;

    void findErrorsInName(QVector<QString>& errors, QSharedPointer<RemapState> remapState,
        const QString& context) const;
    void findErrorsInRemapPorts(QVector<QString>& errors, QSharedPointer<RemapState> remapState) const;
    void findErrorsInRemapPortPortReference(QVector<QString>& errors, QSharedPointer<RemapPort> remapPort,
        const QString& context) const;

    QSharedPointer<ExpressionParser> expressionParser_;
    QSharedPointer<QList<QSharedPointer<Port>>> ports_;
};
