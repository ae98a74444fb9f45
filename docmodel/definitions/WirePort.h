/*
 * Models a wire port as plain values plus two parallel sets of timing, drive and load constraints,
 * one direct and one mirrored. Each set has a single timing field and its own retained store
 * beside it, and a third store belongs to the element as a whole. Constraints are held by shared
 * pointer and are optional.
 */
#pragma once

#include <docmodel/common/CellSpecification.h>
#include <docmodel/common/DirectionTypes.h>
#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/PresenceTypes.h>
#include <docmodel/common/RetainedElements.h>
#include <docmodel/definitions/TimingConstraint.h>

#include <QSharedPointer>
#include <QString>

// A logical wire port as seen on one side of an interface (master, slave or a system group).
class DOCMODEL_EXPORT WirePort
{
public:
    // Has to be requested explicitly, because declaring the copy constructor suppresses the
    // implicit default constructor.
    WirePort() = default;
    WirePort(const WirePort& other);
    // A memberwise assignment would make two ports share their constraint objects, so a copy can
    // only be made by constructing a new port.
    WirePort& operator=(const WirePort& other) = delete;

    QString getSystemGroup() const;
    void setSystemGroup(const QString& systemGroup);

    PresenceTypes::Presence getPresence() const;
    void setPresence(PresenceTypes::Presence presence);

    // The width is kept as text and stored unchecked, so it need not be a number and may be empty.
    QString getWidth() const;
    void setWidth(const QString& width);

    DirectionTypes::Direction getDirection() const;
    void setDirection(DirectionTypes::Direction direction);

    QSharedPointer<TimingConstraint> getTimingConstraint() const;
    void setTimingConstraint(QSharedPointer<TimingConstraint> constraint);

    QSharedPointer<CellSpecification> getDriveConstraint() const;
    void setDriveConstraint(QSharedPointer<CellSpecification> constraint);

    QSharedPointer<CellSpecification> getLoadConstraint() const;
    void setLoadConstraint(QSharedPointer<CellSpecification> constraint);

    QSharedPointer<TimingConstraint> getMirroredTimingConstraint() const;
    void setMirroredTimingConstraint(QSharedPointer<TimingConstraint> constraint);

    QSharedPointer<CellSpecification> getMirroredDriveConstraint() const;
    void setMirroredDriveConstraint(QSharedPointer<CellSpecification> constraint);

    QSharedPointer<CellSpecification> getMirroredLoadConstraint() const;
    void setMirroredLoadConstraint(QSharedPointer<CellSpecification> constraint);

    // Timing constraints after the first one of each constraint group, kept as read.
    RetainedElements& getRetainedModeConstraints();
    const RetainedElements& getRetainedModeConstraints() const;
    RetainedElements& getRetainedMirroredModeConstraints();
    const RetainedElements& getRetainedMirroredModeConstraints() const;

    // What the element held when read that the model has no field for.
    RetainedElements& getRetainedElements();
    const RetainedElements& getRetainedElements() const;

private:
    QString systemGroup_;
    // The initializers of the two enum members keep a default-constructed port from holding
    // indeterminate values.
    PresenceTypes::Presence presence_ = PresenceTypes::UNSPECIFIED;
    QString width_;
    DirectionTypes::Direction direction_ = DirectionTypes::DIRECTION_INVALID;
    // A null pointer stands for an absent constraint; all six start out null.
    QSharedPointer<TimingConstraint> timingConstraint_;
    QSharedPointer<CellSpecification> driveConstraint_;
    QSharedPointer<CellSpecification> loadConstraint_;
    QSharedPointer<TimingConstraint> mirroredTimingConstraint_;
    QSharedPointer<CellSpecification> mirroredDriveConstraint_;
    QSharedPointer<CellSpecification> mirroredLoadConstraint_;
    RetainedElements retainedModeConstraints_;
    RetainedElements retainedMirroredModeConstraints_;
    RetainedElements retained_;
};
