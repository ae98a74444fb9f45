#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/Extendable.h>

#include <QList>
#include <QPointF>
#include <QString>

// A reference to a bus interface of the design's own component. Its drawn route lives in the
// vendor-extension list.
class DOCMODEL_EXPORT HierInterface : public Extendable
{
public:
    explicit HierInterface(QString busRef = QString());
    HierInterface(const HierInterface& other) = default;
    HierInterface& operator=(const HierInterface& other) = default;
    ~HierInterface() override;

    // By bus reference, ignoring letter case.
    bool operator==(const HierInterface& other) const;
    bool operator!=(const HierInterface& other) const;
    bool operator<(const HierInterface& other) const;

    QString getBusReference() const;
    void setBusReference(const QString& busRef);
    QString getIsPresent() const;
    void setIsPresent(const QString& isPresent);
    QString getDescription() const;
    void setDescription(const QString& description);

    QList<QPointF> getRoute() const;
    // Points are kept as whole numbers, cut toward zero; an empty route removes it.
    void setRoute(QList<QPointF> route);

private:
    QString busRef_;
    QString isPresent_;
    QString description_;
};
