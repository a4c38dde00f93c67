/*
 * Holds plain pointers to the enabled cameras, renderers and simulated objects, and works on them
 * from two callbacks registered with the world's frame stages. One callback advances the simulated
 * objects; the other calls Draw, which sorts the cameras, picks a target for each and runs
 * DrawCamera. Each camera draws its meshes first and its batched quads after, because the quads
 * are tested against the depth that the meshes wrote. The drawing methods share GL state, so each
 * sets what it needs and puts back what would disturb the next.
 */
#include "engine/render/RenderWorld.h"
#include "engine/core/BorrowedList.h"

#include "engine/render/BatchedRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <map>
#include <utility>

namespace engine {

namespace {

void Clear(const Camera& camera) {
    switch (camera.clear) {
        case CameraClear::Color:
            glClearColor(camera.background.r, camera.background.g, camera.background.b, camera.background.a);
            // glClear leaves the depth buffer untouched while depth writes are masked off, so the
            // mask is opened first.
            glDepthMask(GL_TRUE);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClear::DepthOnly:
            glDepthMask(GL_TRUE);
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        // The camera draws over the colour and depth already in its target.
        case CameraClear::Nothing:
            break;
    }
}

}  // namespace

// Both callbacks capture this, so the stage ids are kept for the destructor to remove them.
RenderWorld::RenderWorld(World& world) : _world(world) {
    _stages.push_back(world.stages().Add(FrameStage::Motion, "particles", [this] {
        const float seconds = _world.time().delta();
        // A copy: a particle system may finish and disable itself while it moves.
        for (Simulated* simulated : std::vector<Simulated*>(_simulated)) {
            // An object that left the list earlier in this pass may already be destroyed, so its
            // copied pointer is compared with the live list before it is used. Objects that join
            // during the pass wait for the next frame.
            if (std::find(_simulated.begin(), _simulated.end(), simulated) != _simulated.end())
                simulated->Simulate(seconds);
        }
    }));
    _stages.push_back(world.stages().Add(
        FrameStage::Present, "drawing", [this] { Draw(); }, DRAW_ORDER));
}

RenderWorld::~RenderWorld() {
    for (StageId id : _stages) _world.stages().Remove(id);
}

// The lists do not own their entries: whatever joins must leave before it is destroyed, or a later
// frame would follow a dangling pointer.
void RenderWorld::Add(Camera& camera) {
    Join(_cameras, camera);
}
void RenderWorld::Remove(Camera& camera) {
    Leave(_cameras, camera);
}
void RenderWorld::Add(MeshRenderer& renderer) {
    Join(_meshes, renderer);
}
void RenderWorld::Remove(MeshRenderer& renderer) {
    Leave(_meshes, renderer);
}
void RenderWorld::Add(BatchedRenderer& renderer) {
    Join(_batched, renderer);
}
void RenderWorld::Remove(BatchedRenderer& renderer) {
    Leave(_batched, renderer);
}
void RenderWorld::Add(Simulated& simulated) {
    Join(_simulated, simulated);
}
void RenderWorld::Remove(Simulated& simulated) {
    Leave(_simulated, simulated);
}

// Buffers are made on first use and again when the screen size changes, which discards their
// contents. The returned reference survives a call for the other index, since each buffer is its
// own heap object.
RenderTexture& RenderWorld::ScreenBuffer(int which) {
    const glm::ivec2 size = _graphics->screenSize();
    if (_screenBuffers.size() < 2) _screenBuffers.resize(2);
    auto& buffer = _screenBuffers[static_cast<std::size_t>(which)];
    if (!buffer || buffer->width() != size.x || buffer->height() != size.y)
        buffer = std::make_unique<RenderTexture>(size.x, size.y, true);
    return *buffer;
}

void RenderWorld::Draw() {
    if (_graphics == nullptr) return;
    _graphics->ResetDrawCalls();
    std::vector<Camera*> cameras = _cameras;
    // Sorting a copy leaves the registration order alone, and the stable sort keeps cameras of
    // equal depth in that order from frame to frame.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });

    // Cameras into textures first, so the screen's cameras and passes can read what they drew.
    for (Camera* camera : cameras) {
        if (camera->target != nullptr)
            DrawCamera(*camera,
                       {camera->target->framebuffer(), {camera->target->width(), camera->target->height()}});
    }

    // Screen cameras up to the last one with a post pass draw into a screen buffer; each pass
    // draws the buffer through its material into the other buffer, the last pass onto the screen.
    const Target screen{0, _graphics->screenSize()};
    // Take screen cameras A, B with a pass, and C: lastPass is 1, so A and B share buffer 0, B's
    // pass puts it on the screen, and C draws straight on top. If A had a pass too, it would go
    // from buffer 0 to buffer 1, and B would draw into buffer 1.
    std::ptrdiff_t lastPass = -1;
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        if (cameras[i]->target == nullptr && cameras[i]->postPass != nullptr)
            lastPass = static_cast<std::ptrdiff_t>(i);
    }
    int current = 0;
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        const Camera& camera = *cameras[i];
        if (camera.target != nullptr) continue;
        // Compared as signed values, because -1 turned into an unsigned index would be larger than
        // every i.
        if (static_cast<std::ptrdiff_t>(i) > lastPass) {
            DrawCamera(camera, screen);
            continue;
        }
        RenderTexture& buffer = ScreenBuffer(current);
        DrawCamera(camera, {buffer.framebuffer(), screen.size});
        // Without a pass the picture stays in the current buffer for the next camera to draw over.
        if (camera.postPass == nullptr) continue;
        if (static_cast<std::ptrdiff_t>(i) == lastPass) {
            _graphics->Blit(buffer, 0, screen.size, camera.postPass);
        } else {
            // A pass cannot read the texture it is drawing into, hence the second buffer; swapping
            // current makes the next camera continue on the processed picture.
            RenderTexture& next = ScreenBuffer(1 - current);
            _graphics->Blit(buffer, next.framebuffer(), screen.size, camera.postPass);
            current = 1 - current;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    _lastDrawCalls = _graphics->drawCalls();
}

void RenderWorld::DrawCamera(const Camera& camera, Target target) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.size.x, target.size.y);
    Clear(camera);
    // The lower bound of 1 avoids a division by zero when the target has no height.
    const float aspect = static_cast<float>(target.size.x) / static_cast<float>(std::max(target.size.y, 1));
    const CameraView view = camera.View(aspect);
    DrawMeshes(view, camera.cullingMask);
    DrawBatched(view, camera.cullingMask);
}

