#pragma once

#include "ColumnTypes.h"

#include <docmodel/common/VendorExtension.h>

#include <QString>

// One column of a design diagram: title, kind, allowed items, width and place.
class DOCMODEL_EXPORT ColumnDesc : public VendorExtension
{
public:
    ColumnDesc();
    // Width and minimum width both take the given width.
    ColumnDesc(const QString& name, ColumnTypes::ColumnContentType contentType, unsigned int allowedItems = 0,
        unsigned int width = 119);
    ColumnDesc(const ColumnDesc& other) = default;
    ColumnDesc& operator=(const ColumnDesc& other) = default;
    ~ColumnDesc() override;

    ColumnDesc* clone() const override;
    QString type() const override;
    void write(QXmlStreamWriter& writer) const override;

    QString name() const;
    void setName(const QString& name);
    ColumnTypes::ColumnContentType getContentType() const;
    void setContentType(ColumnTypes::ColumnContentType contentType);
    unsigned int getAllowedItems() const;
    void setAllowedItems(unsigned int allowedItems);
    unsigned int getWidth() const;
    // Never below the minimum width.
    void setWidth(unsigned int width);
    // The width already set is not adjusted.
    void setMinimumWidth(int minimumWidth);
    unsigned int getPosition() const;
    void setPosition(unsigned int position);

private:
    QString name_;
    ColumnTypes::ColumnContentType contentType_ = ColumnTypes::IO;
    unsigned int allowedItems_ = 0;
    unsigned int width_ = 119;
    int minimumWidth_ = 119;
    unsigned int position_ = 0;
};
