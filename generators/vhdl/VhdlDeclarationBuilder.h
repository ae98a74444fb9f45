#pragma once

#include "VhdlPortSorter.h"

#include <QMap>
#include <QObject>
#include <QSet>
#include <QSharedPointer>
#include <QString>

class VhdlDeclarativeRegion;
class VhdlGeneric;
class VhdlPort;
class VhdlValueResolver;

// Completes the generics and ports of an entity or component declaration from the model's
// expressions: each generic gets a name that no port or type of the declaration has, a type and
// a default that are VHDL, each array port its range, in the declaration's generic names where
// the bounds use only those, and each input port the default value of its model. The entity and
// every component declaration of it name their generics alike, so that they bind. A range that
// VHDL cannot index is written from 0, as wide, with a message.
class VhdlDeclarationBuilder : public QObject
{
    Q_OBJECT

public:
    // The resolver evaluates in the scope of the declared component, which the name names in
    // messages; the region takes the declaration's names.
    VhdlDeclarationBuilder(VhdlValueResolver& resolver, const QString& componentName, VhdlDeclarativeRegion& names);

    // False, with a message, when a port or generic has no VHDL form (a type that is no VHDL
    // type, a range wider than VHDL can index).
    bool declare(const QMap<QString, QSharedPointer<VhdlGeneric>>& generics,
        const QMap<VhdlPortSorter, QSharedPointer<VhdlPort>>& ports);

    // The generic that stands for the parameter id in the declaration: the one of that id, or
    // the one whose value is that id alone. Empty for none.
    static QString genericFor(const QString& id, const QMap<QString, QSharedPointer<VhdlGeneric>>& generics,
        const VhdlValueResolver& resolver);

    // The element count of the generic's array type in the resolver's scope, its constraint's
    // generic names standing for their values there; -1 for no array or no constraint.
    static int typeWidth(const VhdlGeneric& generic, const QMap<QString, QSharedPointer<VhdlGeneric>>& generics,
        const VhdlValueResolver& resolver);

signals:
    void errorMessage(QString errorMessage);

private:
    void nameGenerics(const QMap<QString, QSharedPointer<VhdlGeneric>>& generics,
        const QMap<VhdlPortSorter, QSharedPointer<VhdlPort>>& ports);
    void declareGenerics(const QMap<QString, QSharedPointer<VhdlGeneric>>& generics);
    // Gives each port without a type name the type of its width. The ports whose range no VHDL
    // holds, with a message each.
    QSet<QSharedPointer<VhdlPort>> typeByWidth(const QMap<VhdlPortSorter, QSharedPointer<VhdlPort>>& ports);
    // False, with a message, when the type is no text that VHDL takes for a type.
    bool hasTypeText(const QString& type, const QString& owner);
    // The range and default of a port whose range VHDL holds.
    void declarePort(VhdlPort& port);
    void declareRange(VhdlPort& port, const QString& owner);
    // The bound in the declaration's generic names where it uses only those, else its value.
    QString boundText(const QString& expression, qint64 value);

    VhdlValueResolver& resolver_;
    QString componentName_;
    VhdlDeclarativeRegion& names_;
    // Generic names by the parameter ids that they stand for, of the generics that are numbers.
    QMap<QString, QString> genericNames_;
};
