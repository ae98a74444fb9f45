#include "VerilogDocument.h"

#include "ComponentVerilogWriter.h"
#include "VerilogHeaderWriter.h"

#include <QDateTime>
#include <QTextStream>

void VerilogDocument::writeContent()
{
    content.clear();
    QTextStream stream(&content);
    headerWriter->write(stream, fileName, QDateTime::currentDateTime());
    topWriter->write(stream);
    stream.flush();
}
