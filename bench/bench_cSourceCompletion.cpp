// Completion and colouring of a C file of 10,000 lines that uses five API definitions of 200
// functions each: the matcher's fill at the end of the file, for a name and for an argument,
// against one plain word search over the same text; and colouring the file with and without
// the API rules.
//   bench_cSourceCompletion [rounds]

#include <definitioneditors/CSourceContentMatcher.h>
#include <definitioneditors/CSourceHighlight.h>
#include <definitioneditors/CSourceHighlighter.h>

#include <docmodel/component/Component.h>
#include <docmodel/designconfiguration/ApiDefinition.h>
#include <docmodel/designconfiguration/ApiFunction.h>
#include <docmodel/designconfiguration/ApiFunctionParameter.h>
#include <docmodel/designconfiguration/ComInterface.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QRegExp>
#include <QTextDocument>
#include <QTextStream>

namespace
{
// LINES bounds the loop in source(), which starts at 2 and writes five lines a pass. It makes
// 2,000 passes, so with the two include lines the text has 10,002 lines.
const int LINES = 10000;
const int DEFINITIONS = 5;
const int FUNCTIONS = 200;
const int INTERFACES = 50;

// The function number is padded to three digits, so (3, 19) gives "api3_call_019". A typed prefix
// "api3_call_19" therefore fits the ten names from 190 to 199 and not number 19.
QString functionName(int definition, int function)
{
    return QStringLiteral("api%1_call_%2").arg(definition).arg(function, 3, 10, QLatin1Char('0'));
}

// The same names must come out here and in source(), or the generated calls would not use the
// definitions. Both take function names from functionName(), and the "_type3_t" written there is
// one of the 20 types made here. A change of either naming pattern has to be made on both sides.
QSharedPointer<ApiDefinition> definition(int number)
{
    auto api = QSharedPointer<ApiDefinition>::create(
        VLNV(VLNV::APIDEFINITION, "corvena.org", "bench", QStringLiteral("api%1").arg(number), "1.0"));
    QStringList types;
    for (int type = 0; type < 20; ++type)
    {
        types.append(QStringLiteral("api%1_type%2_t").arg(number).arg(type));
    }
    api->setDataTypes(types);
    for (int index = 0; index < FUNCTIONS; ++index)
    {
        auto function = QSharedPointer<ApiFunction>::create();
        function->setName(functionName(number, index));
        const QStringList sources{"Name", "node_id", "port_id"};
        for (int argument = 0; argument < 3; ++argument)
        {
            auto parameter = QSharedPointer<ApiFunctionParameter>::create();
            parameter->setName(QStringLiteral("p%1").arg(argument));
            parameter->setType(argument == 0 ? "port_t*" : "int");
            // "node_id" and "port_id" are also the property names that component() gives its
            // interfaces, so the two spellings have to stay equal. "Name" goes with the first
            // argument, where the calls in source() pass the address of an endpoint.
            parameter->setContentSource(sources.at(argument));
            // The third parameter points at parameter 0, so its content depends on the endpoint
            // given first. The other two get -1, which is no parameter's index.
            parameter->setDependentParameterIndex(argument == 2 ? 0 : -1);
            function->addParam(parameter);
        }
        api->getFunctions()->append(function);
    }
    return api;
}

QSharedPointer<Component> component()
{
    auto app = QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "corvena.org", "bench", "app", "1.0"));
    QList<QSharedPointer<ComInterface>> interfaces;
    for (int index = 0; index < INTERFACES; ++index)
    {
        auto com = QSharedPointer<ComInterface>::create();
        com->setName(QStringLiteral("endpoint_%1").arg(index));
        // The values follow from the index: endpoint_49 gets node_id 0, as 49 % 7 is 0, and
        // port_id 49. The dependent argument timed in main() names this endpoint.
        com->setPropertyValues({{"node_id", QString::number(index % 7)}, {"port_id", QString::number(index)}});
        interfaces.append(com);
    }
    app->setComInterfaces(interfaces);
    return app;
}

// Calls of the API functions with comments, strings and control flow between them.
QString source()
{
    QString text;
    QTextStream out(&text);
    out << "#include <stdio.h>\n#include \"mcapi.h\"\n";
    for (int line = 2; line < LINES; line += 5)
    {
        const int definitionNumber = line % DEFINITIONS;
        const int function = (line / 5) % FUNCTIONS;
        out << "/* step " << line << " */\n"
            << "if (api" << definitionNumber << "_type3_t ready = check(" << line << ")) {\n"
            << "    status = " << functionName(definitionNumber, function) << "(&endpoint_" << line % INTERFACES
            << ", " << line % 7 << ", " << line % INTERFACES << "); // step\n"
            << "    printf(\"done %d\\n\", status);\n"
            << "}\n";
    }
    out.flush();
    return text;
}

