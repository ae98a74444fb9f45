#pragma once

#include "CorvenaAttribute.h"
#include "Extendable.h"
#include "VLNV.h"

#include <QList>
#include <QPair>
#include <QSharedPointer>
#include <QStringList>
#include <QVector>

class Assertion;
class CorvenaValue;
class Parameter;

// The base of every document kind: identifier, description, what stands before the root
// element, namespace declarations, parameters, assertions and vendor extensions. The document
// attributes, version and licence are kept among the vendor extensions.
class DOCMODEL_EXPORT Document : public Extendable
{
public:
    Document();
    explicit Document(const VLNV& vlnv);
    // Deep: the copy shares no model object with the source.
    Document(const Document& other);
    // Keeps this document's lists, refilled with copies of the source's content.
    Document& operator=(const Document& other);
    ~Document() override;

    virtual QSharedPointer<Document> clone() const = 0;

    virtual void setVlnv(const VLNV& vlnv);
    virtual QStringList getDependentFiles() const = 0;
    virtual QStringList getDependentDirs() const;
    virtual QList<VLNV> getDependentVLNVs() const = 0;

    VLNV getVlnv() const;

    QString getDescription() const;
    void setDescription(const QString& description);

    QStringList getTopComments() const;
    void setTopComments(const QStringList& comments);
    // One comment per line.
    void setTopComments(const QString& comment);

    QVector<QPair<QString, QString>> getXmlProcessingInstructions() const;
    void addXmlProcessingInstructions(const QString& target, const QString& data);

    QVector<QPair<QString, QString>> getXmlNameSpaces() const;
    // The first URI given for a prefix stays.
    void addXmlNameSpace(const QString& prefix, const QString& uri);
    // Puts the declarations of these prefixes first, in this order, as the file had them; the
    // others follow in the order they had.
    void setXmlNameSpaceOrder(const QStringList& prefixes);

    QSharedPointer<QList<QSharedPointer<Parameter>>> getParameters() const;
    bool hasParameters() const;
    QSharedPointer<QList<QSharedPointer<Assertion>>> getAssertions() const;

    QString getVersion() const;
    void setVersion(const QString& version);

    QString getLicense() const;
    // An empty text removes the licence.
    void setLicense(const QString& license);

    bool hasCorvenaAttributes() const;
    void setHierarchy(CorvenaAttribute::ProductHierarchy hierarchy);
    void setImplementation(CorvenaAttribute::Implementation implementation);
    void setFirmness(CorvenaAttribute::Firmness firmness);
    CorvenaAttribute::ProductHierarchy getHierarchy() const;
    CorvenaAttribute::Firmness getFirmness() const;
    CorvenaAttribute::Implementation getImplementation() const;
    bool hasProductHierarchy() const;
    bool hasFirmness() const;
    bool hasImplementation() const;

private:
    void addDefaultNameSpaces();
    void copyParametersAndAssertions(const Document& other);
    QSharedPointer<CorvenaValue> findValue(const QString& type) const;
    QSharedPointer<CorvenaAttribute> findAttributes() const;
    QSharedPointer<CorvenaAttribute> attributesForChange();

    VLNV vlnv_;
    QString description_;
    QStringList topComments_;
    QVector<QPair<QString, QString>> processingInstructions_;
    QVector<QPair<QString, QString>> nameSpaces_;
    QSharedPointer<QList<QSharedPointer<Parameter>>> parameters_;
    QSharedPointer<QList<QSharedPointer<Assertion>>> assertions_;
};
