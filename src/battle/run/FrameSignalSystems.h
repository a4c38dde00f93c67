#pragma once
/// The input record and the one-frame signals: JoystickSystem makes the record the on-screen
/// joystick writes into; DoubleTapSystem ends the double tap and BadgeRefreshSystem the badge
/// refresh bits at the end of the frame, after their events have been delivered.

#include "ecs/Contexts.h"
#include "engine/entities/Systems.h"

class JoystickSystem final : public engine::IInitializeSystem {
public:
    explicit JoystickSystem(Contexts& contexts) : _input(contexts.input()) {}
    void Initialize() override;

private:
    InputContext& _input;
};

class DoubleTapSystem final : public engine::ICleanupSystem {
public:
    explicit DoubleTapSystem(Contexts& contexts) : _input(contexts.input()) {}
    void Cleanup() override;

private:
    InputContext& _input;
};

class BadgeRefreshSystem final : public engine::ICleanupSystem {
public:
    explicit BadgeRefreshSystem(Contexts& contexts) : _global(contexts.global()) {}
    /// In place: the reset itself is no change to announce.
    void Cleanup() override;

private:
    GlobalContext& _global;
};
