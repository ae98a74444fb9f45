#include "RetentionScope.h"

#include "RetainedContent.h"
#include "RetainedElements.h"

#include <QDomNamedNodeMap>
#include <QDomProcessingInstruction>
#include <QSet>
#include <QVector>

#include <algorithm>

namespace
{
// A node's identity, the same for every handle of it.
class NodeIdentity : public QDomNode
{
public:
    static const void* of(const QDomNode& node) { return NodeIdentity(node).impl; }

private:
    explicit NodeIdentity(const QDomNode& node) : QDomNode(node) {}
};

struct Session
{
    // Elements of the scopes that ended: read into model elements of their own.
    QSet<const void*> inner;
    QSet<const void*> keptWhole;
    QSet<const void*> keptAttributes;
};

thread_local Session* session = nullptr;

const QString OWN_PREFIX = QStringLiteral("corvena:");
const QString STANDARD_PREFIX = QStringLiteral("ipxact:");

// The unprefixed attributes that readers hold in typed fields of the model: whether and how they
// are written is the writers' decision alone.
const QSet<QString>& typedAttributes()
{
    static const QSet<QString> attributes = [] {
        QSet<QString> result;
        const auto add = [&result](const QString& element, const QStringList& names) {
            for (const QString& name : names)
            {
                result.insert(element + QLatin1Char('@') + name);
            }
        };
        const QStringList vlnv = {QStringLiteral("vendor"), QStringLiteral("library"), QStringLiteral("name"),
            QStringLiteral("version")};
        for (const char* element : {"componentRef", "busType", "abstractionRef", "vlnv", "extends", "designRef",
                 "designConfigurationRef", "generatorChainConfiguration", "abstractorRef"})
        {
            add(STANDARD_PREFIX + QLatin1String(element), vlnv);
        }
        add(QStringLiteral("ipxact:fileType"), {QStringLiteral("user")});
        add(QStringLiteral("ipxact:enumeration"), {QStringLiteral("text"), QStringLiteral("help")});
        add(QStringLiteral("ipxact:isIncludeFile"), {QStringLiteral("externalDeclarations")});
        add(QStringLiteral("ipxact:logicalName"), {QStringLiteral("default")});
        add(QStringLiteral("ipxact:flags"), {QStringLiteral("append")});
        add(QStringLiteral("ipxact:otherClockDriver"), {QStringLiteral("clockName"), QStringLiteral("clockSource")});
        for (const char* element : {"clockPeriod", "clockPulseOffset", "clockPulseDuration"})
        {
            add(STANDARD_PREFIX + QLatin1String(element), {QStringLiteral("units")});
        }
        add(QStringLiteral("ipxact:addressSpaceRef"), {QStringLiteral("addressSpaceRef")});
        add(QStringLiteral("ipxact:field"), {QStringLiteral("fieldID")});
        add(QStringLiteral("ipxact:reset"), {QStringLiteral("resetTypeRef")});
        add(QStringLiteral("ipxact:modifiedWriteValue"), {QStringLiteral("modify")});
        add(QStringLiteral("ipxact:readAction"), {QStringLiteral("modify")});
        add(QStringLiteral("ipxact:testable"), {QStringLiteral("testConstraint")});
        add(QStringLiteral("ipxact:componentGenerator"), {QStringLiteral("hidden"), QStringLiteral("scope")});
        add(QStringLiteral("ipxact:language"), {QStringLiteral("strict")});
        add(QStringLiteral("ipxact:portMap"), {QStringLiteral("invert")});
        add(QStringLiteral("ipxact:memoryMapRef"), {QStringLiteral("memoryMapRef")});
        add(QStringLiteral("ipxact:transparentBridge"), {QStringLiteral("masterRef")});
        add(QStringLiteral("ipxact:monitor"), {QStringLiteral("interfaceMode")});
        add(QStringLiteral("ipxact:wire"), {QStringLiteral("allLogicalDirectionsAllowed")});
        add(QStringLiteral("ipxact:transactional"), {QStringLiteral("allLogicalInitiativesAllowed")});
        add(QStringLiteral("ipxact:typeName"), {QStringLiteral("constrained"), QStringLiteral("exact")});
        add(QStringLiteral("ipxact:kind"), {QStringLiteral("custom")});
        add(QStringLiteral("ipxact:protocolType"), {QStringLiteral("custom")});
        add(QStringLiteral("ipxact:extension"), {QStringLiteral("mandatory")});
        add(QStringLiteral("ipxact:function"), {QStringLiteral("replicate")});
        add(QStringLiteral("ipxact:memoryRemap"), {QStringLiteral("state")});
        add(QStringLiteral("ipxact:remapAddress"), {QStringLiteral("state")});
        add(QStringLiteral("ipxact:enumeratedValue"), {QStringLiteral("usage")});
        add(QStringLiteral("ipxact:remapPort"), {QStringLiteral("portRef")});
        add(QStringLiteral("ipxact:requiresDriver"), {QStringLiteral("driverType")});
        add(QStringLiteral("ipxact:timingConstraint"),
            {QStringLiteral("clockEdge"), QStringLiteral("delayType"), QStringLiteral("clockName")});
        add(QStringLiteral("ipxact:cellSpecification"), {QStringLiteral("cellStrength")});
        add(QStringLiteral("ipxact:cellFunction"), {QStringLiteral("other")});
        add(QStringLiteral("ipxact:activeInterface"), {QStringLiteral("componentRef"), QStringLiteral("busRef")});
        add(QStringLiteral("ipxact:hierInterface"), {QStringLiteral("busRef")});
        add(QStringLiteral("ipxact:monitoredActiveInterface"),
            {QStringLiteral("componentRef"), QStringLiteral("busRef"), QStringLiteral("path")});
        add(QStringLiteral("ipxact:monitorInterface"),
            {QStringLiteral("componentRef"), QStringLiteral("busRef"), QStringLiteral("path")});
        add(QStringLiteral("ipxact:internalPortReference"), {QStringLiteral("componentRef"), QStringLiteral("portRef")});
        add(QStringLiteral("ipxact:externalPortReference"), {QStringLiteral("portRef")});
        add(QStringLiteral("ipxact:interfaceRef"), {QStringLiteral("componentRef"), QStringLiteral("busRef")});
        add(QStringLiteral("ipxact:view"), {QStringLiteral("viewRef")});
        return result;
    }();
    return attributes;
}

bool isNamespaceDeclaration(const QString& name)
{
    return name == QLatin1String("xmlns") || name.startsWith(QLatin1String("xmlns:"));
}

// Whether the attribute is one no reader keeps. The document element's namespace declarations and
// schema location belong to the document frame; the system's own elements keep their own
// attributes, except those of other namespaces.
bool isRetained(const QString& elementName, const QString& attribute, bool isDocumentElement)
{
    if (isNamespaceDeclaration(attribute))
    {
        return !isDocumentElement;
    }
    if (isDocumentElement && attribute == QLatin1String("xsi:schemaLocation"))
    {
        return false;
    }
    if (attribute.contains(QLatin1Char(':')))
    {
        return !(attribute.startsWith(OWN_PREFIX) && elementName.startsWith(OWN_PREFIX));
    }
    return elementName.startsWith(STANDARD_PREFIX) &&
        !typedAttributes().contains(elementName + QLatin1Char('@') + attribute);
}

QVector<QPair<QString, QString>> retainedAttributes(const QDomElement& element, bool isDocumentElement)
{
    QVector<QPair<QString, QString>> result;
    if (!element.hasAttributes() || (session && session->keptAttributes.contains(NodeIdentity::of(element))))
    {
        return result;
    }
    const QString elementName = element.tagName();
    const QDomNamedNodeMap attributes = element.attributes();
    for (int i = 0; i < attributes.count(); ++i)
    {
        const QDomNode attribute = attributes.item(i);
        const QString name = attribute.nodeName();
        if (isRetained(elementName, name, isDocumentElement))
        {
            result.append({name, attribute.nodeValue()});
        }
    }
    std::sort(result.begin(), result.end());
    return result;
}

bool isInner(const QDomNode& node)
{
    return session && !session->inner.isEmpty() && session->inner.contains(NodeIdentity::of(node));
}

// A comment or processing instruction as kept; any other node gives none.
bool retainedNode(const QDomNode& node, RetainedContent::Node& retained)
{
    if (node.isComment())
    {
        retained = {true, QString(), node.nodeValue()};
        return true;
    }
    if (node.isProcessingInstruction())
    {
        const QDomProcessingInstruction instruction = node.toProcessingInstruction();
        retained = {false, instruction.target(), instruction.data()};
        return true;
    }
    return false;
}

// One element being walked: its children not yet seen, and the count of each child name so far.
struct Level
{
    QDomNode next;
    QString path;
    QVector<QPair<QString, int>> counts;
    QVector<RetainedContent::Node> pending;

