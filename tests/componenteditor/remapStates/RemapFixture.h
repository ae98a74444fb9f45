/*
 * Builds the component, parameter and expression services that the remap state tests share, and
 * converts remap ports to and from a compact text. The constructor fills the component first and
 * then makes the finder, which the parser, formatter and counter all use, so an id means the same
 * parameter to each of them. remapPorts() turns text into the list a test starts from, and text()
 * turns a list back into one string to compare.
 */
#pragma once

#include <componenteditor/referenceCounter/ParameterReferenceCounter.h>
#include <docmodel/common/Parameter.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/RemapPort.h>
#include <docmodel/component/RemapState.h>
#include <expressions/ExpressionFormatter.h>
#include <expressions/IPXactSystemVerilogParser.h>
#include <expressions/ParameterCache.h>

#include <QStringList>

// A component with ports of the shapes that remap conditions meet, one parameter, and the
// expression services over it.
struct RemapFixture
{
    QSharedPointer<Component> component{new Component(VLNV(VLNV::COMPONENT, QStringLiteral("acme.example"),
        QStringLiteral("ip"), QStringLiteral("remapper"), QStringLiteral("1.0")))};
    QSharedPointer<Parameter> width{new Parameter()};
    QSharedPointer<ParameterFinder> finder;
    QSharedPointer<ExpressionParser> parser;
    QSharedPointer<ExpressionFormatter> formatter;
    QSharedPointer<ParameterReferenceCounter> counter;

    RemapFixture()
    {
        // data counts down and rev up over the same indexes 0 to 7. hex spans 'h10 = 16 to 'h17 =
        // 23, which is eight bits too, but only if the bounds are evaluated. upper starts at 4, so
        // a bit's place and its index differ, and en has no bounds at all.
        addPort(QStringLiteral("data"), QStringLiteral("7"), QStringLiteral("0"));
        addPort(QStringLiteral("rev"), QStringLiteral("0"), QStringLiteral("7"));
        addPort(QStringLiteral("hex"), QStringLiteral("'h17"), QStringLiteral("'h10"));
        addPort(QStringLiteral("ctl"), QStringLiteral("3"), QStringLiteral("0"));
        addPort(QStringLiteral("upper"), QStringLiteral("7"), QStringLiteral("4"));
        addPort(QStringLiteral("en"), QString(), QString());
        width->setName(QStringLiteral("W"));
        // Expressions store this id, and the name W takes its place where they are shown.
        width->setValueId(QStringLiteral("uuid_w"));
        width->setValue(QStringLiteral("4"));
        component->getParameters()->append(width);
        finder.reset(new ParameterCache(component));
        parser.reset(new IPXactSystemVerilogParser(finder));
        formatter.reset(new ExpressionFormatter(finder));
        counter.reset(new ParameterReferenceCounter(finder));
    }

    void useWidth(int times)
    {
        for (int i = 0; i < times; ++i)
        {
            width->increaseUsageCount();
        }
    }

    void addPort(const QString& name, const QString& left, const QString& right)
    {
        auto port = QSharedPointer<Port>::create(name);
        port->setLeftBound(left);
        port->setRightBound(right);
        component->getPorts()->append(port);
    }

    // "name@index=value" entries joined by ";", the index left out for a whole port.
    static QSharedPointer<QList<QSharedPointer<RemapPort>>> remapPorts(const QString& text)
    {
        auto ports = QSharedPointer<QList<QSharedPointer<RemapPort>>>::create();
        for (const QString& entry : text.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        {
            // data@3=0 splits into target data@3 and value 0, and the target into name data and
            // index 3.
            const QString target = entry.section(QLatin1Char('='), 0, 0);
            auto port = QSharedPointer<RemapPort>::create(target.section(QLatin1Char('@'), 0, 0));
            port->setPortIndex(target.contains(QLatin1Char('@')) ? target.section(QLatin1Char('@'), 1) : QString());
            // Takes all after the first =, so a value may hold further = signs, but not a ;.
            port->setValue(entry.section(QLatin1Char('='), 1));
            ports->append(port);
        }
        return ports;
    }

    // The entries sorted, so that a regrouped list compares equal.
    static QString text(const QList<QSharedPointer<RemapPort>>& ports)
    {
        QStringList entries;
        for (const QSharedPointer<RemapPort>& port : ports)
        {
            const QString index = port->getPortIndex();
            entries.append(port->getPortNameRef() + (index.isEmpty() ? QString() : QLatin1Char('@') + index) +
                QLatin1Char('=') + port->getValue());
        }
        // Plain text order: = comes before @ and - before digits, so expected strings read
        // data=3;data@1=1 or data@-1=1;data@3=1.
        entries.sort();
        return entries.join(QLatin1Char(';'));
    }
};
