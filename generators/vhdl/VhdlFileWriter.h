#pragma once

#include <QString>

class QTextStream;
class VhdlGenerator2;

// Writes the VHDL file from the tables that the generator's reading filled: the comment box,
// library and use clauses, the entity, and the structural architecture with the kept user code.
class VhdlFileWriter
{
public:
    explicit VhdlFileWriter(VhdlGenerator2& generator);

    // The whole file; the library and use clauses of the generator grow by those it adds.
    void write(QTextStream& stream, const QString& fileName);

private:
    void writeHeader(QTextStream& stream, const QString& fileName);
    void writeGenerics(QTextStream& stream);
    void writePorts(QTextStream& stream);
    void writeSignals(QTextStream& stream);
    void writeComponentDeclarations(QTextStream& stream);
    void writeUserDeclarations(QTextStream& stream);
    void writeUserAssignments(QTextStream& stream);
    void writeConnectionAssignments(QTextStream& stream);
    void writeComponentInstances(QTextStream& stream);

    VhdlGenerator2& generator_;
};
