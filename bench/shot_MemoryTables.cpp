// The picture of the address blocks and registers tables for CI: a small memory map with a block
// without a name, a block of an invalid range, a block that is not present and registers of one
// name, shown as a memory map's page and an address block's page show them. Ends with 1 when
// the picture lacks the mandatory cells' colour, the red of the invalid cells or the grey of the
// absent block.
//   shot_MemoryTables <picture.png>

#include "ShotCells.h"

#include <componenteditor/memoryMaps/AddressBlockEditor.h>
#include <componenteditor/memoryMaps/AddressBlockModel.h>
#include <componenteditor/memoryMaps/MemoryMapEditor.h>
#include <componenteditor/memoryMaps/MemoryMapModel.h>

#include <common/EditableTableView.h>
#include <docmodel/common/Choice.h>
#include <docmodel/common/ParameterValidator2014.h>
#include <docmodel/component/AddressBlock.h>
#include <docmodel/component/AddressBlockValidator.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/EnumeratedValueValidator.h>
#include <docmodel/component/FieldValidator.h>
#include <docmodel/component/MemoryMap.h>
#include <docmodel/component/Register.h>
#include <docmodel/component/RegisterValidator.h>
#include <expressions/ExpressionFormatter.h>
#include <expressions/IPXactSystemVerilogParser.h>
#include <expressions/ParameterCache.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QTextStream>
#include <QThread>
#include <QVBoxLayout>

#include <functional>

