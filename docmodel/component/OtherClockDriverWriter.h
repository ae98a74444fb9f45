/*
 * Declares the writer that puts one OtherClockDriver into a QXmlStreamWriter supplied by the
 * caller.
 */
#pragma once

#include <docmodel/common/DocmodelExport.h>

#include <QObject>
#include <QSharedPointer>

class ClockUnit;
class OtherClockDriver;
class QXmlStreamWriter;

// Writes one "ipxact:otherClockDriver" element, every clock element included.
class DOCMODEL_EXPORT OtherClockDriverWriter : public QObject
{
    Q_OBJECT
public:
    explicit OtherClockDriverWriter(QObject* parent = nullptr);
    ~OtherClockDriverWriter() override;

    void writeOtherClockDriver(QXmlStreamWriter& writer, QSharedPointer<OtherClockDriver> driver) const;

private:
    void writeClockDriverAttributes(QXmlStreamWriter& writer, QSharedPointer<OtherClockDriver> driver) const;
    // Used for the period, the offset and the duration, which differ here in the element name
    // alone.
    void writeClockUnit(QXmlStreamWriter& writer, QSharedPointer<ClockUnit> unit, const QString& elementName) const;
};
