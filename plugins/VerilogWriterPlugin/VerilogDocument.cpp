/*
 * Renders a document's header and module into its content, and keeps that content in step with the
 * hand-written text found in the target file. readKeptText does nothing until setKeptText has
 * marked the document as one that keeps text.
 */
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
    // The refusal of an earlier call goes first, so a folder change neither repeats it nor leaves
    // it behind once the file can be read.
    refusals.removeAll(unreadFileRefusal);
    unreadFileRefusal.clear();
    const QString path = folder + "/" + fileName;
    QString implementation;
    QString postModule;
    QString reason;
    const bool read = VerilogSyntax::readKeptText(path, implementation, postModule, reason);
    if (!read)
    {
        // A failed read also drops the text kept from an earlier file.
        implementation.clear();
        postModule.clear();
        unreadFileRefusal = QStringLiteral("File %1 is not written: %2").arg(path, reason);
        refusals.append(unreadFileRefusal);
        error = unreadFileRefusal;
    }
    if (implementation != keptImplementation || postModule != keptPostModule)
    {
        // The writers must hold the new text before the content is rendered from them.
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
