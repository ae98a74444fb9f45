/*
 * Holds a dependency between two files and converts it to and from an XML vendor extension. The
 * node constructor and write() use the same element and attribute names, so a change to one needs
 * the same change in the other. The status is neither read nor written, and the setters store
 * their values without checks or signals.
 */
#include "FileDependency.h"

#include <docmodel/common/ChildText.h>
#include <docmodel/common/General.h>

#include <QDomNamedNodeMap>
#include <QDomNode>
#include <QXmlStreamWriter>

namespace
{
// A missing attribute yields a null node with an empty value and so counts as false. The
// comparison is case sensitive: "TRUE" is false too.
bool isTrue(const QDomNamedNodeMap& attributes, const char* name)
{
    return XmlUtils::collapseWhiteSpace(attributes.namedItem(QLatin1String(name)).nodeValue()) ==
        QLatin1String("true");
}
}

FileDependency::FileDependency() = default;

FileDependency::FileDependency(const QDomNode& node)
{
    // Children may come in any order and unknown ones are passed over. If a name is repeated the
    // last one wins: fileRef1 elements "a.c" and then "b.c" leave "b.c". Names are compared with
    // their prefix included.
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
    {
        const QString name = child.nodeName();
        if (name == QLatin1String("corvena:fileRef1"))
        {
            file1_ = elementText(child);
        }
        else if (name == QLatin1String("corvena:fileRef2"))
        {
            file2_ = elementText(child);
        }
        else if (name == QLatin1String("ipxact:description"))
        {
            description_ = elementText(child);
        }
    }
    const QDomNamedNodeMap attributes = node.attributes();
    locked_ = isTrue(attributes, "locked");
    bidirectional_ = isTrue(attributes, "bidirectional");
    manual_ = isTrue(attributes, "manual");
}

// QObject cannot be copied, so that base is built afresh and signal connections are not carried
// over. A new field has to be added here and in the assignment operator.
FileDependency::FileDependency(const FileDependency& other) :
    QObject(),
    VendorExtension(other),
    file1_(other.file1_),
    file2_(other.file2_),
    description_(other.description_),
    locked_(other.locked_),
    bidirectional_(other.bidirectional_),
    manual_(other.manual_),
    status_(other.status_)
{
}

// The QObject part is left alone, so the target keeps its own parent and connections.
FileDependency& FileDependency::operator=(const FileDependency& other)
{
    if (this != &other)
    {
        file1_ = other.file1_;
        file2_ = other.file2_;
        description_ = other.description_;
        locked_ = other.locked_;
        bidirectional_ = other.bidirectional_;
        manual_ = other.manual_;
        status_ = other.status_;
    }
    return *this;
}

FileDependency::~FileDependency() = default;

// The copy is allocated with new and has no parent, so whoever receives it has to take ownership.
FileDependency* FileDependency::clone() const { return new FileDependency(*this); }

// Also the element name used by write(), so changing it changes the stored format.
QString FileDependency::type() const { return QStringLiteral("corvena:fileDependency"); }

void FileDependency::write(QXmlStreamWriter& writer) const
{
    writer.writeStartElement(type());
    // All three flags are written, set or not. isTrue() accepts only the text "true", so a set
    // flag has to be written as exactly that.
    writer.writeAttribute(QStringLiteral("manual"), General::bool2Str(manual_));
    writer.writeAttribute(QStringLiteral("bidirectional"), General::bool2Str(bidirectional_));
    writer.writeAttribute(QStringLiteral("locked"), General::bool2Str(locked_));
    writer.writeTextElement(QStringLiteral("corvena:fileRef1"), file1_);
    writer.writeTextElement(QStringLiteral("corvena:fileRef2"), file2_);
    writer.writeTextElement(QStringLiteral("ipxact:description"), description_);
    writer.writeEndElement();
}

const QString& FileDependency::getFile1() const { return file1_; }
void FileDependency::setFile1(const QString& file) { file1_ = file; }
const QString& FileDependency::getFile2() const { return file2_; }
void FileDependency::setFile2(const QString& file) { file2_ = file; }
const QString& FileDependency::getDescription() const { return description_; }
void FileDependency::setDescription(const QString& description) { description_ = description; }
bool FileDependency::isLocked() const { return locked_; }
void FileDependency::setLocked(bool locked) { locked_ = locked; }
bool FileDependency::isBidirectional() const { return bidirectional_; }
void FileDependency::setBidirectional(bool bidirectional) { bidirectional_ = bidirectional; }
bool FileDependency::isManual() const { return manual_; }
void FileDependency::setManual(bool manual) { manual_ = manual; }
FileDependency::Status FileDependency::getStatus() const { return status_; }
void FileDependency::setStatus(Status status) { status_ = status; }

void FileDependency::reverse()
{
    // Only the file names trade places; the flags, description and status stay. A dependency of
    // "a.c" on "b.c" becomes one of "b.c" on "a.c", and a second call restores it.
    file1_.swap(file2_);
}
