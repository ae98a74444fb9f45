// The memory maps summary on 200 maps of 8 remaps each: building the page, expanding every map
// and painting once; then pasting 100 copied maps of 32 address blocks, whose bases and ranges
// refer to parameters, with the references the paste reports.
// Run by hand: QT_QPA_PLATFORM=offscreen ./bench_memoryMapsSummary
#include <componenteditor/memoryMaps/MemoryMapsEditor.h>
#include <componenteditor/memoryMaps/MemoryMapsModel.h>

#include <docmodel/common/Choice.h>
#include <docmodel/common/ParameterValidator2014.h>
#include <docmodel/component/AddressBlock.h>
#include <docmodel/component/AddressBlockValidator.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/EnumeratedValueValidator.h>
#include <docmodel/component/FieldValidator.h>
#include <docmodel/component/MemoryMap.h>
#include <docmodel/component/MemoryMapValidator.h>
#include <docmodel/component/MemoryRemap.h>
#include <docmodel/component/RegisterValidator.h>
#include <docmodel/component/RemapState.h>
#include <expressions/ExpressionFormatter.h>
#include <expressions/IPXactSystemVerilogParser.h>
#include <expressions/ParameterCache.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QTextStream>

namespace
{
// The shown component gets 200 x 8 = 1,600 remaps and the paste brings 100 x 32 = 3,200 address
// blocks.
const int mapCount = 200;
const int remapsPerMap = 8;
const int pastedMaps = 100;
const int blocksPerPastedMap = 32;
const int parameterCount = 50;

// Base and range both refer to parameters by their identifiers, chosen from the index. Block 60
// has the base uuid_p10*60 and the range uuid_p17; with the values 11 and 18 set in
// largeComponent, that is base 660 and range 18.
QSharedPointer<AddressBlock> block(int index)
{
    QSharedPointer<AddressBlock> made(new AddressBlock(QStringLiteral("blk%1").arg(index),
        QStringLiteral("uuid_p%1*%2").arg(index % parameterCount).arg(index)));
    // The shift by 7 makes the range refer to another parameter than the base does, for every
    // index.
    made->setRange(QStringLiteral("uuid_p%1").arg((index + 7) % parameterCount));
    made->setWidth(QStringLiteral("32"));
    return made;
}

QSharedPointer<Component> largeComponent()
{
    QSharedPointer<Component> component(new Component(VLNV(VLNV::COMPONENT, "corvena.org", "ip", "big", "1.0")));
    for (int i = 0; i < parameterCount; ++i)
    {
        QSharedPointer<Parameter> parameter(new Parameter());
        parameter->setValueId(QStringLiteral("uuid_p%1").arg(i));
        parameter->setName(QStringLiteral("P%1").arg(i));
        // Values run from 1 to 50. None is zero, so no block range evaluates to zero.
        parameter->setValue(QString::number(i + 1));
        component->getParameters()->append(parameter);
    }
    // The remaps below refer to this state by its name, so the two spellings must stay equal.
    component->getRemapStates()->append(QSharedPointer<RemapState>(new RemapState(QStringLiteral("s0"))));
    for (int i = 0; i < mapCount; ++i)
    {
        QSharedPointer<MemoryMap> map(new MemoryMap(QStringLiteral("map%1").arg(i)));
        map->setAddressUnitBits(QStringLiteral("8"));
        map->getMemoryBlocks()->append(block(i));
        for (int r = 0; r < remapsPerMap; ++r)
        {
            // Remaps with an odd number name the state s0, and the even ones name no state.
            map->getMemoryRemaps()->append(QSharedPointer<MemoryRemap>(
                new MemoryRemap(QStringLiteral("remap%1").arg(r), r % 2 ? QStringLiteral("s0") : QString())));
        }
        component->getMemoryMaps()->append(map);
    }
    return component;
}
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QTextStream out(stdout);

