#pragma once

#include <QSharedPointer>
#include <QString>

class ParameterFinder;

// Shows stored expressions to the user: the ids that the finder knows become parameter names.
class ExpressionFormatter
{
public:
    explicit ExpressionFormatter(QSharedPointer<ParameterFinder> finder);

    // Every whole run of letters, digits, ":", "_" and "." that is a known id is replaced by
    // that parameter's name, and so is every known id between the colons of another run;
    // everything else stays as it is.
    QString replaceIdsWithNames(const QString& expression) const;

    // How often the id stands in the expression as a whole run of letters, digits, "_" and ".",
    // so that p1 is not found inside p10; an empty id is never found.
    static int countIdOccurrences(const QString& expression, const QString& id);

private:
    QString formatRun(const QString& run) const;

    QSharedPointer<ParameterFinder> finder_;
};
