// Walks a generated design of 1,000 instances, 1,000 interconnections and 500 ad-hoc
// connections into its generation model and compares it with reading the design's documents.
//   bench_verilogHierarchy [rounds]

#include "RingDesign.h"

#include <plugins/VerilogWriterPlugin/GenerationInput.h>
#include <plugins/VerilogWriterPlugin/MessagePasser.h>
#include <plugins/VerilogWriterPlugin/MetaDesign.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

using namespace RingDesign;

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    // Text that is no number counts as 0 and is raised to 1, which the divisions by rounds at the
    // end rely on.
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 5;
    QTextStream out(stdout);

    // The texts are made once ahead of the rounds, so making them is part of neither figure.
    const Texts texts;
    out << "design: " << INSTANCES << " instances, " << INTERCONNECTIONS << " interconnections, " << AD_HOCS
        << " ad-hoc connections, " << texts.design.size() / 1024 << " KiB of XML\n";

    qint64 reading = 0;
    qint64 walking = 0;
    int levels = 0;
    int messageCount = 0;
    for (int round = 0; round < rounds; ++round)
    {
        QElapsedTimer timer;
        timer.start();
        // Each round starts with a library of its own, so the documents are read again in full and
        // none is left over from the round before.
        DocumentLibrary library;
        const Documents documents = read(texts, library);
        reading += timer.nsecsElapsed();

        MessagePasser messages;
        // The counter lives outside the loop and adds up over the rounds, while the connection
        // ends with messages at the end of the round. The output divides by rounds: 10 messages in
        // 5 rounds print as 2.
        QObject::connect(&messages, &MessagePasser::errorMessage, [&messageCount](const QString&) { ++messageCount; });
        GenerationInput input;
        input.component = documents.top;
        input.design = documents.design;
        // The input holds a plain pointer, so messages has to outlive the parseHierarchy() call.
        input.messages = &messages;

        timer.restart();
        // The returned list is a temporary of this statement, so letting go of it falls within the
        // measured time too.
        levels = MetaDesign::parseHierarchy(&library, input, QSharedPointer<View>()).size();
        walking += timer.nsecsElapsed();
    }

    const auto ms = [rounds](qint64 total) { return total / 1e6 / rounds; };
    out << "read documents:  " << ms(reading) << " ms\n";
    out << "parseHierarchy:  " << ms(walking) << " ms (" << levels << " level, " << messageCount / rounds
        << " messages)\n";
    return 0;
}
