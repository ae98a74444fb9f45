#pragma once

#include "MetaPort.h"
#include "MetaRemapState.h"

#include <expressions/ExpressionEvaluator.h>

#include <QList>
#include <QMap>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <optional>

class Component;
class ComponentInstantiation;
class ExpressionFormatter;
class ExpressionParser;
class IPXactSystemVerilogParser;
class MessagePasser;
class Parameter;
class ParameterFinder;
class RemapPort;
class View;

// The generation model of one component: module name, private parameter copies, ports with
// their bounds and remap states, in the form in which the writers print them. The destructor is
// not virtual: every object is owned through a shared pointer made for its own class.
class MetaComponent
{
public:
    // The view may be null.
    MetaComponent(MessagePasser* messages, QSharedPointer<Component> component,
                  QSharedPointer<View> activeView);

    // Formats the whole model for a component generated alone: parameter ids of the component
    // and of the active view's instantiation become names.
    void formatComponent();

    virtual void collectParameters();
    // Orders the parameters and shows their values with parameter names in place of ids.
    virtual void formatParameters(QSharedPointer<ExpressionFormatter> formatter);
    virtual void formatPorts(QSharedPointer<ExpressionFormatter> formatter);

    void formatRemapStates(QSharedPointer<ExpressionFormatter> formatter);

    // Puts each parameter in front of those whose values refer to it.
    static void sortParameters(QSharedPointer<QList<QSharedPointer<Parameter>>> parameters);

    QSharedPointer<Component> getComponent() const;
    QSharedPointer<View> getActiveView() const;
    QSharedPointer<QList<QSharedPointer<Parameter>>> getParameters() const;
    QSharedPointer<QMap<QString, QSharedPointer<MetaPort>>> getPorts() const;
    QString getModuleName() const;
    void setModuleName(const QString& name);
    // The module name by the rule of the constructor, from the instantiation of another view
    // than the active one; a null view gives the VLNV name.
    void nameModuleAfter(const QSharedPointer<View>& view);
    QSharedPointer<QList<QSharedPointer<MetaRemapState>>> getRemapStates() const;
    // Null without a view or when the view names no instantiation of the component.
    QSharedPointer<ComponentInstantiation> getComponentInstantiation() const;
    // The module name that Verilog refuses and that the legal module name replaced; empty when
    // there was none.
    QString getRefusedModuleName() const;
    // Why no tool would take the module or an instance of it: a port wider than tools take.
    QStringList getRefusals() const;

protected:
    // A value that refers to itself, directly or through other parameters, is replaced by 0 and
    // reported, as no tool takes it; the formatter names the parameters of the value reported.
    void breakSelfReferences(const ExpressionFormatter& formatter);
    // Evaluated bounds beyond the indices of 32 bits that tools take, in which they would also
    // evaluate the port's expressions, are written as numbers lowered to end at 0, which is
    // reported; a port wider than such indices reach, or whose bounds all lie above the signed
    // 64-bit integers, is refused. Other bounds stay as they are.
    void fitIndices(MetaPort& port, const QString& leftValue, const QString& rightValue);
    // True, with the refusal reported, when a bound of the port has no value, so that no width
    // can be written: it lies beyond the 64-bit integers, or an operation of it has none (a
    // division by zero). The bounds are evaluated over the parameters' values as the documents
    // give them.
    bool refuseBoundsWithoutValue(const MetaPort& port, const ExpressionEvaluator::Result& left,
                                  const ExpressionEvaluator::Result& right, const ExpressionFormatter& formatter);
    void sendError(const QString& message) const;

    MessagePasser* messages;
    QStringList refusals;
    QSharedPointer<View> activeView;
    QSharedPointer<Component> component;
    QSharedPointer<QList<QSharedPointer<Parameter>>> parameters;
    QSharedPointer<QMap<QString, QSharedPointer<MetaPort>>> ports;
    QString moduleName;
    QSharedPointer<ComponentInstantiation> componentInstantiation;
    QSharedPointer<QList<QSharedPointer<MetaRemapState>>> remapStates;

private:
    void useLegalModuleName();
    // One declaration per name: a later parameter of a name, the module parameter that the HDL
    // declares, gives the first its value, with references to the first written in place.
    void mergeParametersOfOneName();
    // The expression with parameter names for ids; a parameter that the module does not declare,
    // a bus interface's say, is written as its value.
    QString formatted(const QSharedPointer<ExpressionFormatter>& formatter, const QString& expression) const;
    // The same in the form in which Verilog writes it; nothing when it is no valid expression. The
    // flag, when given, tells whether it has a value; a valid one may have none (1/0).
    std::optional<QString> written(const QSharedPointer<ExpressionFormatter>& formatter, const QString& expression,
                                   bool* hasValue = nullptr) const;
    // What stands for a value that is no valid expression or, valid, has no value (a division by
    // zero), which tools refuse or take for another; it is reported with the fault: the text as a
    // string in a string parameter, else 0.
    QString replacementValue(const ExpressionFormatter& formatter, const Parameter& parameter,
                             const QString& fault) const;
    // The fault of a value that has the written form, or of one that has none.
    static QString faultOf(const std::optional<QString>& written);
    // The bound as written, or 0, reported, when it is no valid expression or, unless its value
    // was judged before, does not evaluate; the owner is "port p".
    QString formattedBound(const QSharedPointer<ExpressionFormatter>& formatter, const QString& bound,
                           const QString& owner, bool checkValue = true) const;
    QString formattedRemapValue(const QSharedPointer<ExpressionFormatter>& formatter, const RemapPort& remapPort,
                                const QString& stateName) const;
    QString withUndeclaredValues(const QString& expression, int depth) const;
    QString undeclaredValue(const QString& id, int depth) const;
    QString withNamesWritten(const QString& expression) const;
    // The parameters whose values became a boolean or string literal.
    QSet<QSharedPointer<Parameter>> writeLiterals();

    QSharedPointer<ParameterFinder> formatFinder;
    // Tells the valid expressions, over the parameters' values before they are named.
    QSharedPointer<IPXactSystemVerilogParser> checkParser;
    QStringList declaredIds;
    QString refusedModuleName;
};