// Gives the mean time of one fill, with the end of the text as the place of completion. The rounds
// must be at least 1, since the total is divided by them. The number of offers is that of the last
// round, read from the list after the loop.
double fillMs(CSourceContentMatcher& matcher, const QString& text, int rounds, int& offers)
{
    QListWidget list;
    QElapsedTimer timer;
    timer.start();
    for (int round = 0; round < rounds; ++round)
    {
        // The list and the three results are set back in each round, so that no round adds to the
        // rows of the one before or starts from its indexes.
        list.clear();
        int startIndex = -1;
        QString hint;
        int hintIndex = -1;
        matcher.fillCompletions(text, list, startIndex, hint, hintIndex);
    }
    offers = list.count();
    return timer.nsecsElapsed() / 1e6 / rounds;
}

// The pattern is tied to the end of the text, but the search starts at the front. Earlier words
// are tried and given up before the last one fits, so the time grows with the whole text. For a
// text ending in "status = api" the match is "api". A round without a match turns the result into
// -1 instead of a time.
double wordSearchMs(const QString& text, int rounds)
{
    const QRegExp word(QStringLiteral("[a-z|A-Z|_][a-z|A-Z|0-9|_]*$"));
    QElapsedTimer timer;
    timer.start();
    int found = 0;
    for (int round = 0; round < rounds; ++round)
    {
        found += word.indexIn(text) >= 0 ? 1 : 0;
    }
    const double ms = timer.nsecsElapsed() / 1e6 / rounds;
    return found == rounds ? ms : -1;
}

// Only the rehighlight() call is timed; making the highlighter, adding its rules and attaching it
// to the document stay outside. An empty list of definitions leaves the language rules alone,
// which gives the second figure in main().
double highlightMs(const QString& text, const QList<QSharedPointer<ApiDefinition>>& apis, int rounds)
{
    QTextDocument document;
    document.setPlainText(text);
    qint64 total = 0;
    for (int round = 0; round < rounds; ++round)
    {
        // The highlighter lives for one round and lets go of the document when it is destroyed.
        // The next round's highlighter is thus the only one at work on the shared document.
        CSourceHighlighter highlighter(nullptr);
        CSourceHighlight().applyLanguageRules(highlighter);
        for (const QSharedPointer<ApiDefinition>& api : apis)
        {
            highlighter.addApiRules(api);
        }
        highlighter.setDocument(&document);
        QElapsedTimer timer;
        timer.start();
        highlighter.rehighlight();
        total += timer.nsecsElapsed();
    }
    return total / 1e6 / rounds;
}
}

int main(int argc, char* argv[])
{
    // Qt picks its platform when the application object is built, so the variable must be set
    // before that. A value the user has given is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    // atoi gives 0 for text that is no number, and qMax lifts this to 1, so the means are never
    // divided by zero.
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 5;
    QTextStream out(stdout);

    QList<QSharedPointer<ApiDefinition>> apis;
    CSourceContentMatcher matcher;
    for (int number = 0; number < DEFINITIONS; ++number)
    {
        apis.append(definition(number));
        matcher.addApiDefinition(apis.last());
    }
    matcher.setComponent(component());

    const QString text = source();
    out << "C source: " << text.count(QLatin1Char('\n')) << " lines, " << text.size() << " characters; "
        << DEFINITIONS << " API definitions of " << FUNCTIONS << " functions, " << INTERFACES
        << " COM interfaces\n";

    int offers = 0;
    const double name = fillMs(matcher, text + "\nstatus = api", rounds, offers);
    out << "fill, a name (\"api\", " << offers << " offers):       " << name << " ms\n";
    // The longer prefix narrows the offers while the text to search stays nearly the same. Set
    // beside the line above, it shows what the number of offers costs.
    const double narrow = fillMs(matcher, text + "\nstatus = api3_call_19", rounds, offers);
    out << "fill, a name (\"api3_call_19\", " << offers << " offers): " << narrow << " ms\n";
    const double argument = fillMs(matcher, text + "\nstatus = api4_call_199(", rounds, offers);
    out << "fill, a first argument (" << offers << " offers):   " << argument << " ms\n";
    // The two commas put the end of the text in the third argument, the one that depends on the
    // first. With endpoint_49 given there, the matching port_id is 49.
    const double dependent = fillMs(matcher, text + "\nstatus = api4_call_199(&endpoint_49, 0, ", rounds, offers);
    out << "fill, a dependent argument (" << offers << " offer):  " << dependent << " ms\n";
    out << "one plain word search:                  " << wordSearchMs(text + "\nstatus = api", rounds) << " ms\n";

    // The number is worked out, not asked of the highlighter: 5 * (200 + 20) gives 1,100 names.
    // The 20 repeats the count of data types in definition() and has to change with it.
    out << "colouring with the API rules (" << DEFINITIONS * (FUNCTIONS + 20) << " of them): "
        << highlightMs(text, apis, rounds) << " ms\n";
    out << "colouring without the API rules:        " << highlightMs(text, {}, rounds) << " ms\n";
    return 0;
}