namespace
{
// The usage defaults to USAGE_COUNT, the value that stands for no usage given, as the unnamed
// block and "scratch" leave it. A null name is allowed too: main passes one to get the empty name
// cell whose colour it counts. The width is 32 for each block, so the tables differ only in what
// main varies.
QSharedPointer<AddressBlock> block(const QString& name, const QString& base, const QString& range,
    General::Usage usage = General::USAGE_COUNT)
{
    QSharedPointer<AddressBlock> made(new AddressBlock(name, base));
    made->setRange(range);
    made->setWidth(QStringLiteral("32"));
    made->setUsage(usage);
    return made;
}

// Size is fixed at 32 bits. main places its registers four addresses apart ('h0, 'h4, 'h8, 'hc),
// so with 8-bit address units they touch but do not overlap, and a red cell cannot come from an
// overlap.
QSharedPointer<Register> reg(const QString& name, const QString& offset, const QString& description = QString())
{
    QSharedPointer<Register> made(new Register(name, offset, QStringLiteral("32")));
    made->setDescription(description);
    return made;
}

// The id is what expressions refer to, not the name: main writes "uuid_base" as a base address and
// "uuid_debug" as a presence condition. An id that differs from those texts would leave the
// expressions without a parameter.
void addParameter(QSharedPointer<Component> component, const QString& id, const QString& name, const QString& value)
{
    QSharedPointer<Parameter> parameter(new Parameter());
    parameter->setValueId(id);
    parameter->setName(name);
    parameter->setValue(value);
    component->getParameters()->append(parameter);
}

// Lets the window system show and paint the window.
void settle(int milliseconds)
{
    // Polls instead of calling exec(), so control comes back to main: each round handles the
    // pending events, then sleeps 10 ms to spare the processor. The wait is at least the given
    // time, and longer when an event handler is slow.
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
    {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
}

bool isLemonChiffon(const QColor& colour)
{
    // An exact match: a pixel blended with text or a border does not count, so only plain
    // background is found.
    return colour == QColor("LemonChiffon");
}
}

int main(int argc, char* argv[])
{
    // QApplication comes before any widget and takes the options it knows out of argc and argv.
    // That is why the arguments are counted only after this line.
    QApplication application(argc, argv);
    QTextStream err(stderr);
    if (argc < 2)
    {
        err << "usage: shot_MemoryTables <picture.png>\n";
        // 2 marks a wrong call, while 1 is kept for a picture that fails.
        return 2;
    }
    const QString picture = QString::fromLocal8Bit(argv[1]);

    QSharedPointer<Component> component(new Component(VLNV(VLNV::COMPONENT, "corvena.org", "ip", "timer", "1.0")));
    // DMA_BASE places "dma_window" at 'h1000, which is 4096. DEBUG is 0, so whatever uses it as
    // its presence condition is absent.
    addParameter(component, "uuid_base", "DMA_BASE", "'h1000");
    addParameter(component, "uuid_debug", "DEBUG", "0");
    // The helpers are built from the inside out: the parser and the formatter need the finder, the
    // validators need the parser, and the block validator takes the register validator, which
    // takes the field validator.
    QSharedPointer<ParameterCache> finder(new ParameterCache(component));
    QSharedPointer<ExpressionParser> parser(new IPXactSystemVerilogParser(finder));
    QSharedPointer<ExpressionFormatter> formatter(new ExpressionFormatter(finder));
    QSharedPointer<QList<QSharedPointer<Choice>>> choices(new QList<QSharedPointer<Choice>>());
    QSharedPointer<ParameterValidator2014> parameterValidator(new ParameterValidator2014(parser, choices));
    QSharedPointer<FieldValidator> fieldValidator(new FieldValidator(parser,
        QSharedPointer<EnumeratedValueValidator>(new EnumeratedValueValidator(parser)), parameterValidator));
    QSharedPointer<RegisterValidator> registerValidator(
        new RegisterValidator(parser, fieldValidator, parameterValidator));
    QSharedPointer<AddressBlockValidator> blockValidator(
        new AddressBlockValidator(parser, registerValidator, parameterValidator));

    QSharedPointer<MemoryMap> map(new MemoryMap(QStringLiteral("registers")));
    QSharedPointer<AddressBlock> control = block("ctrl_regs", "'h0", "'h100", General::REGISTER);
    control->setDescription(QStringLiteral("Control and status\nof the timer"));
    QSharedPointer<AddressBlock> debug = block("debug_regs", "'h3000", "'h40", General::REGISTER);
    debug->setIsPresent(QStringLiteral("uuid_debug"));
    // The bases rise in the order of the list: 0, 'h100, 'h1000 (from DMA_BASE), 'h2000, 'h3000.
    // Sorting by base therefore keeps this order, and the row numbers used further down are the
    // positions here. A block added in between shifts them.
    map->getMemoryBlocks()->append({control, block(QString(), "'h100", "'h100"),
        block("dma_window", "uuid_base", "'h1000", General::MEMORY), block("scratch", "'h2000", "0"), debug});
    // Both "status" registers have offsets of their own, so the repeated name is their only
    // conflict. They land in rows 1 and 2.
    control->getRegisterData()->append({reg("ctrl", "'h0", "Enables the counter"), reg("status", "'h4"),
        reg("status", "'h8"), reg("load", "'hc", "Reload value\nwritten at overflow")});
    // last() is "load" only because it was appended last; a register added behind it would become
    // the absent one instead.
    control->getRegisterData()->last()->setIsPresent(QStringLiteral("uuid_debug"));

    // Declared after the model objects, so it is destroyed before them. Through its layout it
    // becomes the parent of both editors and deletes them.
    QWidget window;
    window.setWindowTitle(QStringLiteral("Memory tables"));
    auto* layout = new QVBoxLayout(&window);
    auto* blocks = new MemoryMapEditor(component, nullptr, map, finder, formatter, parser, blockValidator, "8");
    auto* registers = new AddressBlockEditor(control, component, nullptr, finder, formatter, registerValidator);
    layout->addWidget(blocks);
    layout->addWidget(registers);
    window.resize(1300, 700);
    window.show();
    settle(1000);

    // Grabbed from the window, so pixel positions are relative to it; the counts below pass the
    // same window for that reason. Saving comes before the checks, so a failed run still leaves a
    // picture to look at.
    const QImage image = window.grab().toImage();
    if (!image.save(picture, "PNG"))
    {
        err << "The picture could not be written.\n";
        return 1;
    }

    // Rows as the tables sort them: blocks by base address, registers by offset.
    EditableTableView* blockView = blocks->findChild<EditableTableView*>();
    // The search starts at each editor and not at the window, as a search from the window could
    // return the same table twice.
    EditableTableView* registerView = registers->findChild<EditableTableView*>();
    const int mandatory = countInCell(image, &window, blockView, 1, MemoryMapModel::NAME, isLemonChiffon);
    const int invalidRange = countInCell(image, &window, blockView, 3, MemoryMapModel::RANGE, isRedText);
    const int duplicateName = countInCell(image, &window, registerView, 1, AddressBlockModel::NAME, isRedText);
    const int absent = countInCell(image, &window, blockView, 4, MemoryMapModel::NAME, isGreyText);
    // The counter-test: "ctrl_regs" in row 0 is valid, so any red there means that red does not
    // single out the invalid cells.
    const int validName = countInCell(image, &window, blockView, 0, MemoryMapModel::NAME, isRedText);

    QTextStream(stdout) << "Memory tables " << image.width() << " x " << image.height() << ": " << picture << ", "
                        << mandatory << " pixels of LemonChiffon in the empty name, " << invalidRange
                        << " of red in the invalid range, " << duplicateName << " of red in a repeated register name, "
                        << absent << " of grey in the absent block's name\n";
    // The limits follow the size of what is coloured: a filled background gives at least 100
    // pixels, a name at least 10, and the single digit "0" of the range only 3.
    if (mandatory < 100 || invalidRange < 3 || duplicateName < 10 || absent < 10 || validName > 0)
    {
        err << "The picture lacks the colours of mandatory, invalid or absent cells.\n";
        return 1;
    }
    return 0;
}
