/*
 * Holds, checks, converts and orders document identifiers. The constructors taking separate texts,
 * the setters and the copy operations all simplify white space, while splitting a joined text
 * stores its parts untouched. Type names and enum values are converted through one table indexed
 * by the enum. All the comparison operators go through a single function, so they agree with each
 * other on what counts as equal.
 */
#include "VLNV.h"

#include <QDomNamedNodeMap>
#include <QDomNode>
#include <QObject>
#include <QStringList>

namespace
{
// Indexed by IPXactType, so the order must be that of the enum and there must be one entry for
// each value before INVALID; string2Type reads the table up to that bound.
const char* const TYPE_NAMES[] = {
    "ipxact:busDefinition",
    "ipxact:component",
    "ipxact:design",
    "ipxact:generatorChain",
    "ipxact:abstractor",
    "ipxact:designConfiguration",
    "ipxact:abstractionDefinition",
    "ipxact:catalog",
    "corvena:comDefinition",
    "corvena:apiDefinition",
};

// Drags between views carry identifiers in QVariants, looked up by this name.
const int VLNV_META_TYPE = qRegisterMetaType<VLNV>("VLNV");
}

VLNV::VLNV() = default;

VLNV::VLNV(const IPXactType& type, const QString& vendor, const QString& library,
    const QString& name, const QString& version) :
    vendor_(vendor.simplified()),
    library_(library.simplified()),
    name_(name.simplified()),
    version_(version.simplified()),
    type_(type)
{
}

// A type name that string2Type does not know gives INVALID, but the four texts are still stored.
VLNV::VLNV(const QString& type, const QString& vendor, const QString& library,
    const QString& name, const QString& version) :
    VLNV(string2Type(type), vendor, library, name, version)
{
}

VLNV::VLNV(const IPXactType& type, const QString& text, const QString& separator) : type_(type)
{
    // Empty parts are kept so that positions hold: "a::c:1" split at ":" gives four parts with an
    // empty library. With any other number of parts the texts stay empty while the type is still
    // set.
    const QStringList parts = text.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
    if (parts.size() == 4)
    {
        vendor_ = parts.at(0);
        library_ = parts.at(1);
        name_ = parts.at(2);
        version_ = parts.at(3);
    }
}

// Copying goes through the simplifying constructor, so a copy of an identifier made by splitting
// can differ from its source: a vendor " a  b" becomes "a b".
VLNV::VLNV(const VLNV& other) :
    VLNV(other.type_, other.vendor_, other.library_, other.name_, other.version_)
{
}

VLNV& VLNV::operator=(const VLNV& other)
{
    if (this != &other)
    {
        vendor_ = other.vendor_.simplified();
        library_ = other.library_.simplified();
        name_ = other.name_.simplified();
        version_ = other.version_.simplified();
        type_ = other.type_;
    }
    return *this;
}

QString VLNV::getVendor() const { return vendor_; }
QString VLNV::getLibrary() const { return library_; }
QString VLNV::getName() const { return name_; }
QString VLNV::getVersion() const { return version_; }
VLNV::IPXactType VLNV::getType() const { return type_; }
QString VLNV::getTypestr() const { return IPXactType2String(type_); }

void VLNV::setVendor(const QString& vendor) { vendor_ = vendor.simplified(); }
void VLNV::setLibrary(const QString& library) { library_ = library.simplified(); }
void VLNV::setName(const QString& name) { name_ = name.simplified(); }
void VLNV::setVersion(const QString& version) { version_ = version.simplified(); }
void VLNV::setType(const IPXactType& type) { type_ = type; }

// The type is left out: an identifier with a type but no texts is empty.
bool VLNV::isEmpty() const
{
    return vendor_.isEmpty() && library_.isEmpty() && name_.isEmpty() && version_.isEmpty();
}

void VLNV::clear()
{
    vendor_.clear();
    library_.clear();
    name_.clear();
    version_.clear();
    type_ = INVALID;
}

bool VLNV::isValid() const
{
    return type_ != INVALID && !vendor_.isEmpty() && !library_.isEmpty() && !name_.isEmpty() &&
        !version_.isEmpty();
}

// Reports every missing part rather than stopping at the first. The result depends only on what
// this call appended, so errors already in the list do not make it false.
bool VLNV::isValid(QVector<QString>& errors, const QString& context) const
{
    const int before = errors.size();
    if (type_ == INVALID)
    {
        errors.append(QObject::tr("The type of the vlnv is invalid within %1").arg(context));
    }
    if (vendor_.isEmpty())
    {
        errors.append(QObject::tr("No vendor specified for vlnv within %1").arg(context));
    }
    if (library_.isEmpty())
    {
        errors.append(QObject::tr("No library specified for vlnv within %1").arg(context));
    }
    if (name_.isEmpty())
    {
        errors.append(QObject::tr("No name specified for vlnv within %1").arg(context));
    }
    if (version_.isEmpty())
    {
        errors.append(QObject::tr("No version specified for vlnv within %1").arg(context));
    }
    return errors.size() == before;
}

// Empty texts keep their separators, so an empty identifier gives ":::". The splitting constructor
// can take the result apart again as long as no text contains the separator.
QString VLNV::toString(const QString& separator) const
{
    return QStringList{vendor_, library_, name_, version_}.join(separator);
}

VLNV::IPXactType VLNV::string2Type(const QString& text)
{
    for (int i = BUSDEFINITION; i < INVALID; ++i)
    {
        if (text.compare(QLatin1String(TYPE_NAMES[i]), Qt::CaseInsensitive) == 0)
        {
            return static_cast<IPXactType>(i);
        }
    }
    return INVALID;
}

QString VLNV::IPXactType2String(const IPXactType& type)
{
    // The range check keeps INVALID, and any value outside the enum, from indexing past the table.
    if (type >= BUSDEFINITION && type < INVALID)
    {
        return QLatin1String(TYPE_NAMES[type]);
    }
    return QStringLiteral("invalid");
}

VLNV VLNV::createVLNV(const QDomNode& node, IPXactType type)
{
    const QDomNamedNodeMap attributes = node.attributes();
    QStringList texts;
    for (const char* name : {"vendor", "library", "name", "version"})
    {
        // A missing attribute gives a null node, whose value is empty, so it is handled like an
        // empty one. The test runs before simplification: an attribute of blanks only passes here
        // and ends as an empty text, which isValid then rejects.
        const QString value = attributes.namedItem(QLatin1String(name)).nodeValue();
        if (value.isEmpty())
        {
            return VLNV();
        }
        texts.append(value);
    }
    return VLNV(type, texts.at(0), texts.at(1), texts.at(2), texts.at(3));
}

// The first differing text decides, in the order vendor, library, name, version. Versions are
// compared as text, not as numbers, so "10.0" sorts before "2.0". Identifiers that differ only in
// letter case or type give 0, and so count as one key in a container sorted with operator<.
int VLNV::compare(const VLNV& other) const
{
    const QString* mine[] = {&vendor_, &library_, &name_, &version_};
    const QString* theirs[] = {&other.vendor_, &other.library_, &other.name_, &other.version_};
    for (int i = 0; i < 4; ++i)
    {
        const int result = mine[i]->compare(*theirs[i], Qt::CaseInsensitive);
        if (result != 0)
        {
            return result;
        }
    }
    return 0;
}

bool VLNV::operator==(const VLNV& other) const { return compare(other) == 0; }
bool VLNV::operator!=(const VLNV& other) const { return compare(other) != 0; }
bool VLNV::operator<(const VLNV& other) const { return compare(other) < 0; }
bool VLNV::operator>(const VLNV& other) const { return compare(other) > 0; }
