#pragma once

#include "ParameterFinder.h"

#include <QList>

// Several finders asked in the order they were added; the first that knows an id answers.
class MultipleParameterFinder : public ParameterFinder
{
public:
    // A new parameter with empty name and value for an id that no finder knows.
    QSharedPointer<Parameter> getParameterWithID(const QString& id) const override;
    bool hasId(const QString& id) const override;
    QString nameForId(const QString& id) const override;
    QString valueForId(const QString& id) const override;
    // Every finder's ids, finder after finder, duplicates kept.
    QStringList getAllParameterIds() const override;
    int getNumberOfParameters() const override;

    // Appends the finder unless that same object is already in the list.
    void addFinder(QSharedPointer<ParameterFinder> finder);

    // Removes every occurrence of that finder object.
    void removeFinder(QSharedPointer<ParameterFinder> finder);

private:
    QSharedPointer<ParameterFinder> finderFor(const QString& id) const;

    QList<QSharedPointer<ParameterFinder>> finders_;
};
