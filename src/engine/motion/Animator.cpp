/*
 * Runs a state machine whose states play clips. The constructor turns the controller's names into
 * indices, enabling resets values and state, and the setters write parameters into one float array
 * that the conditions read. Each Advance takes at most one transition, moves the clip time on,
 * reports the events passed and poses the clip, together with the previous one while a fade lasts.
 */
#include "engine/motion/Animator.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace engine {

namespace {

constexpr int ANY_STATE = -1;
constexpr float DEFAULT_EXIT_TIME = 1.0f;  // a transition without conditions waits for the clip's end

}  // namespace

Animator::Animator(const AnimatorController& controller, TimeMode time)
    : ClipPlayer(time), _controller(controller) {
    for (const AnimatorTransition& source : controller.transitions) {
        Transition transition{ANY_STATE, StateIndex(source.to), {}, source.exitTime, source.duration};
        bool known = transition.to >= 0;
        if (!source.from.empty()) {
            transition.from = StateIndex(source.from);
            // StateIndex returns -1 for an unknown name, the same value as ANY_STATE. Without this
            // check a misspelt source would turn into a transition from any state.
            known = known && transition.from >= 0;
        }
        for (const AnimatorCondition& condition : source.conditions) {
            const int parameter = ParameterIndex(condition.parameter);
            known = known && parameter >= 0;
            transition.conditions.push_back({parameter, condition.mode, condition.threshold});
        }
        // Without this, a transition with neither conditions nor exit time would hold at once and
        // leave its state on the first frame.
        if (transition.conditions.empty() && transition.exitTime < 0.0f)
            transition.exitTime = DEFAULT_EXIT_TIME;
        if (!known) {
            Log::WriteOnce(LogLevel::Error,
                           fmt::format("The animator transition '{}' -> '{}' names an unknown "
                                       "state or parameter",
                                       source.from, source.to));
            continue;
        }
        _transitions.push_back(std::move(transition));
    }
    _values.resize(controller.parameters.size());
    // Sized by state, so Speed can index it directly. OnEnable leaves it alone, so a SpeedBy link
    // lasts through disabling and enabling.
    _speedParameters.assign(controller.states.size(), -1);
}

void Animator::OnEnable() {
    for (std::size_t i = 0; i < _values.size(); ++i) _values[i] = _controller.parameters[i].initial;
    const int first = _controller.defaultState.empty() ? 0 : StateIndex(_controller.defaultState);
    // Cleared first, so nothing of the last run stays current when the default state is unknown or
    // the controller has no states; Advance then returns early.
    _current = {};
    _fadeLeft = 0.0f;
    if (first >= 0 && static_cast<std::size_t>(first) < _controller.states.size()) Enter(first, 0.0f);
    ClipPlayer::OnEnable();
}

void Animator::SetTrigger(std::string_view name) {
    if (float* value = Parameter(name, ParameterType::Trigger)) *value = 1.0f;
}

void Animator::ResetTrigger(std::string_view name) {
    if (float* value = Parameter(name, ParameterType::Trigger)) *value = 0.0f;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (float* slot = Parameter(name, ParameterType::Bool)) *slot = value ? 1.0f : 0.0f;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (float* slot = Parameter(name, ParameterType::Float)) *slot = value;
}

void Animator::SetFloat(int id, float value) {
    // Checks the range before the type, as the id also indexes the controller's parameters, which
    // run parallel to _values.
    if (id < 0 || static_cast<std::size_t>(id) >= _values.size() ||
        _controller.parameters[static_cast<std::size_t>(id)].type != ParameterType::Float)
        return;
    _values[static_cast<std::size_t>(id)] = value;
}

void Animator::SpeedBy(std::string_view state, std::string_view floatParameter) {
    const int index = StateIndex(state);
    const int parameter = ParameterIndex(floatParameter);
    if (index < 0 || parameter < 0 ||
        _controller.parameters[static_cast<std::size_t>(parameter)].type != ParameterType::Float) {
        Log::WriteOnce(
            LogLevel::Warning,
            fmt::format("The animator has no state '{}' or float parameter '{}'", state, floatParameter));
        return;
    }
    _speedParameters[static_cast<std::size_t>(index)] = parameter;
}

// Reads the slot whatever the parameter's type: a set trigger or a nonzero float also gives true.
bool Animator::GetBool(std::string_view name) const {
    const int index = ParameterIndex(name);
    return index >= 0 && _values[static_cast<std::size_t>(index)] != 0.0f;
}

float Animator::GetFloat(std::string_view name) const {
    const int index = ParameterIndex(name);
    return index >= 0 ? _values[static_cast<std::size_t>(index)] : 0.0f;
}

void Animator::Play(std::string_view state) {
    const int index = StateIndex(state);
    if (index < 0) {
        Log::WriteOnce(LogLevel::Warning, fmt::format("The animator has no state '{}'", state));
        return;
    }
    Enter(index, 0.0f);
}

const std::string& Animator::currentState() const {
    static const std::string none;
    return _current.state >= 0 ? _controller.states[static_cast<std::size_t>(_current.state)].name : none;
}

// Time is not wrapped for looping clips, so the result passes 1: 3 seconds into a 2-second clip
// gives 1.5. A state without a clip, or with one of zero length, stays at 0.
float Animator::normalizedTime() const {
    if (_current.state < 0) return 0.0f;
    const Clip* clip = _controller.states[static_cast<std::size_t>(_current.state)].clip;
    return clip && clip->length > 0.0f ? _current.time / clip->length : 0.0f;
}

