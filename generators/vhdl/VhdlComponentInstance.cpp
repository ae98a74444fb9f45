/*
 * Represents one instance of a declared component and writes its VHDL instantiation statement. The
 * constructor settles the type and architecture from the view and collects the ports' default
 * values; then the generic and port maps are filled, and the write methods print them. Several
 * mappings of one port may be held at once, and only associationLines decides which of them are
 * live code and which become comments. Defaults must be filled in after the real connections,
 * because a port that is already connected gets none. Most questions about ports are passed on to
 * the declaration.
 */
#include "VhdlComponentInstance.h"

#include "VhdlComponentDeclaration.h"
#include "VhdlGeneral.h"
#include "VhdlGeneric.h"
#include "VhdlPort.h"

#include <docmodel/component/Component.h>
#include <docmodel/component/ComponentInstantiation.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/View.h>

#include <QSet>
#include <QTextStream>

namespace
{
const QChar Q = QLatin1Char('"');
}

// The declaration is a plain pointer that is not owned and must outlive the instance. It may not
// be null, as it is read at once. If the view leads to no instantiation, the type name stays the
// one that the declaration has at this moment and the architecture stays empty.
VhdlComponentInstance::VhdlComponentInstance(QObject* parent, VhdlComponentDeclaration* declaration,
    const QString& instanceName, const QString& viewName, const QString& description) :
    QObject(parent), VhdlObject(instanceName, description), declaration_(declaration),
    typeName_(declaration->getTypeName())
{
    const QSharedPointer<Component> component = declaration->getComponent();
    for (const QSharedPointer<View>& view : *component->getViews())
    {
        if (view->name() != viewName)
        {
            continue;
        }
        for (const QSharedPointer<ComponentInstantiation>& instantiation : *component->getComponentInstantiations())
        {
            if (instantiation->name() == view->getComponentInstantiationRef())
            {
                typeName_ = instantiation->getModuleName();
                // Passed on to the declaration, so an instance created later starts from this
                // name.
                declaration->setTypeName(typeName_);
                architecture_ = instantiation->getArchitectureName();
                break;
            }
        }
        // Only the first view of that name counts, whether or not its instantiation was found.
        break;
    }

    for (const QSharedPointer<Port>& port : *component->getPorts())
    {
        const QSharedPointer<Wire> wire = port->getWire();
        // A port without a wire gets an empty default, which useDefaultsForOtherPorts later treats
        // as no default.
        defaultPortConnections_.insert(port->name(), wire ? wire->getDefaultDriverValue() : QString());
    }
}

void VhdlComponentInstance::addGenericMap(const QString& genericName, const QString& value)
{
    // A generic holds one value, so the new one replaces the old. The notice has to be sent before
    // the insertion, while the old value can still be read.
    if (genericMap_.contains(genericName))
    {
        emit noticeMessage(tr("The instance %1:%2 already contained generic mapping ").arg(typeName_, getName()) +
            Q + QStringLiteral("%1 => %2").arg(genericName, genericMap_.value(genericName)) + Q + tr(" but ") + Q +
            QStringLiteral("%1 => %2").arg(genericName, value) + Q + tr(" replaced it."));
    }
    genericMap_.insert(genericName, value);
}

void VhdlComponentInstance::removeGenericMap(const QString& genericName)
{
    genericMap_.remove(genericName);
}

// Builds the two ends from their names, bounds and types and leaves the work to the overload
// below.
void VhdlComponentInstance::addPortMap(const QString& portName, const QString& portLeft, const QString& portRight,
    const QString& portType, const QString& signalName, const QString& signalLeft, const QString& signalRight,
    const QString& signalType)
{
    addPortMap(VhdlPortMap(portName, portLeft, portRight, portType),
        VhdlPortMap(signalName, signalLeft, signalRight, signalType));
}

void VhdlComponentInstance::addPortMap(const VhdlPortMap& portEnd, const VhdlPortMap& actualEnd)
{
    // Works on a copy, since the declaration may change the name and indices by which the formal
    // is written. A port that the declaration does not have is still mapped, just as it was given.
    VhdlPortMap formal = portEnd;
    const QSharedPointer<VhdlPort> declared = declaration_->findPort(portEnd.getName());
    if (declared)
    {
        // The formal is written by the name and in the indices of its declaration.
        formal.setVhdlName(declared->getVhdlLegalName());
        formal.setIndexing(declared->indexOffset(), declared->isAscending());
    }
    const auto held = portMap_.constFind(formal);
    // The notices only report; nothing is replaced, because the multimap keeps both entries.
    if (held != portMap_.cend())
    {
        emit noticeMessage(tr("The instance %1:%2 already contains mapping ").arg(typeName_, getName()) + Q +
            QStringLiteral("%1 => %2").arg(formal.getMappingText(), held.value().getMappingText()) + Q);
        emit noticeMessage(tr("Instance %1:%2 now has also port mapping ").arg(typeName_, getName()) + Q +
            QStringLiteral("%1 => %2").arg(formal.getMappingText(), actualEnd.getMappingText()) + Q);
    }
    // QMultiMap returns entries with equal keys from newest to oldest, and associationLines relies
    // on that to keep the newest one live.
    portMap_.insert(formal, actualEnd);
}

