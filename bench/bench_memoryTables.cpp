// Sorting 5,000 address blocks by base address through the address blocks table, and one full
// repaint of the table, against sorting the same addresses evaluated beforehand (a plain sort of
// the numbers, and the same proxy over a model that holds the numbers). Half the bases refer to
// parameters. Run by hand: QT_QPA_PLATFORM=offscreen ./bench_memoryTables
#include <componenteditor/memoryMaps/ExpressionProxyModel.h>
#include <componenteditor/memoryMaps/MemoryMapModel.h>

#include <common/EditableTableView.h>
#include <docmodel/common/Choice.h>
#include <docmodel/common/ParameterValidator2014.h>
#include <docmodel/component/AddressBlock.h>
#include <docmodel/component/AddressBlockValidator.h>
#include <docmodel/component/EnumeratedValueValidator.h>
#include <docmodel/component/FieldValidator.h>
#include <docmodel/component/MemoryMap.h>
#include <docmodel/component/RegisterValidator.h>
#include <expressions/ExpressionFormatter.h>
#include <expressions/IPXactSystemVerilogParser.h>
#include <expressions/ListParameterFinder.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QStandardItemModel>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace
{
const int blockCount = 5000;
const int parameterCount = 100;
const int runs = 5;

// Holds the data and the services that the table and the comparison sorts share. The declaration
// order matters: members are initialised from top to bottom, and parser and formatter both take
// the finder declared above them.
struct Fixture
{
    QSharedPointer<QList<QSharedPointer<Parameter>>> parameters{new QList<QSharedPointer<Parameter>>()};
    QSharedPointer<ListParameterFinder> finder{new ListParameterFinder()};
    QSharedPointer<IPXactSystemVerilogParser> parser{new IPXactSystemVerilogParser(finder)};
    QSharedPointer<ExpressionFormatter> formatter{new ExpressionFormatter(finder)};
    QSharedPointer<MemoryMap> map{new MemoryMap(QStringLiteral("map"))};
    QSharedPointer<AddressBlockValidator> validator;

    Fixture()
    {
        // The finder receives the list while it is still empty. The loop below appends to this
        // same list, so the pointer must not be replaced later.
        finder->setParameterList(parameters);
        QSharedPointer<QList<QSharedPointer<Choice>>> choices(new QList<QSharedPointer<Choice>>());
        QSharedPointer<ParameterValidator2014> parameterValidator(new ParameterValidator2014(parser, choices));
        QSharedPointer<FieldValidator> fieldValidator(new FieldValidator(parser,
            QSharedPointer<EnumeratedValueValidator>(new EnumeratedValueValidator(parser)), parameterValidator));
        // The validator stays null until this point, because it needs the parameter and field
        // validators made just above.
        validator.reset(new AddressBlockValidator(parser,
            QSharedPointer<RegisterValidator>(new RegisterValidator(parser, fieldValidator, parameterValidator)),
            parameterValidator));

        for (int i = 0; i < parameterCount; ++i)
        {
            QSharedPointer<Parameter> parameter(new Parameter());
            parameter->setValueId(QStringLiteral("uuid_base_%1").arg(i));
            parameter->setName(QStringLiteral("BASE_%1").arg(i));
            // Parameter bases lie 2^24 apart, so BASE_3 is 'h3000000. The largest offset used
            // below is (2^20 - 1) x 16 = 0xFFFFF0, just under that distance, so a sum never
            // reaches the base of the next parameter.
            parameter->setValue(QStringLiteral("'h%1").arg(quint64(i) << 24, 0, 16));
            parameters->append(parameter);
        }

        // The fixed seed gives the same addresses on every start, so that results can be compared
        // between runs of the program.
        QRandomGenerator random(1685);
        for (int i = 0; i < blockCount; ++i)
        {
            const quint64 offset = random.bounded(1 << 20) * 16;
            // Even blocks carry a plain hexadecimal literal and odd ones a sum such as
            // uuid_base_42 + 160, with the offset in decimal. The odd ones need a parameter lookup
            // when they are evaluated.
            const QString base = i % 2 == 0
                ? QStringLiteral("'h%1").arg(offset, 0, 16)
                : QStringLiteral("uuid_base_%1 + %2").arg(random.bounded(parameterCount)).arg(offset);
            QSharedPointer<AddressBlock> block(new AddressBlock(QStringLiteral("block_%1").arg(i), base));
            block->setRange(QStringLiteral("16"));
            block->setWidth(QStringLiteral("32"));
            map->getMemoryBlocks()->append(block);
        }
    }

    // Evaluates the base addresses in the order of the blocks, so position n belongs to source row
    // n. The comparison sorts rely on that.
    std::vector<quint64> values() const
    {
        std::vector<quint64> evaluated;
        for (const QSharedPointer<MemoryBlockBase>& block : *map->getMemoryBlocks())
        {
            evaluated.push_back(parser->parseExpression(block->getBaseAddress()).toULongLong());
        }
        return evaluated;
    }
};

// The median of the runs of the step, in milliseconds.
template <typename Step>
double medianMs(Step step)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run)
    {
        QElapsedTimer timer;
        timer.start();
        step();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    // With five runs this is the third smallest. At least one run is needed, since at() throws on
    // an empty vector.
    return times.at(times.size() / 2);
}

