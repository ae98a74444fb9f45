/*
 * Declares a writer that renders one component as module text into a stream that the caller passes
 * in. The component and the choice about interface ports are given at construction, while the two
 * text bodies come in through setters and can be exchanged between one write and the next. The
 * writing methods are const and hand the same stream on, so the order of their calls is the order
 * of the text.
 */
#pragma once

#include "WriterGroup.h"

#include <QSharedPointer>
#include <QString>

class MetaComponent;
class Parameter;
class PortInterfaceNames;
class PortSorter;
class TextBodyWriter;
struct MetaPort;

// Writes one Verilog module: the header with parameter and port declarations, the body writers
// it holds, the kept hand-written body, "endmodule" and the kept text after it.
class ComponentVerilogWriter : public WriterGroup
{
public:
    ComponentVerilogWriter(QSharedPointer<MetaComponent> component, bool omitInterfacePorts);

    void setImplementation(QSharedPointer<TextBodyWriter> implementation);
    void setPostModule(QSharedPointer<TextBodyWriter> postModule);

    void write(QTextStream& output) const override;

private:
    void writeModuleDeclaration(QTextStream& output) const;
    void writeParameterDeclarations(QTextStream& output) const;
    void writeParameter(QTextStream& output, QSharedPointer<Parameter> parameter, bool last) const;
    void writePortDeclarations(QTextStream& output) const;
    void writePort(QTextStream& output, QSharedPointer<MetaPort> port, bool last) const;
    // The previous interface name is a non-const reference: the caller holds it across the ports,
    // and a call can change it for the next one.
    void writeInterfaceIntroduction(const QString& interfaceName, const QString& description,
                                    QString& previousInterfaceName, QTextStream& output) const;
    void writeRemapSates(QTextStream& output) const;
    void writeInternalWiresAndComponentInstances(QTextStream& output) const;
    void writeModuleEnd(QTextStream& output) const;
    QString indentation(int depth = 1) const;

    QList<QSharedPointer<MetaPort>> writtenPorts(const PortInterfaceNames& interfaces) const;

    QSharedPointer<MetaComponent> component;
    bool omitInterfacePorts;
    QSharedPointer<PortSorter> sorter;
    QSharedPointer<TextBodyWriter> implementation;
    QSharedPointer<TextBodyWriter> postModule;
};
