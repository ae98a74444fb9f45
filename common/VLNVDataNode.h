#pragma once

#include <docmodel/common/VLNV.h>

#include <QList>
#include <QSharedPointer>
#include <QString>

// A node of the completion tree of the VLNV editor: root 0, vendor 1, library 2, name 3, version 4.
class VLNVDataNode
{
public:
    explicit VLNVDataNode(const QString& name = QString(), int level = 0);
    virtual ~VLNVDataNode() = default;

    QString name() const;
    int level() const;
    VLNV getVLNV() const;
    void setVLNV(const VLNV& vlnv);

    const QList<QSharedPointer<VLNVDataNode>>& children() const;
    // Exact, case-sensitive match; null when there is none.
    VLNVDataNode* findChild(const QString& name) const;
    VLNVDataNode* addChild(const QString& name);
    void removeChild(const QString& name);
    void removeChildren();

private:
    QString name_;
    int level_;
    VLNV vlnv_;
    QList<QSharedPointer<VLNVDataNode>> children_;
};
