// Reads, writes and validates a large memory map and compares the times with a plain DOM parse
// of the same text: 1,000 address blocks, one of them holding 2,000 registers of 8 fields each.

#include <docmodel/common/ExpressionParser.h>
#include <docmodel/common/ParameterValidator2014.h>
#include <docmodel/common/XmlParser.h>
#include <docmodel/component/AddressBlockValidator.h>
#include <docmodel/component/EnumeratedValueValidator.h>
#include <docmodel/component/FieldValidator.h>
#include <docmodel/component/MemoryMapReader.h>
#include <docmodel/component/MemoryMapValidator.h>
#include <docmodel/component/MemoryMapWriter.h>
#include <docmodel/component/RegisterValidator.h>

#include <QCoreApplication>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QTextStream>
#include <QXmlStreamWriter>

#include <functional>

namespace
{
// These counts set the size of the input, and the header line that main prints streams the same
// constants, so the report stays right when they change. With them the map holds 2000 * 8 = 16,000
// fields, all under block 0.
const int BLOCKS = 1000;
const int REGISTERS = 2000;
// Eight fields of 4 bits fill a 32-bit register exactly. A larger count would place fields past
// the size that writeRegister writes, and the validators would then be timed on a different kind
// of map.
const int FIELDS = 8;

// Every value of the generated map is a decimal literal, so it is its own value.
class DecimalParser : public ExpressionParser
{
public:
    // A literal is returned unchanged, which keeps the cost of real expression evaluation out of
    // the validation times.
    QString parseExpression(const QString& expression) const override
    {
        // Empty input gives "x", which no decimal conversion accepts, so a missing value cannot be
        // mistaken for a number such as 0.
        return expression.isEmpty() ? QStringLiteral("x") : expression;
    }
    bool isValidExpression(const QString& expression) const override { return !expression.isEmpty(); }
    bool isPlainValue(const QString&) const override { return true; }
    bool isArrayExpression(const QString&) const override { return false; }
    int baseForExpression(const QString&) const override { return 10; }
};

// Expects the writer to stand inside an open address block and leaves it there, since each start
// element is closed again before the return. The order of the elements matters: main compares the
// written text with this one byte for byte.
void writeRegister(QXmlStreamWriter& writer, int index)
{
    writer.writeStartElement("ipxact:register");
    writer.writeTextElement("ipxact:name", QString("r%1").arg(index));
    // A 32-bit register takes four 8-bit address units, so register 3 sits at 12. The last one,
    // 1999, starts at 7996 and ends at 7999, just inside the block range of 8000.
    writer.writeTextElement("ipxact:addressOffset", QString::number(index * 4));
    writer.writeTextElement("ipxact:size", "32");
    for (int field = 0; field < FIELDS; ++field)
    {
        writer.writeStartElement("ipxact:field");
        writer.writeTextElement("ipxact:name", QString("f%1").arg(field));
        // Offsets step by the bit width written below, so fields touch without overlapping: field
        // 0 covers bits 0 to 3 and field 7 covers bits 28 to 31.
        writer.writeTextElement("ipxact:bitOffset", QString::number(field * 4));
        writer.writeStartElement("ipxact:resets");
        writer.writeStartElement("ipxact:reset");
        writer.writeTextElement("ipxact:value", "0");
        writer.writeEndElement();
        writer.writeEndElement();
        writer.writeTextElement("ipxact:bitWidth", "4");
        writer.writeTextElement("ipxact:access", "read-write");
        writer.writeEndElement();
    }
    writer.writeEndElement();
}

// The result serves twice, as the input of the parse and as the reference for the comparison at
// the end of main, so its layout is as important as its content.
QByteArray generateMap()
{
    QByteArray text;
    QXmlStreamWriter writer(&text);
    // Has to agree with the setting used in main's write step, because indentation and line breaks
    // count in the comparison.
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement("ipxact:memoryMap");
    writer.writeTextElement("ipxact:name", "large");
    // Held as qint64 so that the base addresses below are multiplied in 64 bits. The range is 2000
    // * 4 = 8000 and the last block starts at 999 * 8000 = 7,992,000.
    const qint64 registerBlockRange = REGISTERS * 4;
    for (int block = 0; block < BLOCKS; ++block)
    {
        writer.writeStartElement("ipxact:addressBlock");
        writer.writeTextElement("ipxact:name", QString("b%1").arg(block));
        // Each block starts where the one before it ends: block 0 covers 0 to 7999 and block 1
        // starts at 8000, so no two blocks overlap.
        writer.writeTextElement("ipxact:baseAddress", QString::number(block * registerBlockRange));
        writer.writeTextElement("ipxact:range", QString::number(registerBlockRange));
        writer.writeTextElement("ipxact:width", "32");
        if (block == 0)
        {
            for (int index = 0; index < REGISTERS; ++index)
                writeRegister(writer, index);
        }
        writer.writeEndElement();
    }
    writer.writeTextElement("ipxact:addressUnitBits", "8");
    writer.writeEndElement();
    writer.writeEndDocument();
    return text;
}

// The best of a few runs, in milliseconds.
double bestOf(int runs, const std::function<void()>& work)
{
    // A negative value marks that no run has finished yet, as an elapsed time is never below zero.
    // With runs at 0 the caller would get this -1 back.
    double best = -1;
    for (int run = 0; run < runs; ++run)
    {
        QElapsedTimer timer;
        timer.start();
        // Whatever the callback does counts, including the destruction of its local objects.
        work();
        const double elapsed = timer.nsecsElapsed() / 1e6;
        if (best < 0 || elapsed < best)
            best = elapsed;
    }
    return best;
}
}

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    const int runs = 5;

    const QByteArray text = generateMap();
    out << "memory map: " << BLOCKS << " address blocks, " << REGISTERS << " registers of " << FIELDS
        << " fields in the first, " << text.size() / 1024 << " KiB\n";

    const double parse = bestOf(runs, [&]()
    {
        // Local to the callback, so each run fills a new document, and freeing it is part of the
        // measured time.
        QDomDocument document;
        XmlParser::parse(text, document);
    });

    // Parsed once more outside the timer, so that the read figure covers the walk over the DOM and
    // not the parse.
    QDomDocument document;
    XmlParser::parse(text, document);
    QSharedPointer<MemoryMap> map;
    // Each run replaces the map of the run before. The last one stays alive for the write and
    // validation steps, so this step has to come first.
    const double read = bestOf(runs, [&]() { map = MemoryMapReader().createMemoryMapFrom(document.documentElement()); });

    QByteArray written;
    const double write = bestOf(runs, [&]()
    {
        // Emptied in each run, so that what remains afterwards is the text of a single run, ready
        // for the comparison.
        written.clear();
        QXmlStreamWriter writer(&written);
        writer.setAutoFormatting(true);
        writer.writeStartDocument();
        MemoryMapWriter().writeMemoryMap(writer, map);
        writer.writeEndDocument();
    });

    // The validators are built from the inside out, since each constructor takes the ones it
    // relies on: fields go into registers, registers into blocks and blocks into the map
    // validator. All of them share this one parser.
    QSharedPointer<ExpressionParser> parser(new DecimalParser());
    QSharedPointer<ParameterValidator2014> parameters(
        new ParameterValidator2014(parser, QSharedPointer<QList<QSharedPointer<Choice>>>()));
    QSharedPointer<FieldValidator> fields(new FieldValidator(
        parser, QSharedPointer<EnumeratedValueValidator>(new EnumeratedValueValidator(parser)), parameters));
    QSharedPointer<RegisterValidator> registers(new RegisterValidator(parser, fields, parameters));
    QSharedPointer<AddressBlockValidator> blocks(new AddressBlockValidator(parser, registers, parameters));
    MemoryMapValidator validator(parser, blocks, QSharedPointer<QList<QSharedPointer<RemapState>>>());

    int messages = 0;
    const double findErrors = bestOf(runs, [&]()
    {
        // A new list per run makes the message count that of one pass, not the sum of five.
        QVector<QString> errors;
        validator.findErrorsIn(errors, map, "component bench");
        messages = errors.size();
    });
    bool valid = false;
    const double validate = bestOf(runs, [&]() { valid = validator.validate(map); });

    out << QString("plain DOM parse   %1 ms\n").arg(parse, 8, 'f', 1);
    // The ratio sets each step against the plain parse: 30 ms beside a parse of 20 ms prints 1.50
    // x.
    out << QString("read (from DOM)   %1 ms  (%2 x parse)\n").arg(read, 8, 'f', 1).arg(read / parse, 0, 'f', 2);
    out << QString("write             %1 ms  (%2 x parse)\n").arg(write, 8, 'f', 1).arg(write / parse, 0, 'f', 2);
    out << QString("findErrorsIn      %1 ms  (%2 x parse), %3 messages\n")
               .arg(findErrors, 8, 'f', 1).arg(findErrors / parse, 0, 'f', 2).arg(messages);
    out << QString("validate          %1 ms  (%2 x parse), %3\n")
               .arg(validate, 8, 'f', 1).arg(validate / parse, 0, 'f', 2).arg(valid ? "valid" : "invalid");
    // A difference in element order, indentation or a single value prints "no". The exit status
    // stays 0 either way, so the answer has to be read from the output.
    out << "written text equals the input: " << (written == text ? "yes" : "no") << "\n";
    return 0;
}
