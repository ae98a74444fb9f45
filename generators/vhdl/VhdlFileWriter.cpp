/*
 * Writes the whole VHDL file to a stream from the state that the generator holds: header comment,
 * library and use clauses, entity, then architecture. The sequence follows VHDL's rule that a name
 * is declared before it is used, so signals, components and user declarations come before begin
 * and the statements after it. Writing also extends the generator's own library and use lists, but
 * without doubled entries, so a second run gives the same clauses.
 */
#include "VhdlFileWriter.h"

#include "VhdlComponentDeclaration.h"
#include "VhdlComponentInstance.h"
#include "VhdlGeneral.h"
#include "VhdlGenerator2.h"
#include "VhdlGeneric.h"
#include "VhdlPort.h"
#include "VhdlSignal.h"
#include "VhdlUserCode.h"

#include <common/Utils.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/View.h>

#include <QDateTime>
#include <QSet>
#include <QSettings>
#include <QTextStream>

namespace
{
// Null when no view has the name; among equal names the first one counts.
QSharedPointer<View> viewOf(const Component& component, const QString& name)
{
    for (const QSharedPointer<View>& view : *component.getViews())
    {
        if (view->name() == name)
        {
            return view;
        }
    }
    return QSharedPointer<View>();
}
}

VhdlFileWriter::VhdlFileWriter(VhdlGenerator2& generator) : generator_(generator)
{
}

void VhdlFileWriter::write(QTextStream& stream, const QString& fileName)
{
    writeHeader(stream, fileName);

    stream << "library IEEE;\n";
    // Added at the end and then deduplicated, which keeps the first place of a name that the
    // generator already listed.
    generator_.libraries.append(QStringLiteral("work"));
    generator_.libraries.removeDuplicates();
    for (const QString& libraryName : qAsConst(generator_.libraries))
    {
        if (!libraryName.isEmpty())
        {
            stream << "library " << libraryName << ";\n";
            // A library lib1 gives the clause lib1.all, placed behind the clauses that the
            // generator already had.
            generator_.useClauses.append(QStringLiteral("%1.all").arg(libraryName));
        }
    }
    generator_.useClauses.append(QStringLiteral("IEEE.std_logic_1164.all"));
    generator_.useClauses.removeDuplicates();
    for (const QString& clause : qAsConst(generator_.useClauses))
    {
        stream << "use " << clause << ";\n";
    }
    stream << "\n";

    stream << "entity " << generator_.entityName << " is\n\n";
    writeGenerics(stream);
    writePorts(stream);
    stream << "end " << generator_.entityName << ";\n\n";

    // An empty view name, an unknown view and a view without a description all end in the blank
    // line of the else branch.
    const QSharedPointer<View> view = generator_.viewName.isEmpty() ? QSharedPointer<View>() : viewOf(*generator_.topComponent, generator_.viewName);
    if (view && !view->description().isEmpty())
    {
        writeVhdlComment(view->description(), stream, QString());
    }
    else
    {
        stream << "\n";
    }
    stream << "architecture " << generator_.architectureName() << " of " << generator_.entityName << " is\n\n";
    writeSignals(stream);
    writeComponentDeclarations(stream);
    writeUserDeclarations(stream);
    stream << "\nbegin\n\n";
    writeUserAssignments(stream);
    writeConnectionAssignments(stream);
    writeComponentInstances(stream);
    stream << "end " << generator_.architectureName() << ";\n\n";
}

