// The pictures of the memory maps summary and of one memory map's page for CI: two maps, one
// bound to a slave interface and one without a binding, with their remaps expanded, one remap of
// a state that the component lacks and one without a state. Ends with 1 when the summary lacks
// the red of the invalid remap states.
//   shot_MemoryMaps <summary.png> <page.png>

#include "ShotSettle.h"

#include <componenteditor/memoryMaps/MemoryMapsEditor.h>
#include <componenteditor/memoryMaps/SingleMemoryMapEditor.h>

#include <docmodel/common/Choice.h>
#include <docmodel/common/ParameterValidator2014.h>
#include <docmodel/component/AddressBlock.h>
#include <docmodel/component/AddressBlockValidator.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/EnumeratedValueValidator.h>
#include <docmodel/component/FieldValidator.h>
#include <docmodel/component/MemoryMap.h>
#include <docmodel/component/MemoryMapValidator.h>
#include <docmodel/component/MemoryRemap.h>
#include <docmodel/component/RegisterValidator.h>
#include <docmodel/component/RemapState.h>
#include <docmodel/component/SlaveInterface.h>
#include <expressions/ExpressionFormatter.h>
#include <expressions/IPXactSystemVerilogParser.h>
#include <expressions/ParameterCache.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTextStream>

namespace
{
// Each block has the same range of 4096 and width of 32, so blocks differ just in name and base
// address.
QSharedPointer<AddressBlock> block(const QString& name, const QString& base)
{
    QSharedPointer<AddressBlock> made(new AddressBlock(name, base));
    made->setRange(QStringLiteral("4096"));
    made->setWidth(QStringLiteral("32"));
    return made;
}

// The state is kept as a name, which allows a remap to point at a state that does not exist or,
// with an empty name, at none. Each remap gets a single block called "regs".
QSharedPointer<MemoryRemap> remap(const QString& name, const QString& state, const QString& base)
{
    QSharedPointer<MemoryRemap> made(new MemoryRemap(name, state));
    made->getMemoryBlocks()->append(block(QStringLiteral("regs"), base));
    return made;
}

// Builds a component with two valid remap states and three remaps, of which one is right and two
// are wrong. The wrong ones supply the red that main counts.
QSharedPointer<Component> sampleComponent()
{
    QSharedPointer<Component> component(new Component(VLNV(VLNV::COMPONENT, "corvena.org", "ip", "timer", "1.0")));
    QSharedPointer<Parameter> enabled(new Parameter());
    // The parameter's id, not its name, is what the presence expression of "buffer" refers to
    // further down, so the two strings have to stay equal.
    enabled->setValueId(QStringLiteral("uuid_enabled"));
    enabled->setName(QStringLiteral("ENABLED"));
    enabled->setValue(QStringLiteral("1"));
    component->getParameters()->append(enabled);
    // "normal" and "boot" are the states that the component has. "sleep" must not be added here,
    // or the remap "sleeping" would become valid.
    component->getRemapStates()->append(QSharedPointer<RemapState>(new RemapState(QStringLiteral("normal"))));
    component->getRemapStates()->append(QSharedPointer<RemapState>(new RemapState(QStringLiteral("boot"))));

    QSharedPointer<MemoryMap> registers(new MemoryMap(QStringLiteral("registers")));
    registers->setAddressUnitBits(QStringLiteral("8"));
    registers->setDescription(QStringLiteral("Control and status registers\nof the timer"));
    registers->getMemoryBlocks()->append(block(QStringLiteral("regs"), QStringLiteral("'h0")));
    // Refers to a state that exists, so this remap is the valid one to compare with. The next
    // names "sleep", which is in no list of the component.
    registers->getMemoryRemaps()->append(remap(QStringLiteral("booting"), QStringLiteral("boot"), QStringLiteral("'h100")));
    registers->getMemoryRemaps()->append(remap(QStringLiteral("sleeping"), QStringLiteral("sleep"), QStringLiteral("'h200")));

    QSharedPointer<MemoryMap> buffer(new MemoryMap(QStringLiteral("buffer")));
    buffer->setAddressUnitBits(QStringLiteral("32"));
    buffer->setIsPresent(QStringLiteral("uuid_enabled"));
    // The empty state is the second error that the summary should show. This map has no blocks of
    // its own, just the one inside the remap.
    buffer->getMemoryRemaps()->append(remap(QStringLiteral("unmapped"), QString(), QStringLiteral("'h0")));
    component->getMemoryMaps()->append({registers, buffer});

    QSharedPointer<SlaveInterface> slave(new SlaveInterface());
    // The slave interface binds the map by its name. No interface names "buffer", which is how
    // that map stays without a binding.
    slave->setMemoryMapRef(QStringLiteral("registers"));
    QSharedPointer<BusInterface> bus(new BusInterface());
    bus->setName(QStringLiteral("apb"));
    bus->setSlave(slave);
    component->getBusInterfaces()->append(bus);
    return component;
}

// Counts strongly red pixels over the whole picture. Pure red (255, 0, 0) counts, while a paler
// mix such as (255, 128, 128), as found at the smoothed edge of a letter, fails the limits for
// green and blue and does not.
int redPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
    {
        for (int x = 0; x < image.width(); ++x)
        {
            const QColor colour = image.pixelColor(x, y);
            count += colour.red() > 200 && colour.green() < 60 && colour.blue() < 60 ? 1 : 0;
        }
    }
    return count;
}
}