    const QSharedPointer<Component> component = largeComponent();
    // Parser, formatter, editor and source model all share this one finder, so the parameter
    // identifiers in the expressions are looked up in the same component everywhere.
    QSharedPointer<ParameterCache> finder(new ParameterCache(component));
    QSharedPointer<IPXactSystemVerilogParser> parser(new IPXactSystemVerilogParser(finder));
    QSharedPointer<ExpressionFormatter> formatter(new ExpressionFormatter(finder));
    QSharedPointer<QList<QSharedPointer<Choice>>> choices(new QList<QSharedPointer<Choice>>());
    QSharedPointer<ParameterValidator2014> parameterValidator(new ParameterValidator2014(parser, choices));
    // The validators are built from the inside out, fields, registers, blocks and then maps,
    // because each constructor takes the one for the level below.
    QSharedPointer<FieldValidator> fieldValidator(new FieldValidator(parser,
        QSharedPointer<EnumeratedValueValidator>(new EnumeratedValueValidator(parser)), parameterValidator));
    QSharedPointer<AddressBlockValidator> blockValidator(new AddressBlockValidator(parser,
        QSharedPointer<RegisterValidator>(new RegisterValidator(parser, fieldValidator, parameterValidator)),
        parameterValidator));
    QSharedPointer<MemoryMapValidator> mapValidator(
        new MemoryMapValidator(parser, blockValidator, component->getRemapStates()));

    QElapsedTimer timer;
    // The clock starts only now, so creating the component and the validators is left out of the
    // first figure.
    timer.start();
    MemoryMapsEditor editor(component, finder, parser, formatter, nullptr, mapValidator);
    editor.resize(1200, 900);
    editor.show();
    editor.refresh();
    // Showing a widget only schedules its painting, and no event loop runs here. Grabbing renders
    // the page at once into a pixmap, which is thrown away, so the painting falls within the
    // measured time.
    editor.grab();
    out << QStringLiteral("%1 maps of %2 remaps, built, expanded and painted once: %3 ms\n")
               .arg(mapCount)
               .arg(remapsPerMap)
               .arg(timer.elapsed());

    // The maps to paste, held by the clipboard as copied rows hold them.
    QSharedPointer<Component> source(new Component(*component));
    // The copy starts without maps, so rows 0 to 99 of the source model are exactly the maps to
    // paste.
    source->getMemoryMaps()->clear();
    for (int i = 0; i < pastedMaps; ++i)
    {
        // The names map0 to map99 also occur in the component already shown, so the paste meets
        // existing names.
        QSharedPointer<MemoryMap> map(new MemoryMap(QStringLiteral("map%1").arg(i)));
        for (int b = 0; b < blocksPerPastedMap; ++b)
        {
            // The index runs on across the maps: map 2 holds blocks 64 to 95 and the last map ends
            // with block 3199. The references are thereby spread over all 50 parameters.
            map->getMemoryBlocks()->append(block(i * blocksPerPastedMap + b));
        }
        source->getMemoryMaps()->append(map);
    }
    MemoryMapsModel sourceModel(source, finder, parser, formatter, mapValidator);
    QModelIndexList rows;
    for (int i = 0; i < pastedMaps; ++i)
    {
        rows.append(sourceModel.index(i, 0));
    }
    // Copying goes before the timer is restarted, so only the paste is measured.
    sourceModel.onCopyRows(rows);

    // The editor's own model is found among its child objects, so the paste goes into the page on
    // screen. The search gives null if no such model is a descendant of the editor.
    auto* model = editor.findChild<MemoryMapsModel*>();
    int references = 0;
    // Connected only after the editor is built, so that the counter sees just the signals raised
    // from here on.
    QObject::connect(model, &MemoryMapsModel::increaseReferences, [&references]() { ++references; });
    timer.restart();
    // An invalid index stands for a paste without a target row.
    model->onPasteRows(QModelIndex());
    // Handles the events the paste has queued, such as repaints, before the elapsed time is read.
    // Without it their cost would be missing from the figure.
    QApplication::processEvents();
    out << QStringLiteral("Pasting %1 maps of %2 blocks into the shown summary: %3 ms, %4 references raised\n")
               .arg(pastedMaps)
               .arg(blocksPerPastedMap)
               .arg(timer.elapsed())
               .arg(references);
    return 0;
}
