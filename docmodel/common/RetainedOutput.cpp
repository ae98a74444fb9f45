#include "RetainedOutput.h"

#include "RetainedContent.h"
#include "XmlUtils.h"

#include <QHash>
#include <QRandomGenerator>
#include <QVector>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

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

void writeNodes(QXmlStreamWriter& writer, const QVector<RetainedContent::Node>& nodes)
{
    for (const RetainedContent::Node& node : nodes)
    {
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
    }

    // Whether anything goes inside the element or below it, apart from its own attributes.
    bool reachesChildren() const
    {
        return !content_.placedNodes.isEmpty() || attributes_.size() > (ownAttributes() ? 1 : 0);
    }

    void writeLeading(QXmlStreamWriter& writer) const { writeNodes(writer, content_.leading); }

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
        // Written as text first, so that the writer's indentation does not go into the text.
        writer.writeCharacters(QString());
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
                writer.writeCharacters(text.mid(written, placed.textOffset - written));
                written = placed.textOffset;
            }
            writeEntry(writer, i);
        }
        writer.writeCharacters(text.mid(written));
    }

    void writeBefore(QXmlStreamWriter& writer, const QString& parentPath, const QString& name, int index)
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
                writeEntry(writer, i);
            }
        }
    }

    // The nodes at the end of the element at path, and those whose place inside it is gone.
    void writeEnd(QXmlStreamWriter& writer, const QString& path)
    {
        const auto found = nodesByParent_.constFind(path);
        if (found != nodesByParent_.cend())
        {
            for (int i : found.value())
            {
                if (!written_.at(i))
                {
                    writeEntry(writer, i);
                }
            }
        }
    }

    void writeRest(QXmlStreamWriter& writer)
    {
        for (int i = 0; i < written_.size(); ++i)
        {
            if (!written_.at(i))
            {
                writeEntry(writer, i);
            }
        }
    }

private:
    bool ownAttributes() const { return attributes_.contains(QString()); }

    void writeEntry(QXmlStreamWriter& writer, int i)
    {
        written_[i] = true;
        writeNodes(writer, content_.placedNodes.at(i).nodes);
    }

    const RetainedContent& content_;
    QVector<bool> written_;
    QHash<QString, int> attributes_;
    QHash<QString, QVector<int>> nodesByParent_;
};

struct Frame
{
    Placement* placement = nullptr;
    QString path;
    bool isAttached = false;
    bool hasChildren = false;
    // Whether nodes go inside the element's text, which is then gathered before it is written.
    bool hasTextNodes = false;
    bool holdsText = false;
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

// Whether the text reads as XML to its end, as the copy must read it.
bool readsBack(const QString& text)
{
    QXmlStreamReader reader(text);
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd())
    {
        reader.readNext();
    }
    return !reader.hasError();
}

// Copies the buffer to the writer, putting the attached contents back.
class Copy
{
public:
    Copy(const QString& text, const Output& output, QXmlStreamWriter& writer)
        : reader_(text), output_(output), writer_(writer)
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
                noteText();
                if (reader_.isCDATA())
                {
                    writer_.writeCDATA(reader_.text().toString());
                }
                else if (!frames_.isEmpty() && frames_.last().hasTextNodes)
                {
                    gatheredText_ += reader_.text();
                }
                else
                {
                    writer_.writeCharacters(reader_.text().toString());
                }
                break;
            case QXmlStreamReader::Comment:
                noteChild();
                writer_.writeComment(reader_.text().toString());
                break;
            case QXmlStreamReader::ProcessingInstruction:
                noteChild();
                writer_.writeProcessingInstruction(reader_.processingInstructionTarget().toString(),
                    reader_.processingInstructionData().toString());
                break;
            case QXmlStreamReader::EntityReference:
                noteChild();
                writer_.writeEntityReference(reader_.name().toString());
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

    void noteText()
    {
        noteChild();
        if (!frames_.isEmpty() && !reader_.isWhitespace())
        {
            frames_.last().holdsText = true;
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
        if (frame.holdsText)
        {
            frame.placement->writeText(writer_, frame.path, gatheredText_);
        }
        else
        {
            writer_.writeCharacters(gatheredText_);
        }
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
        if (!frames_.isEmpty())
        {
            Frame& parent = frames_.last();
            const int index = parent.nextIndex(name);
            if (parent.placement)
            {
                parent.placement->writeBefore(writer_, parent.path, name, index);
                frame.placement = parent.placement;
                frame.path = RetainedContent::childPath(parent.path, name, index);
            }
        }
        if (attached)
        {
            attached->writeLeading(writer_);
            frame.placement = attached->reachesChildren() ? attached : nullptr;
            frame.path.clear();
            frame.isAttached = true;
        }

        writer_.writeStartElement(name);
        // Attributes were deferred only without characters XML forbids.
        if (deferred)
        {
            for (const auto& attribute : *deferred)
            {
                writer_.writeAttribute(attribute.first, attribute.second);
            }
        }
        for (const QXmlStreamAttribute& attribute : attributes)
        {
            writer_.writeAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
        }
        writeRetainedAttributes(attached ? attached : frame.placement, frame.path, attributes);
        frame.hasTextNodes = frame.placement && frame.placement->hasTextNodes(frame.path);
        frame.startOffset = reader_.characterOffset();
        frames_.append(frame);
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
        if (frame.placement)
        {
            frame.placement->writeEnd(writer_, frame.path);
            if (frame.isAttached)
            {
                frame.placement->writeRest(writer_);
            }
            // Written as text last, so that the writer's indentation does not go into the text.
            if (frame.holdsText)
            {
                writer_.writeCharacters(QString());
            }
        }
        // An element written with an end tag keeps it.
        if (!frame.hasChildren && reader_.characterOffset() != frame.startOffset)
        {
            writer_.writeCharacters(QString());
        }
        writer_.writeEndElement();
    }

    QXmlStreamReader reader_;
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

    // Without anything to put back or drop, writing the document again is cheaper than copying
    // it. A buffer that does not read back (it refers to entities without their declarations, or
    // a writer wrote malformed XML) would end the copy where it stops reading: it is written as
    // it stands instead, whole, and left to the reader to refuse.
    if ((output.attached.isEmpty() && !dropped) || !readsBack(text))
    {
        writeDocument(writer);
    }
    else
    {
        Copy(text, output, writer).run();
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
