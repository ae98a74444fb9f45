#include "RetainedOutput.h"

#include "RetainedContent.h"
#include "XmlBoolean.h"
#include "XmlMarkupWalk.h"
#include "XmlUtils.h"

#include <QHash>
#include <QRandomGenerator>
#include <QVarLengthArray>
#include <QVector>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace
{
struct Output
{
    QXmlStreamWriter* buffer = nullptr;
    // The attribute that marks an attached element in the buffer; random, so that no attribute
    // of a kept element can pass for it.
    QString marker;
    QVector<QSharedPointer<const RetainedContent>> attached;
    // The attribute that stands for the deferred attributes of an element in the buffer.
    QString deferredMarker;
    QVector<QVector<QPair<QString, QString>>> deferred;
    Output* previous = nullptr;
};

thread_local Output* current = nullptr;

// Inside a text, each node goes right after what came before it, so that the writer's layout does
// not go into the text.
void writeNodes(QXmlStreamWriter& writer, const QVector<RetainedContent::Node>& nodes, bool inText)
{
    for (const RetainedContent::Node& node : nodes)
    {
        if (inText)
        {
            XmlUtils::continueText(writer);
        }
        if (node.isComment)
        {
            XmlUtils::writeComment(writer, node.text);
        }
        else
        {
            XmlUtils::writeProcessingInstruction(writer, node.target, node.text);
        }
    }
}

// One attached content being put back, with what of it has been written.
class Placement
{
public:
    explicit Placement(const RetainedContent& content) : content_(content), written_(content.placedNodes.size(), false)
    {
        for (int i = 0; i < content.attributes.size(); ++i)
        {
            attributes_.insert(content.attributes.at(i).path, i);
        }
        for (int i = 0; i < content.placedNodes.size(); ++i)
        {
            nodesByParent_[content.placedNodes.at(i).parentPath].append(i);
        }
        for (const RetainedContent::Word& word : content.words)
        {
            words_.insert(wordKey(word.path, word.attribute), word.word);
            wordsInside_ = wordsInside_ || !word.path.isEmpty() || word.attribute.isEmpty();
        }
    }

    // Whether anything goes inside the element or below it, apart from its own attributes.
    bool reachesChildren() const
    {
        return !content_.placedNodes.isEmpty() || attributes_.size() > (ownAttributes() ? 1 : 0) || wordsInside_;
    }

    // The word a boolean at path, its text or the attribute, is written in: the one it was read
    // in while that states the value written, the written one otherwise.
    QString word(const QString& path, const QString& attribute, const QString& written) const
    {
        if (words_.isEmpty())
        {
            return written;
        }
        const auto found = words_.constFind(wordKey(path, attribute));
        if (found == words_.cend())
        {
            return written;
        }
        const XmlBoolean value = XmlBoolean::fromText(written);
        return value.isStated() && XmlBoolean::fromText(found.value()) == value ? found.value() : written;
    }

    // In the writing operations below, inText tells whether the element written into holds a
    // text.
    void writeLeading(QXmlStreamWriter& writer, bool inText) const { writeNodes(writer, content_.leading, inText); }

    const QVector<QPair<QString, QString>>* attributesAt(const QString& path) const
    {
        const auto found = attributes_.constFind(path);
        return found == attributes_.cend() ? nullptr : &content_.attributes.at(found.value()).attributes;
    }

    // Whether nodes stood inside the text of the element at path.
    bool hasTextNodes(const QString& path) const
    {
        const auto found = nodesByParent_.constFind(path);
        if (found != nodesByParent_.cend())
        {
            for (int i : found.value())
            {
                if (content_.placedNodes.at(i).beforeIndex == RetainedContent::BEFORE_TEXT)
                {
                    return true;
                }
            }
        }
        return false;
    }

    // The text of the element at path with the nodes that stood inside it: in their places while
    // it is the text the element was read with, before it otherwise.
    void writeText(QXmlStreamWriter& writer, const QString& path, const QString& text)
    {
        int written = 0;
        for (int i : nodesByParent_.value(path))
        {
            const RetainedContent::PlacedNodes& placed = content_.placedNodes.at(i);
            if (written_.at(i) || placed.beforeIndex != RetainedContent::BEFORE_TEXT)
            {
                continue;
            }
            if (placed.textOffset > written && placed.textOffset <= text.size() && placed.text == text)
            {
                XmlUtils::writeCharacters(writer, text.mid(written, placed.textOffset - written));
                written = placed.textOffset;
            }
            writeEntry(writer, i, true);
        }
        // Also when nothing is left, so that the text goes on to the end tag.
        XmlUtils::writeCharacters(writer, text.mid(written));
    }

    void writeBefore(QXmlStreamWriter& writer, const QString& parentPath, const QString& name, int index, bool inText)
    {
        const auto found = nodesByParent_.constFind(parentPath);
        if (found == nodesByParent_.cend())
        {
            return;
        }
        for (int i : found.value())
        {
            const RetainedContent::PlacedNodes& placed = content_.placedNodes.at(i);
            if (!written_.at(i) && placed.beforeIndex == index && placed.beforeName == name)
            {
                writeEntry(writer, i, inText);
            }
        }
    }

    // The nodes at the end of the element at path, and those whose place inside it is gone;
    // whether there were any.
    bool writeEnd(QXmlStreamWriter& writer, const QString& path, bool inText)
    {
        const auto found = nodesByParent_.constFind(path);
        bool wrote = false;
        if (found != nodesByParent_.cend())
        {
            for (int i : found.value())
            {
                if (!written_.at(i))
                {
                    writeEntry(writer, i, inText);
                    wrote = true;
                }
            }
        }
        return wrote;
    }

    // Whether there were any.
    bool writeRest(QXmlStreamWriter& writer, bool inText)
    {
        bool wrote = false;
        for (int i = 0; i < written_.size(); ++i)
        {
            if (!written_.at(i))
            {
                writeEntry(writer, i, inText);
                wrote = true;
            }
        }
        return wrote;
    }

private:
    bool ownAttributes() const { return attributes_.contains(QString()); }

    static QString wordKey(const QString& path, const QString& attribute)
    {
        return path + QLatin1Char('@') + attribute;
    }

    void writeEntry(QXmlStreamWriter& writer, int i, bool inText)
    {
        written_[i] = true;
        writeNodes(writer, content_.placedNodes.at(i).nodes, inText);
    }

    const RetainedContent& content_;
    QVector<bool> written_;
    QHash<QString, int> attributes_;
    QHash<QString, QVector<int>> nodesByParent_;
    QHash<QString, QString> words_;
    // Whether a word is kept for anything but the element's own attributes.
    bool wordsInside_ = false;
};

struct Frame
{
    Placement* placement = nullptr;
    QString path;
    bool isAttached = false;
    bool hasChildren = false;
    // Whether nodes go inside the element's text, which is then gathered before it is written.
    bool hasTextNodes = false;
    // Whether the element's children are its text, between which the writer must not lay out.
    bool inText = false;
    // Whether what was written last inside the element is no character data: its start tag, a
    // node or a child element.
    bool afterNode = true;
    qint64 startOffset = 0;
    QVector<QPair<QString, int>> counts;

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

// Whether the text reads as XML to its end, as the copy must read it. For each element, in the
// order they start, inText tells whether its children are its text: it holds character data, or
// no child element. The copy must know it before it writes the first child.
bool readsBack(const QString& text, std::vector<bool>& inText)
{
    struct Open
    {
        size_t index;
        bool holdsText;
        bool holdsElements;
    };
    QVarLengthArray<Open, 32> open;
    QXmlStreamReader reader(text);
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd())
    {
        switch (reader.readNext())
        {
        case QXmlStreamReader::StartElement:
            if (!open.isEmpty())
            {
                open.last().holdsElements = true;
            }
            open.append({inText.size(), false, false});
            inText.push_back(false);
            break;
        case QXmlStreamReader::EndElement:
            inText[open.last().index] = open.last().holdsText || !open.last().holdsElements;
            open.removeLast();
            break;
        case QXmlStreamReader::Characters:
        case QXmlStreamReader::EntityReference:
            if (!open.isEmpty())
            {
                open.last().holdsText = true;
            }
            break;
        default:
            break;
        }
    }
    return !reader.hasError();
}

// Searched for byte by byte, which takes a fraction of the time of a search character by character:
// a byte of a carriage return is found in no other character of the texts a document usually holds.
bool holdsCarriageReturn(const QString& text)
{
    const char* const bytes = reinterpret_cast<const char*>(text.constData());
    const size_t size = size_t(text.size()) * sizeof(QChar);
    for (const char* at = bytes; (at = static_cast<const char*>(std::memchr(at, '\r', size - size_t(at - bytes))));
         ++at)
    {
        if (text.at(int((at - bytes) / 2)) == QLatin1Char('\r'))
        {
            return true;
        }
    }
    return false;
}

// Whether the buffer holds a carriage return, which every reader reads as a line feed where it
// stands as the character: those in texts, where the writers wrote them, become references, which
// the copy reads as the character and writes as a reference again. Inside comments, processing
// instructions and CDATA sections no reference can stand, and the copy reads each as the line
// feed that any reader reads.
bool referToCarriageReturns(QString& text)
{
    if (!holdsCarriageReturn(text))
    {
        return false;
    }
    const ushort* const begin = text.utf16();
    QString referred;
    referred.reserve(text.size() + 64);
    const ushort* const end = begin + text.size();
    const ushort* copied = begin;
    const auto referInText = [&copied, &referred](const ushort* from, const ushort* to) {
        const ushort carriageReturn = '\r';
        for (const ushort* at = std::find(from, to, carriageReturn); at != to;
             at = std::find(at + 1, to, carriageReturn))
        {
            referred.append(QStringView(copied, at - copied)).append(QLatin1String("&#13;"));
            copied = at + 1;
        }
    };
    XmlMarkupWalk::walk(begin, end, referInText, [](const ushort*, const ushort*) {});
    referred.append(QStringView(copied, end - copied));
    text = referred;
    return true;
}

// Copies the buffer to the writer, putting the attached contents back.
class Copy
{
public:
    Copy(const QString& text, const std::vector<bool>& inText, const Output& output, QXmlStreamWriter& writer)
        : reader_(text), inText_(inText), output_(output), writer_(writer)
    {
        reader_.setNamespaceProcessing(false);
    }

    void run()
    {
        bool hasDeclaration = false;
        while (!reader_.atEnd())
        {
            const QXmlStreamReader::TokenType token = reader_.readNext();
            if (!isPlainText(token))
            {
                writeGatheredText();
            }
            switch (token)
            {
            case QXmlStreamReader::StartDocument:
                hasDeclaration = !reader_.documentVersion().isEmpty();
                if (hasDeclaration)
                {
                    writer_.writeStartDocument();
                }
                break;
            case QXmlStreamReader::EndDocument:
                if (hasDeclaration)
                {
                    writer_.writeEndDocument();
                }
                break;
            case QXmlStreamReader::StartElement:
                startElement();
                break;
            case QXmlStreamReader::EndElement:
                endElement();
                break;
            case QXmlStreamReader::Characters:
                noteChild();
                if (reader_.isCDATA())
                {
                    writer_.writeCDATA(reader_.text().toString());
                    noteText();
                }
                else if (!frames_.isEmpty() && frames_.last().hasTextNodes)
                {
                    gatheredText_ += reader_.text();
                }
                else
                {
                    XmlUtils::writeCharacters(writer_, textWord(reader_.text().toString()));
                    noteText();
                }
                break;
            case QXmlStreamReader::Comment:
                noteChild();
                beforeNode();
                writer_.writeComment(reader_.text().toString());
                break;
            case QXmlStreamReader::ProcessingInstruction:
                noteChild();
                beforeNode();
                writer_.writeProcessingInstruction(reader_.processingInstructionTarget().toString(),
                    reader_.processingInstructionData().toString());
                break;
            case QXmlStreamReader::EntityReference:
                noteChild();
                writer_.writeEntityReference(reader_.name().toString());
                noteText();
                break;
            case QXmlStreamReader::DTD:
                writer_.writeDTD(reader_.text().toString());
                break;
            default:
                break;
            }
        }
    }

private:
    void noteChild()
    {
        if (!frames_.isEmpty())
        {
            frames_.last().hasChildren = true;
        }
    }

    // Character data was written last in the innermost element.
    void noteText()
    {
        if (!frames_.isEmpty())
        {
            frames_.last().afterNode = false;
        }
    }

    // A node or a child element follows in the innermost element: inside a text it goes right
    // after what came before it, so that the writer's layout does not go into the text.
    void beforeNode()
    {
        if (!frames_.isEmpty())
        {
            Frame& frame = frames_.last();
            if (frame.inText)
            {
                XmlUtils::continueText(writer_);
            }
            frame.afterNode = true;
        }
    }

    bool isPlainText(QXmlStreamReader::TokenType token) const
    {
        return token == QXmlStreamReader::Characters && !reader_.isCDATA();
    }

    void writeGatheredText()
    {
        if (gatheredText_.isEmpty())
        {
            return;
        }
        const Frame& frame = frames_.last();
        frame.placement->writeText(writer_, frame.path, textWord(gatheredText_));
        noteText();
        gatheredText_.clear();
    }

    Placement* takeAttachment(QXmlStreamAttributes& attributes)
    {
        for (int i = 0; i < attributes.size(); ++i)
        {
            if (attributes.at(i).qualifiedName() == output_.marker)
            {
                const int index = attributes.at(i).value().toInt();
                attributes.remove(i);
                if (index < 0 || index >= output_.attached.size())
                {
                    return nullptr;
                }
                placements_.push_back(std::make_unique<Placement>(*output_.attached.at(index)));
                return placements_.back().get();
            }
        }
        return nullptr;
    }

    const QVector<QPair<QString, QString>>* takeDeferred(QXmlStreamAttributes& attributes) const
    {
        for (int i = 0; i < attributes.size(); ++i)
        {
            if (attributes.at(i).qualifiedName() == output_.deferredMarker)
            {
                const int index = attributes.at(i).value().toInt();
                attributes.remove(i);
                return index >= 0 && index < output_.deferred.size() ? &output_.deferred.at(index) : nullptr;
            }
        }
        return nullptr;
    }

    void startElement()
    {
        noteChild();
        const QString name = reader_.qualifiedName().toString();
        QXmlStreamAttributes attributes = reader_.attributes();
        Placement* attached = takeAttachment(attributes);
        const QVector<QPair<QString, QString>>* deferred = takeDeferred(attributes);

        Frame frame;
        const bool parentInText = !frames_.isEmpty() && frames_.last().inText;
        if (!frames_.isEmpty())
        {
            Frame& parent = frames_.last();
            const int index = parent.nextIndex(name);
            if (parent.placement)
            {
                parent.placement->writeBefore(writer_, parent.path, name, index, parentInText);
                frame.placement = parent.placement;
                frame.path = RetainedContent::childPath(parent.path, name, index);
            }
        }
        if (attached)
        {
            attached->writeLeading(writer_, parentInText);
            frame.placement = attached->reachesChildren() ? attached : nullptr;
            frame.path.clear();
            frame.isAttached = true;
        }
        frame.inText = nextElement_ < inText_.size() && inText_[nextElement_];
        ++nextElement_;

        beforeNode();
        writer_.writeStartElement(name);
        const Placement* own = attached ? attached : frame.placement;
        // Attributes were deferred only without characters XML forbids.
        if (deferred)
        {
            for (const auto& attribute : *deferred)
            {
                writer_.writeAttribute(
                    attribute.first, attributeWord(own, frame.path, attribute.first, attribute.second));
            }
        }
        for (const QXmlStreamAttribute& attribute : attributes)
        {
            const QString attributeName = attribute.qualifiedName().toString();
            writer_.writeAttribute(
                attributeName, attributeWord(own, frame.path, attributeName, attribute.value().toString()));
        }
        writeRetainedAttributes(own, frame.path, attributes);
        frame.hasTextNodes = frame.placement && frame.placement->hasTextNodes(frame.path);
        frame.startOffset = reader_.characterOffset();
        frames_.append(frame);
    }

    static QString attributeWord(const Placement* placement, const QString& path, const QString& name,
        const QString& value)
    {
        return placement ? placement->word(path, name, value) : value;
    }

    // The text of the innermost element, or the word its boolean was read in.
    QString textWord(const QString& text) const
    {
        if (frames_.isEmpty() || !frames_.last().placement)
        {
            return text;
        }
        return frames_.last().placement->word(frames_.last().path, QString(), text);
    }

    void writeRetainedAttributes(const Placement* placement, const QString& path,
        const QXmlStreamAttributes& written)
    {
        const auto* retained = placement ? placement->attributesAt(path) : nullptr;
        if (!retained)
        {
            return;
        }
        for (const auto& attribute : *retained)
        {
            if (!written.hasAttribute(attribute.first))
            {
                writer_.writeAttribute(attribute.first, XmlUtils::withoutForbiddenCharacters(attribute.second));
            }
        }
    }

    void endElement()
    {
        const Frame frame = frames_.takeLast();
        bool wroteInside = frame.hasChildren;
        bool endsInNode = frame.afterNode;
        if (frame.placement)
        {
            const bool wroteEnd = frame.placement->writeEnd(writer_, frame.path, frame.inText);
            const bool wroteRest = frame.isAttached && frame.placement->writeRest(writer_, frame.inText);
            wroteInside = wroteInside || wroteEnd || wroteRest;
            endsInNode = endsInNode || wroteEnd || wroteRest;
        }
        // An element written with an end tag keeps it; one that holds a text ends it right after
        // its last child.
        const bool keepsEndTag = !wroteInside && reader_.characterOffset() != frame.startOffset;
        if (keepsEndTag || (frame.inText && wroteInside && endsInNode))
        {
            XmlUtils::continueText(writer_);
        }
        writer_.writeEndElement();
    }

    QXmlStreamReader reader_;
    const std::vector<bool>& inText_;
    // The index of the next element to start, in the order of inText_.
    size_t nextElement_ = 0;
    const Output& output_;
    QXmlStreamWriter& writer_;
    QVector<Frame> frames_;
    std::vector<std::unique_ptr<Placement>> placements_;
    // The text of the innermost element read so far, while nodes are to go inside it.
    QString gatheredText_;
};
}

