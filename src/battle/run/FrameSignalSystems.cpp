/*
 * Seeds the input record with a zero vector and no joystick state, and clears each signal only
 * where it is currently raised.
 */
#include "battle/run/FrameSignalSystems.h"

#include "ecs/battle/InputComponents.h"
#include "ecs/state/GlobalComponents.h"

void JoystickSystem::Initialize() {
    _input.ReplaceJoystickInput(engine::Vec2(0, 0), JoystickState::None, false, false);
}

void DoubleTapSystem::Cleanup() {
    if (_input.isDoubleTap()) _input.isDoubleTap(false);
}

void BadgeRefreshSystem::Cleanup() {
    if (_global.hasBadgeRefresh()) _global.badgeRefresh()->value = BadgeRefreshType::NONE;
}
