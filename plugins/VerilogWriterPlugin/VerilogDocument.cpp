#include "VerilogDocument.h"

#include "ComponentVerilogWriter.h"
#include "TextBodyWriter.h"
#include "VerilogHeaderWriter.h"
#include "VerilogSyntax.h"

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

bool VerilogDocument::readKeptText(const QString& folder, QString& error)
{
    if (!keepsText)
    {
        return true;
    }
    QString implementation;
    QString postModule;
    const bool read = VerilogSyntax::readKeptText(folder + "/" + fileName, implementation, postModule, error);
    if (!read)
    {
        implementation.clear();
        postModule.clear();
    }
    if (implementation != keptImplementation || postModule != keptPostModule)
    {
        setKeptText(implementation, postModule);
        writeContent();
    }
    return read;
}

void VerilogDocument::setKeptText(const QString& implementation, const QString& postModule)
{
    keepsText = true;
    keptImplementation = implementation;
    keptPostModule = postModule;
    topWriter->setImplementation(QSharedPointer<TextBodyWriter>::create(implementation));
    topWriter->setPostModule(QSharedPointer<TextBodyWriter>::create(postModule));
}
