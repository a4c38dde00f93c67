#pragma once
/// An animator: a state machine over a model's clips, driven by named parameters. Each state
/// plays one clip; transitions move between states when their conditions hold, optionally only
/// once the state has played to an exit time, and may cross-fade. Triggers stay set until a
/// transition uses them. The controller is content, shared by every model of a kind; each model
/// has its own Animator, which is reset to the default state and parameter values when enabled.

#include "engine/motion/Animation.h"
#include "engine/motion/Clip.h"
#include "engine/scene/Behaviour.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ParameterType { Trigger, Bool, Float };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Trigger;
    float initial = 0.0f;  // a bool is 0 or 1
};

enum class ConditionMode {
    If,       // a trigger is set, or a bool true
    IfNot,    // a bool false
    Greater,  // a float above the threshold
    Less,     // a float below it
};

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorState {
    std::string name;
    const Clip* clip = nullptr;  // none: the state holds the pose
    float speed = 1.0f;
};

/// A transition without conditions waits for its exit time, which is then 1 when not given.
struct AnimatorTransition {
    std::string from;  // empty: from any state other than the target
    std::string to;
    std::vector<AnimatorCondition> conditions;
    float exitTime = -1.0f;  // in plays of the state's clip; negative: none
    float duration = 0.0f;   // seconds of cross-fade
};

struct AnimatorController {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;  // tried in order; the first that holds is taken
    std::string defaultState;                     // empty: the first state
};

class Animator final : public ClipPlayer {
public:
    /// The controller must outlive the animator. Unknown state or parameter names in it are
    /// logged and those transitions never fire.
    explicit Animator(const AnimatorController& controller, TimeMode time = TimeMode::Game);

    /// Unknown names are logged once and ignored.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    /// The id of a parameter for the calls below, found once instead of by name each time; -1
    /// for an unknown name.
    int ParameterId(std::string_view name) const { return ParameterIndex(name); }
    /// An unknown id, or one of another kind of parameter, is ignored.
    void SetFloat(int id, float value);
    /// From now on the state plays at its speed times the float parameter (an attack that
    /// follows the attack speed). Unknown names are logged and ignored.
    void SpeedBy(std::string_view state, std::string_view floatParameter);
    bool GetBool(std::string_view name) const;
    float GetFloat(std::string_view name) const;

    /// Jumps to the state at its start, without a fade.
    void Play(std::string_view state);
    const std::string& currentState() const;
    /// Plays of the current state's clip so far (1.5 is halfway through the second).
    float normalizedTime() const;

    void Advance(const FrameTime& time) override;

protected:
    void OnEnable() override;

private:
    struct Condition {
        int parameter;
        ConditionMode mode;
        float threshold;
    };
    struct Transition {
        int from;  // -1: any state
        int to;
        std::vector<Condition> conditions;
        float exitTime;
        float duration;
    };
    struct Playing {
        int state = -1;
        float time = 0.0f;  // seconds since the state was entered, at its speed
    };

    int ParameterIndex(std::string_view name) const;
    int StateIndex(std::string_view name) const;
    float* Parameter(std::string_view name, ParameterType type);
    bool Holds(const Transition& transition) const;
    void Enter(int state, float fade);
    void Show(const Playing& playing, float weight);
    /// The state's speed times its speed parameter.
    float Speed(int state) const;

    const AnimatorController& _controller;
    std::vector<Transition> _transitions;
    std::vector<int> _speedParameters;  // by state; -1 for none
    std::vector<float> _values;         // by parameter index
    Playing _current;
    Playing _previous;  // the state fading out, while fadeLeft > 0
    float _fadeLength = 0.0f;
    float _fadeLeft = 0.0f;
};

}  // namespace engine
