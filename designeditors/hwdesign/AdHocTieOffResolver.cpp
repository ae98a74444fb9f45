/*
 * Works out what a port's tie-off label shows from the text stored for it. applyTieOff() points
 * the shared finder at the port's component, resolves the text to a value, formats it in the base
 * of the original text and hands it to the port. The component set stays in force for later calls
 * of parseExpression().
 */
#include "AdHocTieOffResolver.h"

#include "AdHocItem.h"

#include <expressions/ComponentParameterFinder.h>
#include <expressions/ExpressionFormatter.h>
#include <expressions/IPXactSystemVerilogParser.h>

#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>

AdHocTieOffResolver::AdHocTieOffResolver()
    : finder_(QSharedPointer<ComponentParameterFinder>::create(QSharedPointer<const Component>())),
      parser_(QSharedPointer<IPXactSystemVerilogParser>::create(finder_)),
      expressionFormatter_(QSharedPointer<ExpressionFormatter>::create(finder_))
{
}

void AdHocTieOffResolver::setComponent(QSharedPointer<Component> component)
{
    finder_->setComponent(component);
}

QString AdHocTieOffResolver::parseExpression(const QString& text) const
{
    return text.isEmpty() ? QString() : parser_->parseExpression(text);
}

QString AdHocTieOffResolver::resolveTieOffValue(const QString& tieOff, const QString& portName,
    QSharedPointer<Component> component) const
{
    // The two keywords are caught before parsing, in any letter case.
    if (tieOff.compare(QLatin1String("default"), Qt::CaseInsensitive) == 0)
    {
        // A port the component lacks has no default: nothing to show but "n/a".
        QSharedPointer<Port> port = component ? component->getPort(portName) : QSharedPointer<Port>();
        return port ? parseExpression(port->getDefaultValue()) : QString();
    }
    if (tieOff.compare(QLatin1String("open"), Qt::CaseInsensitive) == 0)
    {
        return QString();
    }
    return parseExpression(tieOff);
}

void AdHocTieOffResolver::applyTieOff(const QString& tieOff, AdHocItem* port)
{
    // An empty text leaves an existing label as it is; it does not remove it.
    if (!port || tieOff.isEmpty())
    {
        return;
    }
    QSharedPointer<Component> component = port->getOwnerComponent();
    // Has to come before the parsing, which would otherwise look up parameters in the component
    // set earlier.
    setComponent(component);
    const QString value = resolveTieOffValue(tieOff, port->name(), component);
    bool valid = false;
    // An empty value fails here, so "open" is passed on as not valid; changeTieOffLabel() exempts
    // that word from "n/a".
    value.toLongLong(&valid, 10);
    const int base = parser_->baseForExpression(tieOff);
    QString shown = valueFormatter_.format(value, base);
    if (shown.isEmpty())
    {
        shown = tieOff;
    }
    port->changeTieOffLabel(expressionFormatter_->replaceIdsWithNames(tieOff), shown, valid);
}
