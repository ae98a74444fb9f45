#pragma once

#include <QtPlugin>

class ModelParameterVisualizer;

// An importer that can show the model parameters it reads. The program never sets a
// visualizer: an importer must work without one.
class Q_DECL_EXPORT ModelParameterSource
{
public:
    virtual ~ModelParameterSource() = default;

    virtual void setModelParameterVisualizer(ModelParameterVisualizer* visualizer) = 0;
};

Q_DECLARE_INTERFACE(ModelParameterSource, "ModelParameterSource")
