#pragma once

#include "DocmodelExport.h"

#include <QByteArray>
#include <QString>

class QDomDocument;

// The one way documents are parsed: namespace processing stays off, so the xmlns declarations
// remain attributes of their elements and can be written back.
class DOCMODEL_EXPORT XmlParser
{
public:
    struct Error
    {
        QString message;
        int line = 0;
        int column = 0;
    };

    static bool parse(const QByteArray& content, QDomDocument& document, Error* error = nullptr);

    // Reads and parses a file; an unreadable file is reported as an error at line 0.
    static bool parseFile(const QString& path, QDomDocument& document, Error* error = nullptr);
};
