#pragma once

#include "VhdlObject.h"
#include "VhdlPortMap.h"

#include <QMap>
#include <QMultiMap>
#include <QObject>
#include <QSharedPointer>
#include <QStringList>

class BusInterface;
class Component;
class VhdlComponentDeclaration;
class VLNV;

// One component instance of the design: its instantiation statement with generic and port maps.
class VhdlComponentInstance : public QObject, public VhdlObject
{
    Q_OBJECT

public:
    VhdlComponentInstance(QObject* parent, VhdlComponentDeclaration* declaration, const QString& instanceName,
        const QString& viewName, const QString& description);

    void write(QTextStream& stream) const override;

    // The lines of the description above the instance's first line as files of earlier versions
    // hold them, where a line of a marker's text was that marker; none without a description.
    QStringList descriptionLinesOfEarlierFiles() const;

    // The binding of the instance to its architecture, when the view names one, or to its
    // entity, when the component is written under another name; a component instantiation
    // statement has no place for it.
    void writeConfigurationSpecification(QTextStream& stream) const;

    void addGenericMap(const QString& genericName, const QString& value);
    void removeGenericMap(const QString& genericName);
    void addPortMap(const QString& portName, const QString& portLeft, const QString& portRight,
        const QString& portType, const QString& signalName, const QString& signalLeft, const QString& signalRight,
        const QString& signalType);
    void addPortMap(const VhdlPortMap& portEnd, const VhdlPortMap& actualEnd);

    // Removes the first association of the port end with an actual of the same mapping text.
    void removePortMap(const VhdlPortMap& portEnd, const VhdlPortMap& actualEnd);

    bool hasConnection(const QString& portName) const;

    // Maps the ports that nothing connects to their default driver values in VHDL form. A
    // literal given by port name stands in place of the model's value; an empty one leaves the
    // port out.
    void useDefaultsForOtherPorts(const QMap<QString, QString>& literals = QMap<QString, QString>());

    QSharedPointer<Component> componentModel() const;
    VLNV componentModelVLNV() const;
    QSharedPointer<BusInterface> getBusInterface(const QString& interfaceName) const;
    QString portType(const QString& portName) const;
    QString portLeftBound(const QString& portName) const;
    QString portRightBound(const QString& portName) const;

    VhdlComponentDeclaration* declaration() const;
    QString getTypeName() const;
    // The architecture that the view's instantiation names; empty for none.
    QString architecture() const;
    const QMap<QString, QString>& genericMap() const;
    const QMultiMap<VhdlPortMap, VhdlPortMap>& portMap() const;
    // The names of the generic map that the declaration does not declare; they are not written.
    QStringList undeclaredGenerics() const;

signals:
    void noticeMessage(QString noticeMessage);
    void errorMessage(QString errorMessage);

private:
    QStringList associationLines() const;

    VhdlComponentDeclaration* declaration_;
    QString typeName_;
    QString architecture_;
    QMap<QString, QString> defaultPortConnections_;
    QMap<QString, QString> genericMap_;
    QMultiMap<VhdlPortMap, VhdlPortMap> portMap_;
};
