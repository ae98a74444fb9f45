/*
 * Answers whether an abstraction definition is valid and, separately, lists what is wrong with it.
 * From the single port downwards the private methods come in pairs, one returning a bool and one
 * appending messages, which follow the same path to the side ports and their constraints. The
 * definition is passed in with each call and not stored, so one object can judge several
 * definitions in turn.
 */
#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/ExpressionParser.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/common/ParameterValidator2014.h>
#include <docmodel/common/ProtocolValidator.h>
#include <docmodel/definitions/AbstractionDefinition.h>
#include <docmodel/definitions/CellSpecificationValidator.h>
#include <docmodel/definitions/TimingConstraintValidator.h>

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QVector>

// Judges an abstraction definition: its references, parameters and logical ports.
class DOCMODEL_EXPORT AbstractionDefinitionValidator
{
public:
    // The library is not owned and must outlive the validator.
    AbstractionDefinitionValidator(LibraryInterface* library, QSharedPointer<ExpressionParser> expressionParser);
    virtual ~AbstractionDefinitionValidator() = default;

    virtual bool validate(QSharedPointer<AbstractionDefinition> abstractionDefinition) const;

    // Appends to errors and leaves what it already holds, so several checks can share one vector.
    virtual void findErrorsIn(QVector<QString>& errors,
        QSharedPointer<AbstractionDefinition> abstractionDefinition) const;

private:
    using PortList = QSharedPointer<QList<QSharedPointer<PortAbstraction>>>;

    bool hasValidReferences(QSharedPointer<AbstractionDefinition> abstractionDefinition) const;
    bool hasValidParameterValues(QSharedPointer<AbstractionDefinition> abstractionDefinition) const;
    // False for an empty list as well as for a repeated name or a port that fails its own checks.
    bool hasValidPorts(PortList ports) const;

    // Here ports is the definition's whole list, the port itself included; it is only handed on,
    // down to the timing constraints of a wire.
    bool isValidPortAbstraction(QSharedPointer<PortAbstraction> port, PortList ports) const;
    void findErrorsInPortAbstraction(QVector<QString>& errors, QSharedPointer<PortAbstraction> port,
        PortList ports) const;

    bool isValidWire(QSharedPointer<WireAbstraction> wire, PortList ports) const;
    void findErrorsInWire(QVector<QString>& errors, QSharedPointer<PortAbstraction> port, const QString& context,
        PortList ports) const;

    bool isValidTransactional(QSharedPointer<TransactionalAbstraction> transactional) const;
    void findErrorsInTransactional(QVector<QString>& errors, QSharedPointer<TransactionalAbstraction> transactional,
        const QString& context) const;

    bool isValidWirePort(QSharedPointer<WirePort> wirePort, PortList ports) const;
    void findErrorsInWirePort(QVector<QString>& errors, QSharedPointer<WirePort> wirePort, const QString& context,
        PortList ports) const;

    bool validateConstraints(QSharedPointer<WirePort> wirePort, PortList ports) const;
    void findErrorsInConstraints(QVector<QString>& errors, QSharedPointer<WirePort> wirePort, const QString& context,
        PortList ports) const;

    bool isValidTransactionalPort(QSharedPointer<TransactionalPort> port) const;
    // The context comes before the port here, the other way round from findErrorsInWirePort.
    void findErrorsInTransactionalPort(QVector<QString>& errors, const QString& context,
        QSharedPointer<TransactionalPort> port) const;

    // A name needs at least one character that is not white space.
    bool hasValidName(const QString& name) const;
    // An empty text is acceptable; any other must be a valid expression.
    bool isValidExpression(const QString& expression) const;

    LibraryInterface* library_;
    // Shared with parameterValidator_, which is built from the same pointer.
    QSharedPointer<ExpressionParser> expressionParser_;
    ParameterValidator2014 parameterValidator_;
    ProtocolValidator protocolValidator_;
    TimingConstraintValidator timingValidator_;
    CellSpecificationValidator cellValidator_;
};