    int nextIndex(const QString& name)
    {
        for (QPair<QString, int>& count : counts)
        {
            if (count.first == name)
            {
                return count.second++;
            }
        }
        counts.append({name, 1});
        return 0;
    }
};
}

RetentionScope::RetentionScope(const QDomElement& element, RetainedElements& retained) : RetentionScope(element)
{
    retained_ = &retained;
}

RetentionScope::RetentionScope(const QDomElement& element)
    : element_(element), retained_(nullptr), isOutermost_(session == nullptr)
{
    if (isOutermost_)
    {
        session = new Session();
    }
}

void RetentionScope::setRetained(RetainedElements& retained) { retained_ = &retained; }

RetentionScope::~RetentionScope()
{
    if (!element_.isNull() && retained_)
    {
        gather();
    }
    if (isOutermost_)
    {
        delete session;
        session = nullptr;
    }
    else
    {
        session->inner.insert(NodeIdentity::of(element_));
    }
}

void RetentionScope::keepWhole(const QDomNode& node)
{
    if (session && !node.isNull())
    {
        session->keptWhole.insert(NodeIdentity::of(node));
    }
}

bool RetentionScope::isKeptWhole(const QDomNode& node)
{
    return session && !session->keptWhole.isEmpty() && session->keptWhole.contains(NodeIdentity::of(node));
}

