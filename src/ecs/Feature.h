#pragma once
/// A named group of systems, as the frame's system list and the event groups are built. The name
/// only documents the call site.

#include <string_view>

#include "engine/entities/Systems.h"

class Feature : public engine::Systems {
public:
    Feature() = default;
    explicit Feature(std::string_view /*name*/) {}
};
