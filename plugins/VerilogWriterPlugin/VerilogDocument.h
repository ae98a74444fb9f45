#pragma once

#include "GenerationOutput.h"

#include <QList>
#include <QMap>
#include <QSharedPointer>

class CommentWriter;
class ComponentInstanceVerilogWriter;
class ComponentVerilogWriter;
class VerilogHeaderWriter;
class WriterGroup;

// One generated Verilog file: its header and the writer tree of its module.
struct VerilogDocument : public GenerationOutput
{
    void writeContent() override;
    // Only a component's own module keeps the hand-written text of its file.
    bool readKeptText(const QString& folder, QString& error) override;

    // Gives the module the implementation and the text after it, and marks the document as one
    // that keeps them from its file.
    void setKeptText(const QString& implementation, const QString& postModule);

    QSharedPointer<VerilogHeaderWriter> headerWriter;
    QSharedPointer<ComponentVerilogWriter> topWriter;
    QSharedPointer<WriterGroup> topDefaultWriters;
    QSharedPointer<WriterGroup> interconnectionWires;
    QSharedPointer<WriterGroup> adHocWires;
    QSharedPointer<WriterGroup> instancePortWires;
    QSharedPointer<WriterGroup> topPortAssignments;
    QSharedPointer<WriterGroup> instanceAssignments;
    QList<QSharedPointer<ComponentInstanceVerilogWriter>> instanceWriters;
    QMap<QSharedPointer<ComponentInstanceVerilogWriter>, QSharedPointer<CommentWriter>> instanceHeaderWriters;

    bool keepsText = false;
    QString keptImplementation;
    QString keptPostModule;
    // Among the refusals while the file in the folder cannot be read.
    QString unreadFileRefusal;
};