void RetainedOutput::write(QXmlStreamWriter& writer, const std::function<void(QXmlStreamWriter&)>& writeDocument)
{
    QString text;
    QXmlStreamWriter buffer(&text);
    Output output;
    output.buffer = &buffer;
    output.marker = QStringLiteral("corvena-retained-") + QString::number(QRandomGenerator::global()->generate64(), 16);
    output.deferredMarker = output.marker + QStringLiteral("-attributes");
    output.previous = current;
    current = &output;
    writeDocument(buffer);
    current = output.previous;

    // The stream writer drops the characters XML forbids from texts and attribute values itself
    // and notes an error; those it lets through (the surrogates that form no pair, and all of
    // them where the writer does not check) are dropped here, so only the copy reaches the writer.
    const bool removed = XmlUtils::removeForbiddenCharacters(text);
    const bool dropped = removed || buffer.hasError();
    const bool carriageReturns = referToCarriageReturns(text);

    // Without anything to put back, drop or refer to, writing the document again is cheaper than
    // copying it. A buffer that does not read back (it refers to entities without their
    // declarations, or a writer wrote malformed XML) would end the copy where it stops reading:
    // it is written as it stands instead, whole, and left to the reader to refuse.
    std::vector<bool> inText;
    if ((output.attached.isEmpty() && !dropped && !carriageReturns) || !readsBack(text, inText))
    {
        writeDocument(writer);
    }
    else
    {
        Copy(text, inText, output, writer).run();
    }
}

bool RetainedOutput::deferAttributes(QXmlStreamWriter& writer, const QVector<QPair<QString, QString>>& attributes)
{
    if (!current || current->buffer != &writer)
    {
        return false;
    }
    // Characters XML forbids go into the buffer, which notes that they are dropped.
    for (const auto& attribute : attributes)
    {
        QString value = attribute.second;
        if (XmlUtils::removeForbiddenCharacters(value))
        {
            return false;
        }
    }
    writer.writeAttribute(current->deferredMarker, QString::number(current->deferred.size()));
    current->deferred.append(attributes);
    return true;
}

void RetainedOutput::attach(QXmlStreamWriter& writer, const QSharedPointer<const RetainedContent>& content)
{
    if (current && current->buffer == &writer && content)
    {
        writer.writeAttribute(current->marker, QString::number(current->attached.size()));
        current->attached.append(content);
    }
}