void RenderWorld::DrawMeshes(const CameraView& view, std::uint32_t mask) {
    // Equal meshes with equal materials share one instanced draw.
    std::map<std::pair<const Mesh*, const Material*>, std::vector<MeshInstance>> groups;
    for (const MeshRenderer* renderer : _meshes) {
        if ((LayerBit(renderer->layer) & mask) == 0) continue;
        const glm::mat4 model = renderer->transform().worldMatrix();
        // The inverse transpose keeps normals perpendicular to surfaces under uneven scale:
        // stretching x by 2 halves the x of a normal. Its length can change, so the lit fragment
        // shader normalises it.
        const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(model)));
        MeshInstance instance{model, renderer->tint, {normals[0], normals[1], normals[2]}};
        // The default is filled in before grouping, so renderers without a material share a draw
        // with those that name the lit material.
        const Material* material =
            renderer->material != nullptr ? renderer->material : &_graphics->litMaterial();
        groups[{&renderer->mesh(*_graphics), material}].push_back(instance);
    }
    // Returning here leaves the GL state untouched.
    if (groups.empty()) return;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // the view mirrors z (see Camera::View), turning the meshes' winding
    // Groups come in the order of their pointers, not by distance, so the depth test decides which
    // opaque surface shows.
    for (const auto& [key, instances] : groups) {
        const auto& [mesh, material] = key;
        const Shader& shader = material->shader();
        material->Apply(0);
        ApplyBlend(*material);
        // glUniform writes to the program in use, so these calls follow the material's Apply. A
        // shader lacking one of these uniforms yields location -1, which GL ignores.
        glUniformMatrix4fv(shader.Location("_ViewProj"), 1, GL_FALSE, glm::value_ptr(view.viewProjection));
        // The direction may have any length except zero, which cannot be normalised.
        const glm::vec3 light = glm::normalize(lighting.direction);
        glUniform3f(shader.Location("_LightDir"), light.x, light.y, light.z);
        glUniform3f(shader.Location("_LightColor"), lighting.color.r, lighting.color.g, lighting.color.b);
        glUniform3f(shader.Location("_Ambient"), lighting.ambient.r, lighting.ambient.g, lighting.ambient.b);
        glUniform3f(shader.Location("_ViewDir"), view.forward.x, view.forward.y, view.forward.z);
        glBindBuffer(GL_ARRAY_BUFFER, _graphics->instanceBuffer());
        // Replaces the whole contents of the shared instance buffer, so each group must be
        // uploaded and drawn before the next.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(MeshInstance)),
                     instances.data(), GL_STREAM_DRAW);
        mesh->BindInstances(_graphics->instanceBuffer());
        glBindVertexArray(mesh->vertexArray());
        glDrawElementsInstanced(GL_TRIANGLES, mesh->indexCount(), GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(instances.size()));
        _graphics->CountDrawCall();
    }
    glBindVertexArray(0);
    // Culling and winding return to the GL defaults, so the mirrored winding does not leak into
    // later drawing.
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
}

// Quads blend with what lies behind them, so order matters: sortingOrder first, then far before
// near. Entries of order 0 at distances 5 and 9 and of order 1 at 20 are drawn as 9, 5, 20.
void RenderWorld::DrawBatched(const CameraView& view, std::uint32_t mask) {
    struct Entry {
        const BatchedRenderer* renderer;
        float distance;
        std::size_t sequence;
    };
    std::vector<Entry> entries;
    for (std::size_t i = 0; i < _batched.size(); ++i) {
        const BatchedRenderer* renderer = _batched[i];
        if ((LayerBit(renderer->layer) & mask) == 0) continue;
        // Measures depth along the view direction, not the straight line: a point 4 ahead and 3 to
        // the side counts as 4.
        entries.push_back({renderer, glm::dot(renderer->sortPoint() - view.position, view.forward), i});
    }
    if (entries.empty()) return;
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.renderer->sortingOrder != b.renderer->sortingOrder)
            return a.renderer->sortingOrder < b.renderer->sortingOrder;
        if (a.distance != b.distance) return a.distance > b.distance;
        // std::sort is not stable, so the list index settles ties and keeps overlapping quads from
        // swapping between frames.
        return a.sequence < b.sequence;
    });
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Quads are still hidden by nearer meshes, but with depth writes off they cannot cut holes
    // into quads drawn after them.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    SpriteBatch& batch = _graphics->batch();
    batch.Begin(view.viewProjection);
    for (const Entry& entry : entries) {
        const Material& material =
            entry.renderer->material != nullptr ? *entry.renderer->material : _graphics->spriteMaterial();
        batch.Use(material, entry.renderer->texture(*_graphics));
        entry.renderer->Emit(batch, view);
    }
    batch.End();
    // Restored only after End, so everything the batch draws until then runs with depth writes
    // off.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace engine