void VhdlComponentInstance::removePortMap(const VhdlPortMap& portEnd, const VhdlPortMap& actualEnd)
{
    // Starts at the first entry with an equal key and stops at the first greater one, so only
    // mappings of this formal are looked at.
    for (auto entry = portMap_.find(portEnd); entry != portMap_.end() && !(portEnd < entry.key()); ++entry)
    {
        if (entry.value().getMappingText() == actualEnd.getMappingText())
        {
            // Erasing makes the iterator invalid, so the method returns at once. One call removes
            // one mapping, even if an equal one is held twice.
            portMap_.erase(entry);
            return;
        }
    }
}

// A connection of part of the port counts too. The name is compared with its case, as the model
// gives it.
bool VhdlComponentInstance::hasConnection(const QString& portName) const
{
    for (const VhdlPortMap& portEnd : portMap_.keys())
    {
        if (portEnd.getName() == portName)
        {
            return true;
        }
    }
    return false;
}

void VhdlComponentInstance::useDefaultsForOtherPorts(const QMap<QString, QString>& literals)
{
    // A port with any mapping, even of a single bit, loses its default. This also makes a second
    // call harmless: the ports filled by the first call are mapped by then and drop out here.
    for (const VhdlPortMap& portEnd : portMap_.keys())
    {
        defaultPortConnections_.remove(portEnd.getName());
    }
    for (auto entry = defaultPortConnections_.cbegin(); entry != defaultPortConnections_.cend(); ++entry)
    {
        QString value = literals.value(entry.key());
        // An entry in the literals wins over the model's default, even when it is empty: with
        // "rst" mapped to an empty text the port stays open although the model has a default of 0.
        // The default is converted only when there is no entry. Literals for names that are not
        // among the remaining ports are ignored.
        if (!literals.contains(entry.key()) && !entry.value().isEmpty())
        {
            value = convertToVhdlDefaultValue(entry.value(), portType(entry.key()));
        }
        if (!value.isEmpty())
        {
            // Adds to portMap_ and not to the map being walked, so the iterators stay valid.
            addPortMap(VhdlPortMap(entry.key()), VhdlPortMap::literal(value));
        }
    }
}

QSharedPointer<Component> VhdlComponentInstance::componentModel() const { return declaration_->getComponent(); }
VLNV VhdlComponentInstance::componentModelVLNV() const { return declaration_->getComponent()->getVlnv(); }

QSharedPointer<BusInterface> VhdlComponentInstance::getBusInterface(const QString& interfaceName) const
{
    return declaration_->getComponent()->getBusInterface(interfaceName);
}

QString VhdlComponentInstance::portType(const QString& portName) const { return declaration_->portType(portName); }

QString VhdlComponentInstance::portLeftBound(const QString& portName) const
{
    return declaration_->portLeftBound(portName);
}

QString VhdlComponentInstance::portRightBound(const QString& portName) const
{
    return declaration_->portRightBound(portName);
}

VhdlComponentDeclaration* VhdlComponentInstance::declaration() const { return declaration_; }
QString VhdlComponentInstance::getTypeName() const { return typeName_; }
QString VhdlComponentInstance::architecture() const { return architecture_; }
const QMap<QString, QString>& VhdlComponentInstance::genericMap() const { return genericMap_; }
const QMultiMap<VhdlPortMap, VhdlPortMap>& VhdlComponentInstance::portMap() const { return portMap_; }

// Lists mapped names that the declaration has no generic for. write leaves these out without a
// word, so this is the way to learn of them.
QStringList VhdlComponentInstance::undeclaredGenerics() const
{
    QStringList undeclared;
    for (const QString& name : genericMap_.keys())
    {
        if (!declaration_->generics().contains(name))
        {
            undeclared.append(name);
        }
    }
    return undeclared;
}

// Binds the instance to a certain entity. For instance u0 of component fifo with module fifo_core
// and architecture rtl the line is "for u0 : fifo use entity work.fifo_core(rtl);". With no
// architecture and no renamed declaration nothing is written, and VHDL's default binding applies.
void VhdlComponentInstance::writeConfigurationSpecification(QTextStream& stream) const
{
    if (!architecture_.isEmpty())
    {
        // The module name may be empty, and then the component's own name stands in as the entity.
        const QString entity = typeName_.isEmpty() ? vhdlLegalName(declaration_->getName()) : vhdlLegalName(typeName_);
        stream << "  for " << getVhdlLegalName() << " : " << declaration_->getVhdlLegalName() << " use entity work."
               << entity << "(" << vhdlLegalName(architecture_) << ");\n";
    }
    else if (declaration_->isRenamed())
    {
        // The entity that the component's own name would have bound by default.
        stream << "  for " << getVhdlLegalName() << " : " << declaration_->getVhdlLegalName() << " use entity work."
               << vhdlLegalName(declaration_->getName()) << ";\n";
    }
}

