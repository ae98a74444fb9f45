#pragma once

// Parameters in a plain list, with a finder, a parser and a formatter over them, for the tests
// of the expression editing widgets.

#include <docmodel/common/Parameter.h>
#include <expressions/ExpressionFormatter.h>
#include <expressions/IPXactSystemVerilogParser.h>
#include <expressions/ListParameterFinder.h>

#include <QList>
#include <QSignalSpy>
#include <QSharedPointer>

struct EditorFixture
{
    using ParameterList = QList<QSharedPointer<Parameter>>;

    QSharedPointer<ParameterList> parameters{new ParameterList()};
    QSharedPointer<ListParameterFinder> finder{new ListParameterFinder()};
    QSharedPointer<IPXactSystemVerilogParser> parser{new IPXactSystemVerilogParser(finder)};
    QSharedPointer<ExpressionFormatter> formatter{new ExpressionFormatter(finder)};

    EditorFixture() { finder->setParameterList(parameters); }

    QSharedPointer<Parameter> add(const QString& id, const QString& name, const QString& value = QStringLiteral("1"))
    {
        QSharedPointer<Parameter> parameter(new Parameter());
        parameter->setValueId(id);
        parameter->setName(name);
        parameter->setValue(value);
        parameters->append(parameter);
        return parameter;
    }
};

// The first argument of every signal a spy caught: the ids of reference signals.
inline QStringList spiedIds(const QSignalSpy& spy)
{
    QStringList ids;
    for (const QList<QVariant>& arguments : spy)
    {
        ids.append(arguments.first().toString());
    }
    return ids;
}
