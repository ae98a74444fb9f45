#include "DocumentHead.h"

#include <docmodel/common/ChildText.h>
#include <docmodel/common/XmlParser.h>
#include <docmodel/common/XmlUtils.h>

#include <QDomDocument>
#include <QXmlStreamReader>

#include <array>

namespace
{
// More attributes than this on one start tag, and the document is read through the tree.
const int MANY_ATTRIBUTES = 1024;

const std::array<QLatin1String, 4> VLNV_ELEMENTS = {QLatin1String("ipxact:vendor"),
    QLatin1String("ipxact:library"), QLatin1String("ipxact:name"), QLatin1String("ipxact:version")};

int vlnvField(const QStringRef& qualifiedName)
{
    for (int i = 0; i < int(VLNV_ELEMENTS.size()); ++i)
    {
        if (qualifiedName == VLNV_ELEMENTS[i])
        {
            return i;
        }
    }
    return -1;
}

// Takes the text of one VLNV element as the document tree gives it to the readers: its text and
// CDATA children joined in order; comments, processing instructions and what child elements
// hold are no part of the text. The tree keeps adjacent text, entity references within it
// included, as one node, and drops runs of blanks where they are layout, which in a VLNV element
// leaves only blanks or nothing: the VLNV simplifies either to nothing. In a document with a
// document type declaration it drops every run of blanks.
class TextCapture
{
public:
    void start(int field, bool dropsBlankRuns)
    {
        field_ = field;
        dropsBlankRuns_ = dropsBlankRuns;
        depth_ = 0;
        run_.clear();
        value_.clear();
    }

    bool active() const { return field_ >= 0; }

    // Returns true when the element has ended; its text is then in value().
    bool take(const QXmlStreamReader& reader)
    {
        const QXmlStreamReader::TokenType token = reader.tokenType();
        if (depth_ == 0 &&
            ((token == QXmlStreamReader::Characters && !reader.isCDATA()) ||
                token == QXmlStreamReader::EntityReference))
        {
            run_ += reader.text();
            return false;
        }
        endRun();
        switch (token)
        {
        case QXmlStreamReader::Characters:
            if (depth_ == 0)
            {
                value_ += reader.text();
            }
            return false;
        case QXmlStreamReader::StartElement:
            ++depth_;
            return false;
        case QXmlStreamReader::EndElement:
            return depth_-- == 0;
        default:
            return false;
        }
    }

    int field() const { return field_; }
    QString value() const { return value_; }
    void stop() { field_ = -1; }

private:
    void endRun()
    {
        if (!dropsBlankRuns_ || !XmlUtils::isBlankText(run_))
        {
            value_ += run_;
        }
        run_.clear();
    }

    int field_ = -1;
    bool dropsBlankRuns_ = false;
    int depth_ = 0;
    QString run_;
    QString value_;
};
}

DocumentHead DocumentHead::read(const QByteArray& content, const QString& source)
{
    DocumentHead head;
    XmlParser::Error error;
    int widestTag = 0;
    if (!XmlParser::checkLimits(content, source, &error, &widestTag))
    {
        if (error.overLimit)
        {
            head.refusal = error.message;
        }
        return head;
    }
    // The stream reader compares each attribute of a start tag with every other one before it,
    // which for tens of thousands takes minutes; the tree's parse takes time that grows with them.
    if (widestTag > MANY_ATTRIBUTES)
    {
        QDomDocument document;
        return XmlParser::parse(content, document) ? fromDocument(document) : head;
    }

    std::array<QString, 4> texts;
    std::array<bool, 4> found = {false, false, false, false};

    QXmlStreamReader reader(content);
    reader.setNamespaceProcessing(false);
    TextCapture capture;
    int depth = 0;
    bool declaresType = false;
    while (!reader.atEnd())
    {
        declaresType = reader.readNext() == QXmlStreamReader::DTD || declaresType;
        if (capture.active() && capture.take(reader))
        {
            texts[capture.field()] = capture.value();
            capture.stop();
        }

        if (reader.isStartElement())
        {
            if (depth == 0)
            {
                head.rootName = reader.qualifiedName().toString();
            }
            else if (depth == 1)
            {
                const int field = vlnvField(reader.qualifiedName());
                if (field >= 0 && !found[field])
                {
                    found[field] = true;
                    capture.start(field, declaresType);
                }
            }
            ++depth;
        }
        else if (reader.isEndElement())
        {
            --depth;
        }
    }

    head.wellFormed = !reader.hasError() && !head.rootName.isEmpty();
    if (head.wellFormed)
    {
        head.vlnv = VLNV(head.rootName, texts[0], texts[1], texts[2], texts[3]);
    }
    return head;
}

DocumentHead DocumentHead::fromDocument(const QDomDocument& document)
{
    DocumentHead head;
    const QDomElement root = document.documentElement();
    head.wellFormed = !root.isNull();
    head.rootName = root.tagName();

    QString texts[4];
    for (int i = 0; i < 4; ++i)
    {
        texts[i] = childText(root, VLNV_ELEMENTS[i]);
    }
    if (head.wellFormed)
    {
        head.vlnv = VLNV(head.rootName, texts[0], texts[1], texts[2], texts[3]);
    }
    return head;
}