// Sorting from source order each run, so that every run compares as many pairs.
template <typename Proxy>
double proxySortMs(Proxy& proxy, int column)
{
    return medianMs([&proxy, column] {
        // Column -1 returns a sort proxy to the order of its source. The time of this reset is
        // part of the result for both proxies, so the two figures remain comparable.
        proxy.sort(-1);
        proxy.sort(column, Qt::AscendingOrder);
    });
}
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QTextStream out(stdout);

    Fixture fixture;
    MemoryMapModel model(fixture.map, fixture.parser, fixture.finder, fixture.formatter, fixture.validator, "8");
    ExpressionProxyModel proxy(fixture.parser);
    // Marks the base address column as one that holds expressions, which has to be known before
    // the first sort.
    proxy.setColumnToAcceptExpressions(MemoryMapModel::BASE_ADDRESS);
    proxy.setSourceModel(&model);
    // Measured before a view is attached, so no view has to follow the row changes during the
    // sort.
    const double tableSort = proxySortMs(proxy, MemoryMapModel::BASE_ADDRESS);

    EditableTableView view;
    view.setModel(&proxy);
    view.resize(1400, 900);
    view.show();
    QImage image(view.size(), QImage::Format_ARGB32);
    // Rendering into an image paints immediately instead of waiting for the event loop. The proxy
    // is still sorted by base address from the step above.
    const double repaint = medianMs([&view, &image] {
        QPainter painter(&image);
        view.render(&painter);
    });

    std::vector<quint64> precomputed;
    // Each run overwrites the vector, and the last result feeds both comparison sorts below, so
    // this step must come before them.
    const double evaluate = medianMs([&fixture, &precomputed] { precomputed = fixture.values(); });
    const double plainSort = medianMs([&precomputed] {
        // The pairs are rebuilt in every run, so each sort starts from source order, and the
        // copying counts as part of it. Pairs compare by address first and then by row, so equal
        // addresses keep their source order.
        std::vector<std::pair<quint64, int>> rows;
        rows.reserve(precomputed.size());
        for (size_t row = 0; row < precomputed.size(); ++row)
        {
            rows.emplace_back(precomputed[row], int(row));
        }
        std::stable_sort(rows.begin(), rows.end());
    });

    QStandardItemModel numbers(blockCount, 2);
    for (int row = 0; row < blockCount; ++row)
    {
        // Stored as numbers so that the proxy compares values and not text, where "9" would come
        // after "10". A standard item keeps edit and display data as one, so the proxy's default
        // sort role finds them.
        numbers.setData(numbers.index(row, 1), QVariant::fromValue<qulonglong>(precomputed.at(row)), Qt::EditRole);
    }
    QSortFilterProxyModel numberProxy;
    numberProxy.setSourceModel(&numbers);
    const double numberSort = proxySortMs(numberProxy, 1);

    out << "Blocks " << blockCount << ", parameters " << parameterCount << ", median of " << runs << " runs\n"
        << "  sort by base address through the table's proxy: " << tableSort << " ms\n"
        << "  one full repaint of the table (" << view.width() << " x " << view.height() << "): " << repaint
        << " ms\n"
        << "  evaluating every base address once: " << evaluate << " ms\n"
        << "  plain sort of the evaluated addresses: " << plainSort << " ms\n"
        << "  proxy sort of a model holding the evaluated addresses: " << numberSort << " ms\n";
    return 0;
}
