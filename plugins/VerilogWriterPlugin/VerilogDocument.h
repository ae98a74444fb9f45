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
};