void VhdlFileWriter::writeHeader(QTextStream& stream, const QString& fileName)
{
    const QString user = Utils::getUserName(QSettings());
    // The clock is read once, so that date and time belong to the same moment even around
    // midnight.
    const QDateTime now = QDateTime::currentDateTime();
    stream << "-- ***************************************************\n";
    // A line break in a value would end the VHDL comment and leave the rest as code, so single
    // values pass through vhdlOneLine; the description, which may have several lines, goes through
    // writeVhdlComment.
    stream << "-- File         : " << vhdlOneLine(fileName) << "\n";
    stream << "-- Creation date: " << now.date().toString(QStringLiteral("dd.MM.yyyy")) << "\n";
    stream << "-- Creation time: " << now.time().toString(QStringLiteral("hh:mm:ss")) << "\n";
    stream << "-- Description  : \n";
    writeVhdlComment(generator_.topComponent->getDescription(), stream, QString());
    stream << "-- \n";
    stream << "-- Created by   : " << vhdlOneLine(user) << "\n";
    stream << "-- This file was generated with Corvena vhdl generator\n";
    stream << "-- based on IP-XACT component " << vhdlOneLine(generator_.topComponent->getVlnv().toString()) << "\n";
    stream << "-- whose XML file is " << vhdlOneLine(generator_.library->getPath(generator_.topComponent->getVlnv())) << "\n";
    stream << "-- ***************************************************\n";
}

void VhdlFileWriter::writeGenerics(QTextStream& stream)
{
    if (!generator_.topGenerics.isEmpty())
    {
        writeVhdlGenericClause(stream, generator_.topGenerics, QStringLiteral("  "));
        stream << "\n";
    }
}

void VhdlFileWriter::writePorts(QTextStream& stream)
{
    // VHDL allows no empty port clause, so the clause is left out when no port would stand in it
    // uncommented.
    if (!generator_.topPorts.isEmpty() && containsUncommentedPort(generator_.topPorts))
    {
        writeVhdlPortClause(stream, generator_.topPorts, *generator_.topComponent, QStringLiteral("  "));
        stream << "\n";
    }
}

void VhdlFileWriter::writeSignals(QTextStream& stream)
{
    // The same signal can stand in the table under several connection ends; the set of pointers
    // has it declared once, at its first place, as VHDL refuses a second declaration of a name.
    QSet<QSharedPointer<VhdlSignal>> written;
    for (const QSharedPointer<VhdlSignal>& signal : qAsConst(generator_.signalTable))
    {
        if (!written.contains(signal))
        {
            written.insert(signal);
            signal->write(stream);
        }
    }
    for (const QSharedPointer<VhdlSignal>& signal : qAsConst(generator_.fillerSignals_))
    {
        signal->write(stream);
    }
    stream << "\n";
}

void VhdlFileWriter::writeComponentDeclarations(QTextStream& stream)
{
    for (const QSharedPointer<VhdlComponentDeclaration>& declaration : qAsConst(generator_.componentDeclarations))
    {
        declaration->write(stream);
        // A configuration specification belongs in the declarative part and needs its component
        // declared first, so it follows the declaration here instead of standing with the
        // instance.
        for (const QSharedPointer<VhdlComponentInstance>& instance : declaration->instantiations())
        {
            instance->writeConfigurationSpecification(stream);
        }
        stream << "\n";
    }
}

void VhdlFileWriter::writeUserDeclarations(QTextStream& stream)
{
    // Written after the generated signals and components, so that user declarations can refer to
    // them.
    VhdlUserCode::writeDeclarations(stream, generator_.userDeclarations);
}

void VhdlFileWriter::writeUserAssignments(QTextStream& stream)
{
    VhdlUserCode::writeAssignments(stream, generator_.userAssignments);
}

void VhdlFileWriter::writeConnectionAssignments(QTextStream& stream)
{
    for (const QString& assignment : qAsConst(generator_.connectionAssignments_))
    {
        // The semicolon is added here, so the stored assignments must come without one.
        stream << "  " << assignment << ";\n";
    }
    if (!generator_.connectionAssignments_.isEmpty())
    {
        stream << "\n";
    }
}

void VhdlFileWriter::writeComponentInstances(QTextStream& stream)
{
    for (const QSharedPointer<VhdlComponentInstance>& instance : qAsConst(generator_.instances))
    {
        instance->write(stream);
        stream << "\n";
    }
}