// Returns 2 for missing arguments and for a picture that cannot be written, and 1 just for the
// missing red, so a caller can tell a failed check from a failed run.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QTextStream err(stderr);
    if (argc < 3)
    {
        err << "Usage: shot_MemoryMaps <summary.png> <page.png>\n";
        return 2;
    }

    const QSharedPointer<Component> component = sampleComponent();
    QSharedPointer<ParameterCache> finder(new ParameterCache(component));
    QSharedPointer<IPXactSystemVerilogParser> parser(new IPXactSystemVerilogParser(finder));
    QSharedPointer<ExpressionFormatter> formatter(new ExpressionFormatter(finder));
    // An empty list is enough for the validator here, as the sample component is given no choices.
    QSharedPointer<QList<QSharedPointer<Choice>>> choices(new QList<QSharedPointer<Choice>>());
    QSharedPointer<ParameterValidator2014> parameterValidator(new ParameterValidator2014(parser, choices));
    // The validators are built from the inside out, since each takes the one below it: enumerated
    // values, fields, registers, blocks and at last the map. They share one parser and so resolve
    // expressions against the same component.
    QSharedPointer<FieldValidator> fieldValidator(
        new FieldValidator(parser, QSharedPointer<EnumeratedValueValidator>(new EnumeratedValueValidator(parser)),
            parameterValidator));
    QSharedPointer<RegisterValidator> registerValidator(new RegisterValidator(parser, fieldValidator, parameterValidator));
    QSharedPointer<AddressBlockValidator> blockValidator(
        new AddressBlockValidator(parser, registerValidator, parameterValidator));
    // The component's list of remap states goes in here. It is what the state names of the remaps
    // can be compared with, so it has to be filled before the pages are drawn.
    QSharedPointer<MemoryMapValidator> mapValidator(
        new MemoryMapValidator(parser, blockValidator, component->getRemapStates()));

    MemoryMapsEditor summary(component, finder, parser, formatter, nullptr, mapValidator);
    summary.resize(900, 320);
    summary.show();
    summary.refresh();
    settle(500);
    // Kept as an image because the red pixels are counted in it at the end, after the second page
    // has been pictured.
    const QImage summaryImage = summary.grab().toImage();
    if (!summaryImage.save(QString::fromLocal8Bit(argv[1])))
    {
        err << "Could not write " << argv[1] << "\n";
        return 2;
    }

    // The first map is "registers", by the order in which the fixture appends them. The page gets
    // it for both of its map arguments and is given none of the remaps.
    const QSharedPointer<MemoryMap> registers = component->getMemoryMaps()->first();
    SingleMemoryMapEditor page(component, registers, registers, nullptr, finder, formatter, parser, mapValidator);
    page.resize(1000, 520);
    page.show();
    page.refresh();
    settle(500);
    if (!page.grab().save(QString::fromLocal8Bit(argv[2])))
    {
        err << "Could not write " << argv[2] << "\n";
        return 2;
    }

    // Asking for 20 pixels and not for one keeps a few stray red dots from passing as text. The
    // check comes last, so both pictures are on disk even when it fails, and it judges the summary
    // alone.
    if (redPixels(summaryImage) < 20)
    {
        err << "The summary shows no red remap states.\n";
        return 1;
    }
    return 0;
}
