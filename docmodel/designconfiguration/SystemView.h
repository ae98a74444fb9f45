#pragma once

#include <docmodel/common/NameGroup.h>
#include <docmodel/common/VLNV.h>
#include <docmodel/common/VendorExtension.h>

#include <QStringList>
#include <QVector>

class QDomNode;

// A view of a product component: the system design, the hardware view it is built on and the
// file sets that belong to it.
class DOCMODEL_EXPORT SystemView : public NameGroup, public VendorExtension
{
public:
    SystemView();
    explicit SystemView(const QString& name);
    explicit SystemView(const QDomNode& node);
    SystemView(const SystemView& other) = default;
    SystemView& operator=(const SystemView& other) = default;
    ~SystemView() override;

    SystemView* clone() const override;
    QString type() const override;
    void write(QXmlStreamWriter& writer) const override;

    VLNV getHierarchyRef() const;
    void setHierarchyRef(const VLNV& vlnv);
    QString getHWViewRef() const;
    void setHWViewRef(const QString& viewName);
    QStringList getFileSetRefs() const;
    void setFileSetRefs(const QStringList& fileSetNames);

    // Every check runs; one message per problem.
    bool isValid(const QStringList& fileSetNames, const QStringList& hwViewNames, QVector<QString>& errors,
        const QString& parentIdentifier) const;
    bool isValid(const QStringList& fileSetNames, const QStringList& hwViewNames) const;

private:
    VLNV hierarchyRef_;
    QString hwViewRef_;
    QStringList fileSetRefs_;
};