void Animator::Advance(const FrameTime& time) {
    if (_current.state < 0) return;
    for (const Transition& transition : _transitions) {
        // Leaving out the target keeps an any-state transition from restarting its own state every
        // frame while its conditions hold.
        const bool fromHere = transition.from == _current.state ||
                              (transition.from == ANY_STATE && transition.to != _current.state);
        if (!fromHere || !Holds(transition)) continue;
        // Only the triggers named by the transition taken are cleared; others stay set for a later
        // frame.
        for (const Condition& condition : transition.conditions) {
            if (_controller.parameters[static_cast<std::size_t>(condition.parameter)].type ==
                ParameterType::Trigger) {
                _values[static_cast<std::size_t>(condition.parameter)] = 0.0f;  // used up
            }
        }
        Enter(transition.to, transition.duration);
        // Stops at the first match, so a chain of transitions takes one frame per link. The state
        // entered still moves by this frame's step below.
        break;
    }

    const float step = Step(time);
    const AnimatorState& state = _controller.states[static_cast<std::size_t>(_current.state)];
    const float before = _current.time;
    _current.time += step * Speed(_current.state);
    // An onEvent handler may call Play and so replace _current. The fade and the state to show are
    // therefore read after this call.
    if (state.clip) Report(*state.clip, state.clip->loop, before, _current.time);
    if (_fadeLeft > 0.0f) {
        // The fade runs on the player's step without the state's own speed, so a slow state does
        // not stretch it.
        _fadeLeft = std::max(0.0f, _fadeLeft - step);
        _previous.time += step * Speed(_previous.state);
        Show(_previous, 1.0f);
        // With a fade of 0.2 seconds and 0.15 left, the weight is 1 - 0.75 = 0.25; it reaches 1 in
        // the frame the fade ends. _fadeLength is above zero here, since Enter sets it together
        // with _fadeLeft.
        Show(_current, 1.0f - _fadeLeft / _fadeLength);
    } else {
        Show(_current, 1.0f);
    }
}

// Returns the first parameter of that name, or -1; callers must check before indexing.
int Animator::ParameterIndex(std::string_view name) const {
    const auto& parameters = _controller.parameters;
    auto found =
        std::find_if(parameters.begin(), parameters.end(), [&](const auto& p) { return p.name == name; });
    return found == parameters.end() ? -1 : static_cast<int>(found - parameters.begin());
}

int Animator::StateIndex(std::string_view name) const {
    const auto& states = _controller.states;
    auto found = std::find_if(states.begin(), states.end(), [&](const auto& s) { return s.name == name; });
    return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

// The pointer leads into _values, which keeps its size after construction. A wrong type is treated
// like an unknown name, so SetBool cannot write a float parameter.
float* Animator::Parameter(std::string_view name, ParameterType type) {
    const int index = ParameterIndex(name);
    if (index < 0 || _controller.parameters[static_cast<std::size_t>(index)].type != type) {
        Log::WriteOnce(LogLevel::Warning,
                       fmt::format("The animator has no parameter '{}' of that kind", name));
        return nullptr;
    }
    return &_values[static_cast<std::size_t>(index)];
}

// Exit time and conditions must both pass. With an exit time of 0.75 and a 2-second clip, the
// transition waits until 1.5 seconds of clip time. A negative exit time skips that test, and an
// empty condition list passes.
bool Animator::Holds(const Transition& transition) const {
    if (transition.exitTime >= 0.0f && normalizedTime() < transition.exitTime) return false;
    return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                       [&](const Condition& condition) {
                           const float value = _values[static_cast<std::size_t>(condition.parameter)];
                           switch (condition.mode) {
                               case ConditionMode::If:
                                   return value != 0.0f;
                               case ConditionMode::IfNot:
                                   return value == 0.0f;
                               case ConditionMode::Greater:
                                   return value > condition.threshold;
                               case ConditionMode::Less:
                                   return value < condition.threshold;
                           }
                           return false;
                       });
}

void Animator::Enter(int state, float fade) {
    if (fade > 0.0f && _current.state >= 0) {
        // Must copy before _current is overwritten below. Entering during a fade drops the older
        // outgoing state: while A fades into B, a fade to C continues from B alone.
        _previous = _current;
        _fadeLength = fade;
        _fadeLeft = fade;
    } else {
        _fadeLeft = 0.0f;
    }
    _current = {state, 0.0f};
}

float Animator::Speed(int state) const {
    const float speed = _controller.states[static_cast<std::size_t>(state)].speed;
    const int parameter = _speedParameters[static_cast<std::size_t>(state)];
    // The parameter is read on each call, so a new value counts from the next Advance. A state
    // speed of 1.5 and a parameter of 2 give 3; a parameter of 0 holds the clip still.
    return parameter < 0 ? speed : speed * _values[static_cast<std::size_t>(parameter)];
}

void Animator::Show(const Playing& playing, float weight) {
    const Clip* clip = _controller.states[static_cast<std::size_t>(playing.state)].clip;
    // A state without a clip poses nothing, so the parts are left as they were.
    if (clip) Pose(*clip, playing.time, clip->loop, weight);
}

}  // namespace engine
