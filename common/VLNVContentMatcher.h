#pragma once

#include "ILineContentMatcher.h"

class LibraryInterface;
class VLNVDataNode;

// Completes a VLNV field from the children of one node of the completion tree.
class VLNVContentMatcher : public ILineContentMatcher
{
public:
    explicit VLNVContentMatcher(LibraryInterface* library = nullptr);

    // Null: no completions.
    void setDataNode(VLNVDataNode* node);
    VLNVDataNode* dataNode() const;

    bool canComplete(const QString& text) override;
    bool fillCompletions(const QString& text, QListWidget& list, int& startIndex) override;

private:
    QStringList hits(const QString& text) const;

    LibraryInterface* library_;
    VLNVDataNode* node_ = nullptr;
};
