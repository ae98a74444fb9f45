#pragma once

#include "DocmodelExport.h"

#include <QMetaType>
#include <QString>
#include <QVector>

class QDomNode;

// Identifies a document: vendor, library, name and version, plus the kind of document meant.
// The four texts are kept simplified of white space, except by the splitting constructor.
class DOCMODEL_EXPORT VLNV
{
public:
    enum IPXactType : int
    {
        BUSDEFINITION = 0,
        COMPONENT,
        DESIGN,
        GENERATORCHAIN,
        ABSTRACTOR,
        DESIGNCONFIGURATION,
        ABSTRACTIONDEFINITION,
        CATALOG,
        COMDEFINITION,
        APIDEFINITION,
        INVALID
    };

    VLNV();
    VLNV(const IPXactType& type, const QString& vendor, const QString& library,
        const QString& name, const QString& version);
    VLNV(const QString& type, const QString& vendor, const QString& library,
        const QString& name, const QString& version);
    // Splits the text at the separator; exactly four parts give the texts, kept as they are.
    VLNV(const IPXactType& type, const QString& text, const QString& separator);
    VLNV(const VLNV& other);
    VLNV& operator=(const VLNV& other);

    QString getVendor() const;
    QString getLibrary() const;
    QString getName() const;
    QString getVersion() const;
    IPXactType getType() const;
    QString getTypestr() const;

    void setVendor(const QString& vendor);
    void setLibrary(const QString& library);
    void setName(const QString& name);
    void setVersion(const QString& version);
    void setType(const IPXactType& type);

    bool isEmpty() const;
    void clear();
    bool isValid() const;
    bool isValid(QVector<QString>& errors, const QString& context) const;

    QString toString(const QString& separator = QStringLiteral(":")) const;

    static IPXactType string2Type(const QString& text);
    static QString IPXactType2String(const IPXactType& type);

    // Reads the attributes vendor, library, name and version; any of them missing or empty
    // gives an empty identifier of type INVALID.
    static VLNV createVLNV(const QDomNode& node, IPXactType type);

    // Letter case and type are not compared.
    bool operator==(const VLNV& other) const;
    bool operator!=(const VLNV& other) const;
    bool operator<(const VLNV& other) const;
    bool operator>(const VLNV& other) const;

private:
    int compare(const VLNV& other) const;

    QString vendor_;
    QString library_;
    QString name_;
    QString version_;
    IPXactType type_ = INVALID;
};

Q_DECLARE_METATYPE(VLNV)
