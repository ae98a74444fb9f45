// Reads, writes, copies and validates whole component documents, small and large, and compares
// reading with a plain parse of the same text. Validation of 10,000 and 20,000 ports shows how
// the name check grows.
//   bench_component [rounds]

#include "LargeComponent.h"

#include <docmodel/common/XmlParser.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/ComponentReader.h>
#include <docmodel/component/ComponentValidator.h>
#include <docmodel/component/ComponentWriter.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/Wire.h>
#include <docmodel/common/ExpressionParser.h>

#include <QCoreApplication>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QTextStream>
#include <QXmlStreamWriter>

namespace
{
// Decimal numbers only, which is all the generated documents hold.
class DecimalParser : public ExpressionParser
{
public:
    QString parseExpression(const QString& expression) const override { return expression; }
    bool isValidExpression(const QString& expression) const override
    {
        bool ok = false;
        expression.toDouble(&ok);
        return ok;
    }
    bool isPlainValue(const QString&) const override { return true; }
    bool isArrayExpression(const QString&) const override { return false; }
    int baseForExpression(const QString&) const override { return 10; }
};

// Turns a total time into a rate: 50 rounds in 2,000,000,000 ns give 25 a second. A time of zero
// gives 0 instead of a division by zero.
double perSecond(int rounds, qint64 nanoseconds)
{
    return nanoseconds > 0 ? rounds * 1e9 / double(nanoseconds) : 0.0;
}

// Does the same parse as the plain loop in measureDocument() and then builds the component, so the
// difference between the two times is the reader's share.
QSharedPointer<Component> read(const QByteArray& text)
{
    QDomDocument parsed;
    XmlParser::parse(text, parsed);
    return ComponentReader().createComponentFrom(parsed);
}

// The phases build on each other: the component from the last read is the one that is written,
// cloned and counted. The rounds must therefore be at least 1, or that pointer would still be null
// when the later steps use it.
void measureDocument(QTextStream& out, const char* label, const QByteArray& text, int rounds)
{
    QElapsedTimer timer;

    timer.start();
    for (int i = 0; i < rounds; ++i)
    {
        QDomDocument parsed;
        XmlParser::parse(text, parsed);
    }
    const qint64 parseTime = timer.nsecsElapsed();

    timer.restart();
    QSharedPointer<Component> component;
    for (int i = 0; i < rounds; ++i)
        component = read(text);
    const qint64 readTime = timer.nsecsElapsed();

    timer.restart();
    QByteArray written;
    for (int i = 0; i < rounds; ++i)
    {
        // Clearing gives each round an empty array to write, so nothing of the previous document
        // remains in it.
        written.clear();
        QXmlStreamWriter writer(&written);
        writer.setAutoFormatting(true);
        ComponentWriter().writeComponent(writer, component);
    }
    const qint64 writeTime = timer.nsecsElapsed();

    timer.restart();
    for (int i = 0; i < rounds; ++i)
        component->clone();
    const qint64 cloneTime = timer.nsecsElapsed();

    // The ratio divides by at least 1 ns, so a parse too short for the clock cannot cause a
    // division by zero. A ratio of 3 would mean that building the component takes twice as long as
    // the parse itself.
    out << label << ": " << text.size() / 1024 << " KiB, " << component->getPorts()->size() << " ports\n"
        << "  plain parse      " << perSecond(rounds, parseTime) << " documents/s\n"
        << "  parse and read   " << perSecond(rounds, readTime) << " components/s ("
        << double(readTime) / double(qMax<qint64>(parseTime, 1)) << " x the plain parse)\n"
        << "  write            " << perSecond(rounds, writeTime) << " components/s\n"
        << "  clone            " << cloneTime / 1000.0 / rounds << " us each\n";
}

// All port names differ, so a search for repeats cannot stop early at a match. From 10,000 to
// 20,000 ports, a check by hash would take about twice as long and a check of each pair about four
// times.
void measureValidation(QTextStream& out, int portCount)
{
    QSharedPointer<Component> component(new Component(VLNV(VLNV::COMPONENT, "v", "l", "c", "1")));
    for (int i = 0; i < portCount; ++i)
    {
        QSharedPointer<Port> port(new Port(QStringLiteral("p%1").arg(i)));
        // The wire has to be in place before the next line, which reaches it through the port to
        // set the direction.
        port->setWire(QSharedPointer<Wire>(new Wire()));
        port->getWire()->setDirection(DirectionTypes::IN);
        component->getPorts()->append(port);
    }

    ComponentValidator validator(QSharedPointer<ExpressionParser>(new DecimalParser()), nullptr);
    QElapsedTimer timer;
    timer.start();
    const bool valid = validator.validate(component);
    const qint64 validateTime = timer.nsecsElapsed();

    timer.restart();
    // findErrorsIn() is timed apart from validate(), on the same component, and the number of
    // messages it leaves here is printed beside the verdict.
    QVector<QString> errors;
    validator.findErrorsIn(errors, component);
    const qint64 findTime = timer.nsecsElapsed();

    out << "  " << portCount << " ports: validate " << validateTime / 1e6 << " ms (" << (valid ? "valid" : "invalid")
        << "), findErrorsIn " << findTime / 1e6 << " ms, " << errors.size() << " messages\n";
}
}

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const int rounds = argc > 1 ? QByteArray(argv[1]).toInt() : 20;
    QTextStream out(stdout);

    // The small document runs 50 times as often: the default of 20 gives 1,000 rounds here and 20
    // for the large one. Each rate is divided by its own rounds, so the figures can still be
    // compared.
    measureDocument(out, "small component", LargeComponent::document(2), rounds * 50);
    measureDocument(out, "large component", LargeComponent::document(500), rounds);

    out << "validation of unique ports\n";
    measureValidation(out, 10000);
    measureValidation(out, 20000);
    return 0;
}
