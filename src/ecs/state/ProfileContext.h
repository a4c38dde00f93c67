#pragma once
/// The Profile context: the player's persistent profile. ProfileComponentsLookup, ProfileEntity,
/// ProfileMatcher and ProfileContext follow from ProfileCatalogue.h; include ProfileComponents.h
/// to read fields.

#include "ecs/Accessors.h"
#include "ecs/ComponentLookup.h"
#include "ecs/SharedComponents.h"
#include "ecs/state/ProfileCatalogue.h"

ECS_DEFINE_CONTEXT(Profile, PROFILE_COMPONENTS, ECS_SHARED_BASE(Profile, Crystal),
                   ECS_SHARED_BASE(Profile, Energy), ECS_SHARED_BASE(Profile, Gold))
