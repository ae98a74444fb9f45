#include "Document.h"

#include "Assertion.h"
#include "CorvenaValue.h"
#include "Parameter.h"

#include <algorithm>

namespace
{
const QString VERSION_TYPE = QStringLiteral("corvena:version");
const QString LICENSE_TYPE = QStringLiteral("corvena:license");
}

Document::Document() :
    parameters_(new QList<QSharedPointer<Parameter>>()),
    assertions_(new QList<QSharedPointer<Assertion>>())
{
    addDefaultNameSpaces();
}

Document::Document(const VLNV& vlnv) : Document()
{
    vlnv_ = vlnv;
}

Document::Document(const Document& other) :
    Extendable(other),
    vlnv_(other.vlnv_),
    description_(other.description_),
    topComments_(other.topComments_),
    processingInstructions_(other.processingInstructions_),
    nameSpaces_(other.nameSpaces_),
    parameters_(new QList<QSharedPointer<Parameter>>()),
    assertions_(new QList<QSharedPointer<Assertion>>())
{
    copyParametersAndAssertions(other);
}

Document& Document::operator=(const Document& other)
{
    if (this != &other)
    {
        Extendable::operator=(other);
        vlnv_ = other.vlnv_;
        description_ = other.description_;
        topComments_ = other.topComments_;
        processingInstructions_ = other.processingInstructions_;
        nameSpaces_ = other.nameSpaces_;
        parameters_->clear();
        assertions_->clear();
        copyParametersAndAssertions(other);
    }
    return *this;
}

Document::~Document() = default;

void Document::setVlnv(const VLNV& vlnv) { vlnv_ = vlnv; }

QStringList Document::getDependentDirs() const { return {}; }

VLNV Document::getVlnv() const { return vlnv_; }

QString Document::getDescription() const { return description_; }
void Document::setDescription(const QString& description) { description_ = description; }

QStringList Document::getTopComments() const { return topComments_; }
void Document::setTopComments(const QStringList& comments) { topComments_ = comments; }
void Document::setTopComments(const QString& comment) { topComments_ = comment.split(QLatin1Char('\n')); }

QVector<QPair<QString, QString>> Document::getXmlProcessingInstructions() const { return processingInstructions_; }

void Document::addXmlProcessingInstructions(const QString& target, const QString& data)
{
    processingInstructions_.append({target, data});
}

QVector<QPair<QString, QString>> Document::getXmlNameSpaces() const { return nameSpaces_; }

void Document::addXmlNameSpace(const QString& prefix, const QString& uri)
{
    for (const auto& nameSpace : qAsConst(nameSpaces_))
    {
        if (nameSpace.first == prefix)
        {
            return;
        }
    }
    nameSpaces_.append({prefix, uri});
}

void Document::setXmlNameSpaceOrder(const QStringList& prefixes)
{
    const auto rank = [&prefixes](const QPair<QString, QString>& nameSpace) {
        const int index = prefixes.indexOf(nameSpace.first);
        return index < 0 ? prefixes.size() : index;
    };
    std::stable_sort(nameSpaces_.begin(), nameSpaces_.end(),
        [&rank](const QPair<QString, QString>& first, const QPair<QString, QString>& second) {
            return rank(first) < rank(second);
        });
}

QSharedPointer<QList<QSharedPointer<Parameter>>> Document::getParameters() const { return parameters_; }
bool Document::hasParameters() const { return !parameters_->isEmpty(); }
QSharedPointer<QList<QSharedPointer<Assertion>>> Document::getAssertions() const { return assertions_; }

QString Document::getVersion() const
{
    const auto version = findValue(VERSION_TYPE);
    return version ? version->value() : QString();
}

void Document::setVersion(const QString& version)
{
    if (const auto existing = findValue(VERSION_TYPE))
    {
        existing->setValue(version);
    }
    else
    {
        getVendorExtensions()->append(QSharedPointer<VendorExtension>(new CorvenaValue(VERSION_TYPE, version)));
    }
}

QString Document::getLicense() const
{
    const auto license = findValue(LICENSE_TYPE);
    return license ? license->value() : QString();
}

