#pragma once
/// Sparks, puffs and bursts: particles emitted from the object, flying in world space in game time
/// (so they stand still while the game does), growing or shrinking and fading over their life,
/// drawn as camera-facing quads of a sprite (a soft disc by default). Each system draws its own
/// random numbers, seeded by its settings, so effects never shift the game's own sequence.

#include "engine/core/Random.h"
#include "engine/render/BatchedRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Sprite.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace engine {

struct ParticleSettings {
    float duration = 1.0f;  // seconds of emission; a looping system starts again after it
    bool loop = false;
    bool playOnEnable = true;
    int burst = 0;               // particles at the start of each round of emission
    float ratePerSecond = 0.0f;  // and this many each second of it
    int maxParticles = 256;

    float lifetimeMin = 0.5f, lifetimeMax = 1.0f;  // seconds
    float speedMin = 1.0f, speedMax = 2.0f;        // world units a second
    float sizeMin = 0.2f, sizeMax = 0.3f;          // world units across, at birth
    float endSize = 0.0f;                          // size at death, as a share of the birth size
    Color startColor{1.0f};
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};

    glm::vec3 direction{0.0f, 0.0f, -1.0f};  // local to the object; -z rises from the floor
    float spreadDegrees = 180.0f;            // half-angle of the cone about it; 180 is every way
    float shapeRadius = 0.0f;                // particles start within this far of the object
    glm::vec3 gravity{0.0f};                 // world units a second squared; falling is +z
    float drag = 0.0f;                       // share of the speed lost each second
    std::uint64_t seed = 1;
};

class ParticleSystem final : public BatchedRenderer, public Simulated {
public:
    explicit ParticleSystem(ParticleSettings settings = {}, const Sprite* sprite = nullptr)
        : settings(settings), sprite(sprite), _random(settings.seed) {}

    ParticleSettings settings;
    const Sprite* sprite;  // borrowed; the graphics' soft disc when null

    /// Starts a round of emission from the beginning; particles alive go on.
    void Play();
    /// Emits no more; the particles alive live out their lives.
    void Stop() { _playing = false; }
    /// Emits this many at once, playing or not.
    void Emit(int count);
    void Clear() { _particles.clear(); }

    bool isPlaying() const { return _playing; }
    /// Playing, or with particles still alive: an effect may go back to its pool once this is false.
    bool isAlive() const { return _playing || !_particles.empty(); }
    std::size_t particleCount() const { return _particles.size(); }

    void Simulate(float seconds) override;
    const Texture& texture(const Graphics& graphics) const override;
    void Emit(SpriteBatch& batch, const CameraView& view) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        float age;
        float lifetime;
        float size;
    };
    void Spawn();

    Random _random;
    std::vector<Particle> _particles;
    bool _playing = false;
    float _elapsed = 0.0f;  // seconds into the current round
    float _owed = 0.0f;     // particles of the rate not yet emitted
};

}  // namespace engine
