/*
 * Collects what the model has no field for while a document is read: comments, processing
 * instructions, attributes and the words of booleans. Scopes on DOM elements nest and share one
 * session per thread, created by the outermost and deleted with it. Readers note exceptions and
 * words in that session through the static keep functions; when a scope ends, its destructor walks
 * the element, passes over elements whose own scopes ended inside it, and stores one
 * RetainedContent. Notes must therefore be made before the covering scope ends, and scopes must
 * end in reverse order of opening.
 */
#include "RetentionScope.h"

#include "ChildText.h"
#include "NodeIdentity.h"
#include "RetainedContent.h"
#include "RetainedElements.h"
#include "XmlUtils.h"

#include <QDomProcessingInstruction>
#include <QHash>
#include <QSet>
#include <QVarLengthArray>
#include <QVector>

#include <algorithm>

namespace
{
// State shared by the scopes open on one thread. Nodes are keyed by NodeIdentity, so a note made
// through one QDomNode handle is found again through another handle to the same node.
struct Session
{
    // The elements of the scopes that ended within the open ones, innermost last: each open
    // scope owns those from the size the list had when it opened.
    QVector<const void*> inner;
    // Nodes the walk leaves alone: a comment or instruction in here is not kept, and an element in
    // here is neither entered nor asked for its attributes.
    QSet<const void*> keptWhole;
    // Elements whose attributes are passed over while their children are still walked.
    QSet<const void*> keptAttributes;
    // The words of booleans noted by the readers, by element: the attribute (empty for the text)
    // and the word.
    QHash<const void*, QVector<QPair<QString, QString>>> words;
};

// Null while no scope is open on this thread; the static functions test for that and then do
// nothing.
thread_local Session* session = nullptr;

// Both prefixes are compared as plain text with qualified names, colon included, so a longer
// prefix that merely starts with the same letters does not match.
const QString OWN_PREFIX = QStringLiteral("corvena:");
const QString STANDARD_PREFIX = QStringLiteral("ipxact:");

// The unprefixed attributes that readers hold in typed fields of the model: whether and how they
// are written is the writers' decision alone.
const QHash<QString, QSet<QString>>& typedAttributes()
{
    // Built on the first call and not changed afterwards; the language makes the initialization of
    // a local static thread-safe, so readers on several threads can share the table. An element
    // absent from it has no typed attributes, and a reader that starts to hold an attribute in the
    // model needs an entry here, or the attribute is also kept as retained.
    static const QHash<QString, QSet<QString>> attributes = [] {
        QHash<QString, QSet<QString>> result;
        const auto add = [&result](const QString& element, const QStringList& names) {
            for (const QString& name : names)
            {
                result[element].insert(name);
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
        add(QStringLiteral("ipxact:internalPortReference"),
            {QStringLiteral("componentRef"), QStringLiteral("portRef")});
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
    // Tested before the general rule for prefixed names, because a declaration such as xmlns:a
    // contains a colon too and would otherwise be kept on the document element as well.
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
    // What is left has no prefix. On ipxact:fileType, user is in the table and is not retained,
    // while an unlisted name is; on an element outside the standard prefix neither would be.
    if (!elementName.startsWith(STANDARD_PREFIX))
    {
        return false;
    }
    const auto typed = typedAttributes().constFind(elementName);
    return typed == typedAttributes().cend() || !typed->contains(attribute);
}

QVector<QPair<QString, QString>> retainedAttributes(const QDomElement& element, bool isDocumentElement)
{
    QVector<QPair<QString, QString>> result;
    // The cheap test for attributes comes first, so that an element without any costs no lookup of
    // its identity.
    if (!element.hasAttributes() || (session && session->keptAttributes.contains(NodeIdentity::of(element))))
    {
        return result;
    }
    const QString elementName = element.tagName();
    for (const auto& attribute : XmlUtils::attributesOf(element))
    {
        if (isRetained(elementName, attribute.first, isDocumentElement))
        {
            result.append(attribute);
        }
    }
    // Sorted by name, so that the record, and with it the order in which the attributes are
    // written back, does not depend on the order the DOM hands them out.
    std::sort(result.begin(), result.end());
    return result;
}

// The elements of the scopes that ended within one scope: few, as a rule, so a list is searched;
// many are put in a set once.
class InnerElements
{
public:
    // Takes the entries of the list from first to its end. Up to 16 leave the set empty, which
    // contains() reads as the sign to search the list; from 17 on the set is filled. The list is
    // held by reference and must not change while this object is in use.
    InnerElements(const QVector<const void*>& all, int first) : all_(all), first_(first)
    {
        if (all_.size() - first_ > 16)
        {
            set_.reserve(all_.size() - first_);
            for (int i = first_; i < all_.size(); ++i)
            {
                set_.insert(all_.at(i));
            }
        }
    }

    bool contains(const QDomNode& node) const
    {
        if (first_ == all_.size())
        {
            return false;
        }
        const void* identity = NodeIdentity::of(node);
        if (!set_.isEmpty())
        {
            return set_.contains(identity);
        }
        for (int i = first_; i < all_.size(); ++i)
        {
            if (all_.at(i) == identity)
            {
                return true;
            }
        }
        return false;
    }

private:
    const QVector<const void*>& all_;
    int first_;
    QSet<const void*> set_;
};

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

// The path of the last of the walked elements below the first; made only when something is kept
// there, so that the walk itself builds no texts.
QString pathOf(const QVarLengthArray<QDomElement, 16>& walked)
{
    // The first walked element is the one the scope stands on; its path is empty, which is also
    // the path the copy gives an attached element. Hence the loop starts at 1.
    QString path;
    for (int i = 1; i < walked.size(); ++i)
    {
        path = RetainedContent::childPath(path, walked.at(i).tagName(), XmlUtils::indexAmongNamesakes(walked.at(i)));
    }
    return path;
}

// Nodes that stood in the text of the last walked element, after offset characters of it.
RetainedContent::PlacedNodes placedInText(const QVarLengthArray<QDomElement, 16>& walked, int offset,
    const QVector<RetainedContent::Node>& nodes)
{
    RetainedContent::PlacedNodes placed{pathOf(walked), QString(), RetainedContent::BEFORE_TEXT, nodes, 0, QString()};
    // With offset 0 the nodes stand before the text whatever it becomes, so the text is not
    // stored. Otherwise it is, because the copy uses the offset only while the text written equals
    // the one read.
    if (offset > 0)
    {
        placed.textOffset = offset;
        placed.text = elementText(walked.last());
    }
    return placed;
}

// The words noted for the element, at its path.
void addWords(RetainedContent& content, const QDomElement& element, const QString& path)
{
    // Needs an open session; gather() calls this only after finding that words were noted.
    const auto noted = session->words.constFind(NodeIdentity::of(element));
    if (noted != session->words.cend())
    {
        for (const auto& word : noted.value())
        {
            content.words.append({path, word.first, word.second});
        }
    }
}
}

// The record is written through this pointer when the scope ends, so retained must outlive the
// scope.
RetentionScope::RetentionScope(const QDomElement& element, RetainedElements& retained) : RetentionScope(element)
{
    retained_ = &retained;
}

RetentionScope::RetentionScope(const QDomElement& element)
    : element_(element), retained_(nullptr), isOutermost_(session == nullptr)
{
    // isOutermost_ was set from the null session just before, so only the scope that creates the
    // session deletes it.
    if (isOutermost_)
    {
        session = new Session();
    }
    firstInner_ = session->inner.size();
}

// For a scope opened before its target is known. It must be called before the scope ends; without
// a target the destructor gathers nothing.
void RetentionScope::setRetained(RetainedElements& retained) { retained_ = &retained; }

RetentionScope::~RetentionScope()
{
    // Gathering comes before the session is deleted or the list cut back, as it reads the noted
    // words, the kept nodes and the inner elements.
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
        // The elements that ended inside this scope give way to this one: the enclosing scope does
        // not descend into this element, so it will not meet them. If two scopes ended inside this
        // one, their two entries are replaced by a single entry.
        session->inner.resize(firstInner_);
        session->inner.append(NodeIdentity::of(element_));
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
    // The test for an empty set spares the identity lookup in documents where nothing was kept
    // whole.
    return session && !session->keptWhole.isEmpty() && session->keptWhole.contains(NodeIdentity::of(node));
}

void RetentionScope::keepAttributes(const QDomNode& element)
{
    if (session && !element.isNull())
    {
        session->keptAttributes.insert(NodeIdentity::of(element));
    }
}

void RetentionScope::keepWord(const QDomElement& element, const QString& attribute, const QString& word)
{
    if (session && !element.isNull())
    {
        QVector<QPair<QString, QString>>& words = session->words[NodeIdentity::of(element)];
        // One word is held per attribute of an element, with the empty name for its text; a later
        // note replaces the earlier one.
        const auto same = std::find_if(words.begin(), words.end(),
            [&attribute](const QPair<QString, QString>& noted) { return noted.first == attribute; });
        if (same == words.end())
        {
            words.append({attribute, word});
        }
        else
        {
            same->second = word;
        }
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
        // Goes back over texts as well and stops at the nearest element before this one. The nodes
        // are met last to first, so prepending restores document order.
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
    // Asked once, so that the walk looks up no identities for words when none were noted.
    const bool wordsNoted = !session->words.isEmpty();
    if (wordsNoted)
    {
        addWords(content, element_, QString());
    }

    // Walked without recursion: a deep document must not exhaust the stack. The comments seen
    // last belong to the element being walked, as nodes met in it are placed before they are
    // descended into.
    const InnerElements inner(session->inner, firstInner_);
    // walked, next and textSeen are parallel stacks: next holds the child to visit in the walked
    // element at the same depth. They grow and shrink together, except that an element is put on
    // walked first so that pathOf() can name it.
    QVarLengthArray<QDomElement, 16> walked;
    QVarLengthArray<QDomNode, 16> next;
    // For each element walked, the length of the text met in it so far.
    QVarLengthArray<int, 16> textSeen;
    walked.append(element_);
    next.append(element_.firstChild());
    textSeen.append(0);
    // Comments and instructions met since the last text or element, whose place is known only when
    // the following sibling, or the end of the parent, is reached.
    QVector<RetainedContent::Node> pending;
    while (!next.isEmpty())
    {
        const QDomNode child = next.last();
        if (child.isNull())
        {
            if (!pending.isEmpty())
            {
                // Nothing followed these nodes in their parent. Emptying pending here also keeps
                // them from being placed again in the element above.
                content.placedNodes.append({pathOf(walked), QString(), RetainedContent::AT_END, pending, 0, QString()});
                pending.clear();
            }
            next.removeLast();
            walked.removeLast();
            textSeen.removeLast();
            continue;
        }
        // Moved on before the child is handled, so that the walk resumes at the sibling once a
        // descent into the child is finished.
        next.last() = child.nextSibling();

        if (!child.isElement())
        {
            if (retainedNode(child, node))
            {
                if (!isKeptWhole(child))
                {
                    pending.append(node);
                }
            }
            else if (child.isText())
            {
                // A CDATA section is text, and so are blanks: the tree holds them only inside texts.
                if (!pending.isEmpty())
                {
                    // Text after the nodes means they stood within it. For ab, a comment, then cd,
                    // textSeen is 2 when cd arrives, so the comment is kept at offset 2; cd is
                    // counted only afterwards.
                    content.placedNodes.append(placedInText(walked, textSeen.last(), pending));
                    pending.clear();
                }
                // Counted in QChar units, the same units in which the copy later cuts the text at
                // the offset.
                textSeen.last() += child.nodeValue().size();
            }
            continue;
        }

        const QDomElement element = child.toElement();
        if (inner.contains(element))
        {
            // The scope of that element takes the nodes right before it as its leading ones, so
            // keeping them here too would write them twice.
            pending.clear();
            continue;
        }
        if (!pending.isEmpty())
        {
            // The element is not on walked yet, so the path is that of its parent. Name and index
            // say which child the nodes precede; the copy counts namesakes from 0, so a comment
            // before the second ipxact:port is filed under index 1.
            content.placedNodes.append(
                {pathOf(walked), element.tagName(), XmlUtils::indexAmongNamesakes(element), pending, 0, QString()});
            pending.clear();
        }
        // Comes after the pending nodes are placed: those before an element kept whole belong to
        // its parent and are still retained.
        if (isKeptWhole(element))
        {
            continue;
        }

        walked.append(element);
        const auto attributes = retainedAttributes(element, false);
        if (!attributes.isEmpty())
        {
            content.attributes.append({pathOf(walked), attributes});
        }
        if (wordsNoted && session->words.contains(NodeIdentity::of(element)))
        {
            addWords(content, element, pathOf(walked));
        }
        // Most elements hold one text and nothing else, which needs no walk.
        const QDomNode first = element.firstChild();
        // The element's attributes and words are already taken, so only its place on walked has to
        // be undone. One that holds a lone comment does not pass this test and is walked.
        if (first.isNull() || (first.isText() && first.nextSibling().isNull()))
        {
            walked.removeLast();
            continue;
        }
        next.append(first);
        textSeen.append(0);
    }

    // When nothing was found, content_ is left as it was, so a plain element costs no allocation.
    // The record is shared as const and does not change once stored.
    if (!content.isEmpty())
    {
        retained_->content_ = QSharedPointer<const RetainedContent>(new RetainedContent(std::move(content)));
    }
}
