// Marks every line of a generated Verilog file through the import highlighter, as an importer
// that colours what it read does: the runner's grey paint of the whole text, then one highlight
// per line, once by the line's positions and once by the line's text. Files of 4,000 to 32,000
// lines show how the time grows; the goal is 16,000 lines under a second.
//   bench_importHighlighter [runs] [largest line count]

#include "BenchTiming.h"

#include <wizards/import/ImportHighlighter.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextStream>

namespace
{
QString verilog(int lines)
{
    QString text = QStringLiteral("module wide_top (\n");
    for (int line = 1; line < lines - 1; ++line)
    {
        text += QStringLiteral("    input wire [%1:0] data_%2,\n").arg(line % 64).arg(line);
    }
    text += QStringLiteral(");\n");
    return text;
}

// Milliseconds for one marking of every line, on a display as the runner makes it.
double markEveryLine(QTabWidget& tabs, const QString& text, bool byText)
{
    auto* display = new QPlainTextEdit(&tabs);
    display->setReadOnly(true);
    display->setPlainText(text);
    tabs.insertTab(0, display, QStringLiteral("wide_top.v"));
    tabs.setCurrentWidget(display);
    const QStringList lines = text.split(QLatin1Char('\n'));

    QElapsedTimer timer;
    timer.start();
    ImportHighlighter highlighter(display);
    highlighter.applyFontColor(text, Qt::gray);
    int position = 0;
    for (const QString& line : lines)
    {
        const QColor colour = line.contains(QLatin1String("[0:0]")) ? QColor(255, 230, 170) : QColor(190, 240, 190);
        if (byText)
        {
            highlighter.applyHighlight(line + QLatin1Char('\n'), colour);
        }
        else
        {
            highlighter.applyHighlight(position, position + line.size(), colour);
        }
        position += line.size() + 1;
    }
    const double elapsed = timer.nsecsElapsed() / 1e6;
    delete display;
    return elapsed;
}
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
    const int largest = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 32000;
    QTabWidget tabs;
    tabs.resize(800, 600);
    tabs.show();
    QCoreApplication::processEvents();

    QTextStream out(stdout);
    out << "Import highlighting, medians of " << runs << " runs; load average " << loadAverage() << "\n";
    out << "lines\tby positions (ms)\tby text (ms)\n";
    for (int lines = 4000; lines <= largest; lines *= 2)
    {
        const QString text = verilog(lines);
        QList<double> byPositions;
        QList<double> byText;
        for (int run = 0; run < runs; ++run)
        {
            byPositions.append(markEveryLine(tabs, text, false));
            byText.append(markEveryLine(tabs, text, true));
        }
        out << lines << "\t" << QString::number(medianMs(byPositions), 'f', 1) << "\t"
            << QString::number(medianMs(byText), 'f', 1) << "\n";
        out.flush();
    }
    out << "load average " << loadAverage() << "\n";
    return 0;
}
