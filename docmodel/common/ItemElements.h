#pragma once

#include "DocmodelExport.h"

#include <QDomElement>
#include <QList>
#include <QStringList>

#include <functional>

// The items a reader collects below an element at any depth: every element of the given names,
// in document order, but none inside a found item nor inside an element that is kept whole as it
// stands, which would keep it a second time and write it back twice. Kept whole are every vendor
// extension but this system's own, what the reading scope was told is kept whole (so a reader
// keeps its unknown children before it collects items among them), and the elements the reader
// names as such.
class DOCMODEL_EXPORT ItemElements
{
public:
    static QList<QDomElement> find(const QDomNode& parent, const QString& name);
    static QList<QDomElement> find(const QDomNode& parent, const QStringList& names,
        const QStringList& keptWhole = QStringList());

private:
    static QList<QDomElement> find(const QDomNode& parent, const std::function<bool(const QString&)>& isItem,
        const QStringList& keptWhole);
};