void RetentionScope::keepAttributes(const QDomNode& element)
{
    if (session && !element.isNull())
    {
        session->keptAttributes.insert(NodeIdentity::of(element));
    }
}

void RetentionScope::gather() const
{
    RetainedContent content;
    RetainedContent::Node node;

    // The comments right before the element are its own, unless it is the document element,
    // whose are the document's top comments.
    const bool isDocumentElement = element_.parentNode().isDocument();
    if (!isDocumentElement)
    {
        for (QDomNode previous = element_.previousSibling(); !previous.isNull() && !previous.isElement();
             previous = previous.previousSibling())
        {
            if (retainedNode(previous, node) && !isKeptWhole(previous))
            {
                content.leading.prepend(node);
            }
        }
    }

    const auto ownAttributes = retainedAttributes(element_, isDocumentElement);
    if (!ownAttributes.isEmpty())
    {
        content.attributes.append({QString(), ownAttributes});
    }

    // Walked without recursion: a deep document must not exhaust the stack.
    QVector<Level> levels;
    levels.append({element_.firstChild(), QString(), {}, {}});
    while (!levels.isEmpty())
    {
        Level& level = levels.last();
        if (level.next.isNull())
        {
            if (!level.pending.isEmpty())
            {
                content.placedNodes.append({level.path, QString(), RetainedContent::AT_END, level.pending});
            }
            levels.removeLast();
            continue;
        }

        const QDomNode child = level.next;
        level.next = child.nextSibling();
        if (!child.isElement())
        {
            if (retainedNode(child, node))
            {
                if (!isKeptWhole(child))
                {
                    level.pending.append(node);
                }
            }
            else if (!level.pending.isEmpty() && !child.nodeValue().trimmed().isEmpty())
            {
                content.placedNodes.append({level.path, QString(), RetainedContent::BEFORE_TEXT, level.pending});
                level.pending.clear();
            }
            continue;
        }

        const QDomElement element = child.toElement();
        const QString name = element.tagName();
        const int index = level.nextIndex(name);
        if (isInner(element))
        {
            level.pending.clear();
            continue;
        }
        if (!level.pending.isEmpty())
        {
            content.placedNodes.append({level.path, name, index, level.pending});
            level.pending.clear();
        }
        if (isKeptWhole(element))
        {
            continue;
        }

        const QString path = RetainedContent::childPath(level.path, name, index);
        const auto attributes = retainedAttributes(element, false);
        if (!attributes.isEmpty())
        {
            content.attributes.append({path, attributes});
        }
        levels.append({element.firstChild(), path, {}, {}});
    }

    if (!content.isEmpty())
    {
        retained_->content_ = QSharedPointer<const RetainedContent>(new RetainedContent(std::move(content)));
    }
}
