#pragma once

#include <mainwindow/shared/LanguageHighlighter.h>

#include <QSharedPointer>
#include <QStringList>

class ApiDefinition;

// C highlighting with the data types and functions of the component's API definitions, whose
// rules come after the language's and so win over them.
class CSourceHighlighter : public LanguageHighlighter
{
    Q_OBJECT

public:
    explicit CSourceHighlighter(QTextDocument* parent);

    void addApiRules(QSharedPointer<const ApiDefinition> apiDefinition);

    // The pattern of one name: the name taken literally, with a word boundary at each end that
    // is a word character, so "my_t*" finds itself and "open_port" no "open_portal".
    static QString namePattern(const QString& name);

private:
    void addNameRules(const QStringList& names, StyleType style);
};