void Document::setLicense(const QString& license)
{
    const auto extensions = getVendorExtensions();
    for (int i = extensions->size() - 1; i >= 0; --i)
    {
        if (extensions->at(i) && extensions->at(i)->type() == LICENSE_TYPE)
        {
            extensions->removeAt(i);
        }
    }
    if (!license.isEmpty())
    {
        extensions->append(QSharedPointer<VendorExtension>(new CorvenaValue(LICENSE_TYPE, license)));
    }
}

bool Document::hasCorvenaAttributes() const { return !findAttributes().isNull(); }

void Document::setHierarchy(CorvenaAttribute::ProductHierarchy hierarchy)
{
    attributesForChange()->setHierarchy(hierarchy);
}

void Document::setImplementation(CorvenaAttribute::Implementation implementation)
{
    attributesForChange()->setImplementation(implementation);
}

void Document::setFirmness(CorvenaAttribute::Firmness firmness)
{
    attributesForChange()->setFirmness(firmness);
}

CorvenaAttribute::ProductHierarchy Document::getHierarchy() const
{
    const auto attributes = findAttributes();
    return attributes ? attributes->getHierarchy() : CorvenaAttribute::FLAT;
}

CorvenaAttribute::Firmness Document::getFirmness() const
{
    const auto attributes = findAttributes();
    return attributes ? attributes->getFirmness() : CorvenaAttribute::MUTABLE;
}

CorvenaAttribute::Implementation Document::getImplementation() const
{
    const auto attributes = findAttributes();
    if (!attributes || attributes->getImplementation() == CorvenaAttribute::IMPLEMENTATION_COUNT)
    {
        return CorvenaAttribute::HW;
    }
    return attributes->getImplementation();
}

bool Document::hasProductHierarchy() const
{
    const auto attributes = findAttributes();
    return attributes && attributes->getHierarchy() != CorvenaAttribute::HIERARCHY_COUNT;
}

bool Document::hasFirmness() const
{
    const auto attributes = findAttributes();
    return attributes && attributes->getFirmness() != CorvenaAttribute::FIRMNESS_COUNT;
}

bool Document::hasImplementation() const
{
    const auto attributes = findAttributes();
    return attributes && attributes->getImplementation() != CorvenaAttribute::IMPLEMENTATION_COUNT;
}

void Document::addDefaultNameSpaces()
{
    addXmlNameSpace(QStringLiteral("xsi"), QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"));
    addXmlNameSpace(QStringLiteral("ipxact"), QStringLiteral("http://www.accellera.org/XMLSchema/IPXACT/1685-2014"));
    addXmlNameSpace(QStringLiteral("corvena"), QStringLiteral("http://corvena.org/xmlns/1.0"));
}

void Document::copyParametersAndAssertions(const Document& other)
{
    for (const QSharedPointer<Parameter>& parameter : *other.parameters_)
    {
        if (parameter)
        {
            parameters_->append(QSharedPointer<Parameter>(new Parameter(*parameter)));
        }
    }
    for (const QSharedPointer<Assertion>& assertion : *other.assertions_)
    {
        if (assertion)
        {
            assertions_->append(QSharedPointer<Assertion>(new Assertion(*assertion)));
        }
    }
}

// An extension of the right type but of another class is passed over, so that it can neither
// be mistaken for the value nor crash its reader.
QSharedPointer<CorvenaValue> Document::findValue(const QString& type) const
{
    for (const QSharedPointer<VendorExtension>& extension : *getVendorExtensions())
    {
        if (extension && extension->type() == type)
        {
            if (const auto value = extension.dynamicCast<CorvenaValue>())
            {
                return value;
            }
        }
    }
    return {};
}

QSharedPointer<CorvenaAttribute> Document::findAttributes() const
{
    for (const QSharedPointer<VendorExtension>& extension : *getVendorExtensions())
    {
        if (const auto attributes = extension.dynamicCast<CorvenaAttribute>())
        {
            return attributes;
        }
    }
    return {};
}

QSharedPointer<CorvenaAttribute> Document::attributesForChange()
{
    auto attributes = findAttributes();
    if (!attributes)
    {
        attributes = QSharedPointer<CorvenaAttribute>(new CorvenaAttribute());
        getVendorExtensions()->append(attributes);
    }
    return attributes;
}
