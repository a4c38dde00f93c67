/*
 * Keeps a list of live particles that Simulate ages, moves and removes, and that the const Emit
 * turns into quads. Play, Simulate and outside callers all create particles through Emit(int),
 * which holds the maxParticles limit and calls Spawn for each one. Settings are read at the time
 * of use, so a changed gravity or colour also affects particles already flying, while speed, size
 * and lifetime are fixed at birth.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteBatch.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace engine {

void ParticleSystem::OnEnable() {
    BatchedRenderer::OnEnable();
    // The cast picks the Simulated overload; the class is also a BatchedRenderer, so a bare *this
    // would be ambiguous.
    world().Module<RenderWorld>().Add(static_cast<Simulated&>(*this));
    if (settings.playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    BatchedRenderer::OnDisable();
    world().Module<RenderWorld>().Remove(static_cast<Simulated&>(*this));
    _playing = false;
    _particles.clear();
}

void ParticleSystem::Play() {
    _playing = true;
    _elapsed = 0.0f;
    _owed = 0.0f;
    Emit(settings.burst);
}

// Particles over the limit are dropped, not postponed: with 250 alive, a limit of 256 and a burst
// of 24, six appear.
void ParticleSystem::Emit(int count) {
    for (int i = 0;
         i < count && _particles.size() < static_cast<std::size_t>(std::max(settings.maxParticles, 0)); ++i)
        Spawn();
}

void ParticleSystem::Spawn() {
    const glm::mat4 world = transform().worldMatrix();
    // The w of 0 keeps the object's position out of the direction.
    glm::vec3 axis = glm::vec3(world * glm::vec4(settings.direction, 0.0f));
    axis = glm::length(axis) > 1e-6f ? glm::normalize(axis) : glm::vec3(0.0f, 0.0f, -1.0f);
    // A direction uniform over the spherical cap of the spread about the axis.
    const float cosSpread = std::cos(Clamp(settings.spreadDegrees, 0.0f, 180.0f) * DEG_TO_RAD);
    // Equal steps of the cosine cover equal areas of a sphere, so drawing the angle itself would
    // crowd particles around the axis. A spread of 60 degrees draws from 0.5 to 1.
    const float cosTheta = _random.Range(cosSpread, 1.0f);
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = _random.Range(0.0f, 2.0f * PI);
    // The helper must not be parallel to the axis, or the cross product would be zero and could
    // not be normalised.
    const glm::vec3 helper = std::abs(axis.z) < 0.9f ? glm::vec3(0, 0, 1) : glm::vec3(1, 0, 0);
    const glm::vec3 u = glm::normalize(glm::cross(axis, helper));
    const glm::vec3 v = glm::cross(axis, u);
    const glm::vec3 direction = axis * cosTheta + (u * std::cos(phi) + v * std::sin(phi)) * sinTheta;

    Particle particle;
    particle.position = glm::vec3(world[3]);
    if (settings.shapeRadius > 0.0f) {
        // The square root spreads the starts evenly over a disc across the axis: a draw of 0.25
        // lands at half the radius, which encloses a quarter of the area.
        const float r = settings.shapeRadius * std::sqrt(_random.Value());
        const float a = _random.Range(0.0f, 2.0f * PI);
        particle.position += (u * std::cos(a) + v * std::sin(a)) * r;
    }
    particle.velocity = direction * _random.Range(settings.speedMin, settings.speedMax);
    particle.age = 0.0f;
    // The floor keeps the division by lifetime in Emit finite.
    particle.lifetime = std::max(_random.Range(settings.lifetimeMin, settings.lifetimeMax), 1e-3f);
    particle.size = _random.Range(settings.sizeMin, settings.sizeMax);
    _particles.push_back(particle);
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0.0f) return;
    // A drag of 0.5 over 0.1 s keeps 0.95 of the velocity; the clamp stops a long step from
    // reversing it.
    const float keep = std::max(0.0f, 1.0f - settings.drag * seconds);
    for (Particle& p : _particles) {
        p.age += seconds;
        p.velocity = (p.velocity + settings.gravity * seconds) * keep;
        p.position += p.velocity * seconds;
    }
    // Removing the dead before emitting frees their places under maxParticles.
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!_playing) return;
    // Only the part of the step inside the round emits: 0.95 s into a 1 s round, a step of 0.1 s
    // counts as 0.05 s.
    const float emitting = std::min(seconds, std::max(settings.duration - _elapsed, 0.0f));
    // The fraction carries over between steps, so 30 a second at 60 steps a second gives one
    // particle every second step instead of none.
    _owed += settings.ratePerSecond * emitting;
    const int due = static_cast<int>(_owed);
    _owed -= static_cast<float>(due);
    Emit(due);
    _elapsed += seconds;
    if (_elapsed >= settings.duration) {
        if (settings.loop) {
            _elapsed = 0.0f;
            Emit(settings.burst);
        } else {
            _playing = false;
        }
    }
}

const Texture& ParticleSystem::texture(const Graphics& graphics) const {
    return sprite != nullptr && sprite->texture != nullptr ? *sprite->texture : graphics.softDiscTexture();
}

void ParticleSystem::Emit(SpriteBatch& batch, const CameraView& view) const {
    const glm::vec2 uvMin = sprite != nullptr ? sprite->uvMin : glm::vec2(0.0f);
    const glm::vec2 uvMax = sprite != nullptr ? sprite->uvMax : glm::vec2(1.0f);
    for (const Particle& p : _particles) {
        // Stays below 1, because Simulate has removed every particle whose age reached its
        // lifetime.
        const float t = p.age / p.lifetime;
        const float half = p.size * Lerp(1.0f, settings.endSize, t) * 0.5f;
        const glm::vec3 right = view.right * half;
        const glm::vec3 up = view.up * half;
        const std::uint32_t color =
            PackColor(settings.startColor + (settings.endColor - settings.startColor) * t);
        batch.Quad({p.position - right + up, {uvMin.x, uvMin.y}, color},
                   {p.position + right + up, {uvMax.x, uvMin.y}, color},
                   {p.position + right - up, {uvMax.x, uvMax.y}, color},
                   {p.position - right - up, {uvMin.x, uvMax.y}, color});
    }
}

}  // namespace engine
