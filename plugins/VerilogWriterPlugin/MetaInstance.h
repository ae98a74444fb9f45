#pragma once

#include "MetaComponent.h"
#include "MetaInterface.h"

#include <docmodel/common/PortSlice.h>

#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QSharedPointer>
#include <QString>

class ComponentInstance;
class ConfigurableElementValue;
class ExpressionParser;
class LibraryInterface;
class ParameterFinder;
class PortAbstraction;

// A component as one instance of a design: its parameters take the values the design gives
// them and are evaluated, its ports get evaluated bounds and defaults, and the port maps of its
// bus interfaces become port assignments, still without wires. Like MetaComponent it has no
// virtual destructor: own it through a shared pointer made for MetaInstance.
class MetaInstance : public MetaComponent
{
public:
    MetaInstance(LibraryInterface* library, MessagePasser* messages, QSharedPointer<Component> component,
                 QSharedPointer<View> activeView);
    ~MetaInstance();

    // Each argument may be null: the top of a hierarchy has no instance, outer finder or values.
    // The parent's document finder is that of the enclosing level's top.
    void parseInstance(QSharedPointer<ComponentInstance> componentInstance,
                       QSharedPointer<ParameterFinder> parentFinder,
                       QSharedPointer<QList<QSharedPointer<ConfigurableElementValue>>> configurableValues,
                       QSharedPointer<ParameterFinder> parentDocumentFinder = QSharedPointer<ParameterFinder>());

    virtual void parseParameters(QSharedPointer<ExpressionParser> parser,
                                 QSharedPointer<QList<QSharedPointer<ConfigurableElementValue>>> configurableValues);
    virtual void parseInterfaces();
    virtual void parsePorts(QSharedPointer<ExpressionParser> parser);
    virtual void parsePortAssignments(QSharedPointer<ExpressionParser> parser);

    // The parser's result, except that the invalid result "x" becomes "0".
    static QString evaluateValue(QSharedPointer<ExpressionParser> parser, const QString& expression);

    // The bits of the port, sliced in the document's indices, in the indices it is written with.
    static PortSlice writtenSlice(const PortSlice& slice, const MetaPort& port);

    QSharedPointer<QMap<QString, QSharedPointer<MetaInterface>>> getInterfaces() const;
    QSharedPointer<ComponentInstance> getComponentInstance() const;
    // The parameters in scope with the values that the documents give them, before any is
    // written; null before the instance is parsed, and where these are the values written.
    QSharedPointer<ParameterFinder> getDocumentFinder() const;

private:
    // The value of the expression as Verilog writes it; 0, reported with the kind of value and its
    // owner ("bound", "port p"), when the expression is no valid one, does not evaluate or its
    // value has no written form. An empty expression gives 0 unsaid.
    QString evaluatedForWriting(const QSharedPointer<ExpressionParser>& parser, const QString& expression,
                                const QString& kind, const QString& owner, bool* replaced = nullptr) const;
    // The same of an evaluation already made; replaced, when given, is set when 0 is used.
    QString writtenResult(const ExpressionParser& parser, const ExpressionEvaluator::Result& result,
                          const QString& expression, const QString& kind, const QString& owner,
                          bool* replaced = nullptr) const;
    // Validity and value, in one evaluation where the parser can.
    static ExpressionEvaluator::Result evaluated(const ExpressionParser& parser, const QString& expression);
    // The port abstraction's default as the port's tie-off; empty, reported, when it has no written
    // form.
    QString writtenDefault(const PortAbstraction& portAbstraction, const MetaInterface& metaInterface,
                           const ExpressionParser& parser) const;
    // The expression with parameter names for the ids of the scope, for messages.
    QString named(const QString& expression) const;
    // Names the ids of the scope, or of the instance's own parameters outside one.
    ExpressionFormatter namingFormatter() const;
    // Booleans and texts become literals, before any value is evaluated; the others are evaluated.
    QSet<QSharedPointer<Parameter>> writeLiterals(const ExpressionParser& parser) const;

    LibraryInterface* library;
    QSharedPointer<QMap<QString, QSharedPointer<MetaInterface>>> interfaces;
    QSharedPointer<ComponentInstance> componentInstance;
    // The parameters in scope while the instance is parsed.
    QSharedPointer<ParameterFinder> scopeFinder;
    // The instance's parameters as configured, before they are evaluated for writing.
    QSharedPointer<QList<QSharedPointer<Parameter>>> documentValues;
    QSharedPointer<ParameterFinder> documentFinder;
    // Whether a value of the instance's parameters was written as 0.
    bool valuesReplaced = false;
};
