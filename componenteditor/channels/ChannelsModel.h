/*
 * Declares a table model for channels that leaves the general row handling to its base class. The
 * protected overrides give the base access to the list, and the two signals tell listeners which
 * row came or went.
 */
#pragma once

#include <componenteditor/other/NamedReferencesModel.h>

#include <QList>

class Channel;
class ChannelValidator;

// The channels of a component, edited in the component's own list.
class ChannelsModel : public NamedReferencesModel
{
    Q_OBJECT

public:
    ChannelsModel(QSharedPointer<QList<QSharedPointer<Channel>>> channels, QSharedPointer<ChannelValidator> validator, QObject* parent = nullptr);
    ~ChannelsModel() override = default;

signals:
    void channelAdded(int index);
    void channelRemoved(int index);

protected:
    int elementCount() const override;
    QSharedPointer<NameGroup> elementOnRow(int row) const override;
    QStringList referencesOnRow(int row) const override;
    void setReferencesOnRow(int row, const QStringList& references) override;
    bool hasValidReferences(int row) const override;
    QString referencesHeader() const override;
    void insertElement(int row) override;
    void removeElement(int row) override;
    void announceAdded(int row) override;
    void announceRemoved(int row) override;

private:
    // Shared with the creator of the model, not copied; may be null, which elementCount() reports
    // as zero rows.
    QSharedPointer<QList<QSharedPointer<Channel>>> elements_;
    QSharedPointer<ChannelValidator> validator_;
};
