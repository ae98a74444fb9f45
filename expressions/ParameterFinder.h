#pragma once

#include <QSharedPointer>
#include <QString>
#include <QStringList>

class Parameter;
class QAbstractItemModel;

// Answers, for one scope of a document, which parameter an id names, what its name and value
// are, and which ids exist. Ids are compared exactly; where a scope holds an id twice, the
// first in search order wins. A finder does not own the documents it searches.
class ParameterFinder
{
public:
    virtual ~ParameterFinder();

    // What a finder answers for an id it does not know differs: an empty pointer or a new,
    // empty parameter.
    virtual QSharedPointer<Parameter> getParameterWithID(const QString& id) const = 0;

    virtual bool hasId(const QString& id) const = 0;

    // Empty when no parameter has the id.
    virtual QString nameForId(const QString& id) const = 0;

    // The value expression; empty when no parameter has the id.
    virtual QString valueForId(const QString& id) const = 0;

    virtual QStringList getAllParameterIds() const = 0;

    virtual int getNumberOfParameters() const = 0;

    // Tells the finder of a table model that adds and removes parameters; only a finder that
    // keeps a cache reacts.
    virtual void registerParameterModel(QAbstractItemModel* model);
};
