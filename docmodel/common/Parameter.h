#pragma once

#include "Extendable.h"
#include "NameGroup.h"

#include <QList>
#include <QMap>
#include <QSharedPointer>
#include <QStringList>

class Array;
class Vector;

// A named value expression with its attributes (type, choice, bounds, resolve, identifier),
// the attributes of its value, and its vector and array bounds.
class DOCMODEL_EXPORT Parameter : public NameGroup, public Extendable
{
public:
    // An empty parameter with a fresh identifier.
    Parameter();
    // Deep: the copy keeps the identifier but shares no vector or array.
    Parameter(const Parameter& other);
    // Keeps this parameter's vector and array lists, refilled with copies of the source's.
    Parameter& operator=(const Parameter& other);
    ~Parameter() override;

    virtual QString elementName() const;

    QString getValue() const;
    void setValue(const QString& value);

    QString getType() const;
    void setType(const QString& type);
    QString getChoiceRef() const;
    void setChoiceRef(const QString& choiceRef);
    QString getMinimumValue() const;
    void setMinimumValue(const QString& minimum);
    QString getMaximumValue() const;
    void setMaximumValue(const QString& maximum);
    QString getValueResolve() const;
    void setValueResolve(const QString& resolve);
    QString getValueId() const;
    void setValueId(const QString& id);

    // An empty value removes the attribute.
    bool hasAttribute(const QString& name) const;
    QString getAttribute(const QString& name) const;
    void setAttribute(const QString& name, const QString& value);
    QStringList getAttributeNames() const;

    QString getValueAttribute(const QString& name) const;
    void setValueAttribute(const QString& name, const QString& value);
    QStringList getValueAttributeNames() const;

    int getUsageCount() const;
    void increaseUsageCount();
    // Removes the count when it would drop below 1.
    void decreaseUsageCount();

    QSharedPointer<QList<QSharedPointer<Vector>>> getVectors() const;
    QSharedPointer<QList<QSharedPointer<Array>>> getArrays() const;

    // The bounds of the first vector; setting both empty removes it.
    QString getVectorLeft() const;
    QString getVectorRight() const;
    void setVectorLeft(const QString& left);
    void setVectorRight(const QString& right);

    // The bounds of the first array, which these setters never remove.
    QString getArrayLeft() const;
    QString getArrayRight() const;
    void setArrayLeft(const QString& left);
    void setArrayRight(const QString& right);

private:
    static QString createUuid();
    void copyBounds(const Parameter& other);
    void setVectorBound(const QString& bound, bool left);
    void setArrayBound(const QString& bound, bool left);

    QString value_;
    QMap<QString, QString> attributes_;
    QMap<QString, QString> valueAttributes_;
    QSharedPointer<QList<QSharedPointer<Vector>>> vectors_;
    QSharedPointer<QList<QSharedPointer<Array>>> arrays_;
};
