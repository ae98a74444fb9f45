#pragma once

#include "DocmodelExport.h"

#include <QObject>
#include <QSharedPointer>

class ChildElements;
class NameGroup;
class QDomNode;

// Reads "ipxact:name", "ipxact:displayName" and "ipxact:description" of an element.
class DOCMODEL_EXPORT NameGroupReader : public QObject
{
    Q_OBJECT
public:
    explicit NameGroupReader(QObject* parent = nullptr);

    QString parseName(const QDomNode& node) const;
    QString parseDisplayName(const QDomNode& node) const;
    QString parseDescription(const QDomNode& node) const;

    // The name is always set; display name and description only when the element has a text.
    void parseNameGroup(const QDomNode& node, QSharedPointer<NameGroup> nameGroup) const;
    // The same, from the element's children gathered already.
    void parseNameGroup(const ChildElements& children, QSharedPointer<NameGroup> nameGroup) const;
};
