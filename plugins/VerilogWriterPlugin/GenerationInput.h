/*
 * Bundles the shared documents of a run with a plain message pointer, which may be null.
 */
#pragma once

#include <QSharedPointer>

class Component;
class Design;
class DesignConfiguration;
class MessagePasser;

// The documents of one generation run.
struct GenerationInput
{
    QSharedPointer<Component> component;
    QSharedPointer<Design> design;
    QSharedPointer<DesignConfiguration> designConfiguration;
    MessagePasser* messages = nullptr;
};
