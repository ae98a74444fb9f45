// Opening and repainting a parameters page of 1,000 parameters, and the rate of the parameter
// model's data calls while a table of the same parameters repaints. Run by hand:
// QT_QPA_PLATFORM=offscreen ./bench_parametersEditor
#include <common/EditableTableView.h>
#include <docmodel/common/Parameter.h>
#include <docmodel/common/ParameterValidator2014.h>
#include <docmodel/component/Component.h>
#include <expressions/ComponentParameterFinder.h>
#include <expressions/ExpressionFormatter.h>
#include <expressions/IPXactSystemVerilogParser.h>
#include <expressions/editors/ParametersEditor.h>
#include <expressions/editors/ParametersModel.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>

#include <cstdio>

namespace
{
const int parameterCount = 1000;

// Names and value ids are separate: a parameter is called P4, but expressions refer to it as
// uuid_4.
QSharedPointer<Component> componentWithParameters()
{
    QSharedPointer<Component> component(new Component(VLNV(VLNV::COMPONENT, "v", "l", "bench", "1.0")));
    for (int i = 0; i < parameterCount; ++i)
    {
        QSharedPointer<Parameter> parameter(new Parameter());
        parameter->setName(QStringLiteral("P%1").arg(i));
        // The id has to match the form used in the expressions below. P5 holds uuid_4*2+8'hF, and
        // with P4 at 4 that makes 4 * 2 + 15 = 23. Even parameters are plain numbers, so a
        // reference is never more than one step deep.
        parameter->setValueId(QStringLiteral("uuid_%1").arg(i));
        // Every other parameter refers to the one before it.
        parameter->setValue(i % 2 ? QStringLiteral("uuid_%1*2+8'hF").arg(i - 1) : QString::number(i));
        parameter->setType(QStringLiteral("int"));
        parameter->setDescription(QStringLiteral("first line\nsecond line"));
        component->getParameters()->append(parameter);
    }
    return component;
}

// Counts the data calls that reach the model through the virtual function and passes them on
// unchanged, so the table shows what it would show with the base class.
class CountingModel : public ParametersModel
{
public:
    using ParametersModel::ParametersModel;
    QVariant data(const QModelIndex& index, int role) const override
    {
        ++calls;
        return ParametersModel::data(index, role);
    }
    // Mutable because data() is const. Callers reset it themselves before a measurement.
    mutable qint64 calls = 0;
};
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QSharedPointer<Component> component = componentWithParameters();
    // The finder comes first, as the parser and the formatter are built on it, and the validator
    // in turn on the parser.
    const QSharedPointer<ParameterFinder> finder(new ComponentParameterFinder(component));
    const QSharedPointer<ExpressionParser> parser(new IPXactSystemVerilogParser(finder));
    const QSharedPointer<ParameterValidator2014> validator(new ParameterValidator2014(parser, component->getChoices()));
    const QSharedPointer<ExpressionFormatter> formatter(new ExpressionFormatter(finder));

    QElapsedTimer timer;
    // Started before the page is constructed, so the opening time covers building the widgets as
    // well as showing them.
    timer.start();
    ParametersEditor page(component, nullptr, validator, parser, finder, formatter);
    page.resize(1600, 900);
    page.show();
    // Delivers the pending show and paint events. Without it the time would stop before the page
    // had been drawn.
    QApplication::processEvents();
    const qint64 openMs = timer.elapsed();

    auto* view = page.findChild<EditableTableView*>();
    timer.restart();
    const int repaints = 10;
    for (int i = 0; i < repaints; ++i)
    {
        // repaint() paints at once, whereas update() would let the ten requests merge into one
        // paint event.
        view->viewport()->repaint();
    }
    // The timer counts whole milliseconds over ten repaints, so the mean has steps of 0.1 ms: 37
    // ms in all gives 3.7.
    const double repaintMs = double(timer.elapsed()) / repaints;

    // Works on the same parameter list as the page. It is declared before the table and so
    // outlives it.
    CountingModel model(component->getParameters(), component->getChoices(), validator, parser, finder, formatter);
    QTableView table;
    table.setModel(&model);
    table.resize(1600, 900);
    table.show();
    QApplication::processEvents();
    // Setting the model and the first paint have already called data(). Clearing the count here
    // makes it cover the same span as the timer.
    model.calls = 0;
    timer.restart();
    for (int i = 0; i < repaints; ++i)
    {
        table.viewport()->repaint();
    }
    const qint64 tableNs = timer.nsecsElapsed();

    std::printf("parameters page, %d parameters: opened and shown in %lld ms, repainted in %.1f ms\n",
        parameterCount, static_cast<long long>(openMs), repaintMs);
    // The rate divides by seconds: 5,000 calls in 250 ms give 20,000 per second.
    std::printf("parameter model: %lld data calls in %d repaints, %.0f calls per second\n",
        static_cast<long long>(model.calls), repaints, model.calls / (tableNs / 1e9));
    return 0;
}