QStringList VhdlComponentInstance::associationLines() const
{
    // VHDL allows one whole association per formal: the newest stays, a repetition and any part
    // of a formal that is already associated whole become comments. The formals are the model's
    // ports, which differ in case too.
    QSet<QString> wholeFormals;
    // A pass of its own, because a part may come before the whole in the map's order, and the
    // second pass has to know all whole formals from the start.
    for (auto entry = portMap_.cbegin(); entry != portMap_.cend(); ++entry)
    {
        if (!entry.key().isPartial())
        {
            wholeFormals.insert(entry.key().getName());
        }
    }
    QStringList lines;
    QSet<QString> written;
    for (auto entry = portMap_.cbegin(); entry != portMap_.cend(); ++entry)
    {
        QString line;
        QTextStream stream(&line);
        entry.key().write(stream);
        stream << " => " << entry.value().getMappingText();
        stream.flush();
        // Joins the model's name and the written form, so ports whose names differ only in case
        // stay apart, and so do different parts of one port. The line break keeps the two texts
        // from running together.
        const QString formal = entry.key().getName() + QLatin1Char('\n') + entry.key().getMappingText();
        const bool shadowed = entry.key().isPartial() && wholeFormals.contains(entry.key().getName());
        // Equal keys come newest first, so the first one met stays live. If port a was mapped to
        // s1 and then to s2, the lines are "a => s2" and "-- a => s1".
        if (written.contains(formal) || shadowed)
        {
            line.prepend(QStringLiteral("-- "));
        }
        written.insert(formal);
        lines.append(line);
    }
    return lines;
}

QStringList VhdlComponentInstance::descriptionLinesOfEarlierFiles() const
{
    if (getDescription().isEmpty())
    {
        return QStringList();
    }
    QStringList lines = vhdlCommentLines(getDescription(), QStringLiteral("  "));
    if (!lines.isEmpty())
    {
        // The first line gets its indent here, as write puts two blanks on the stream ahead of the
        // comment.
        lines.first().prepend(QStringLiteral("  "));
    }
    return lines;
}

// Writes the label and component name, then the generic map and the port map as far as they have
// lines. The closing semicolon comes at one of three places, depending on which of the maps are
// present.
void VhdlComponentInstance::write(QTextStream& stream) const
{
    if (!getDescription().isEmpty())
    {
        stream << "  ";
        writeVhdlComment(getDescription(), stream, QStringLiteral("  "));
    }
    stream << " " << getVhdlLegalName() << " : " << declaration_->getVhdlLegalName();

    QStringList generics;
    for (auto generic = genericMap_.cbegin(); generic != genericMap_.cend(); ++generic)
    {
        const QSharedPointer<VhdlGeneric> declared = declaration_->generics().value(generic.key());
        // A generic that is not declared would make the statement invalid, so it is skipped. The
        // value is written as it was given, under the declaration's spelling of the name.
        if (declared)
        {
            generics.append(vhdlPadded(declared->getVhdlLegalName()) + QStringLiteral(" => ") + generic.value());
        }
    }
    const QStringList ports = associationLines();
    // VHDL allows no empty map, so the statement ends right after the component name.
    if (generics.isEmpty() && ports.isEmpty())
    {
        stream << ";\n";
        return;
    }
    stream << "\n";

    // The last live line is searched for first, because commented lines may follow it. For a live,
    // a commented and a live line only the first gets a comma; for a live line followed by a
    // commented one there is none.
    const auto writeAssociations = [&stream](const QStringList& lines) {
        // A commented line carries no separator, and the last live line none either.
        int lastLive = -1;
        for (int i = 0; i < lines.size(); ++i)
        {
            if (!lines.at(i).startsWith(QLatin1String("--")))
            {
                lastLive = i;
            }
        }
        for (int i = 0; i < lines.size(); ++i)
        {
            stream << "      " << lines.at(i);
            if (i < lastLive && !lines.at(i).startsWith(QLatin1String("--")))
            {
                stream << ",";
            }
            stream << "\n";
        }
    };

    if (!generics.isEmpty())
    {
        stream << "    generic map (\n";
        writeAssociations(generics);
        stream << "    )";
        // The semicolon ends the whole statement, so it may stand here only when no port map
        // follows.
        stream << (ports.isEmpty() ? ";\n" : "\n");
    }
    if (!ports.isEmpty())
    {
        stream << "    port map (\n";
        writeAssociations(ports);
        stream << "    );\n";
    }
}
