#include "RenderFixture.h"

#include "engine/render/MeshRenderer.h"

#include <glm/geometric.hpp>

namespace engine::testing {
namespace {

class MeshTest : public RenderTest {
protected:
    MeshRenderer& Place(Primitive primitive, glm::vec3 position, glm::vec3 scale, Color tint) {
        GameObject& object = Root("part");
        object.transform().localPosition(position);
        object.transform().localScale(scale);
        return object.AddBehaviour<MeshRenderer>(primitive, tint);
    }
    /// A face turned towards the camera, lit by the world's light alone (no rim faces it).
    Color LitFacingCamera(Color tint) const {
        const Lighting& light = world.FindModule<RenderWorld>()->lighting;
        const float diffuse = std::max(glm::dot(glm::vec3(0, 0, -1), -glm::normalize(light.direction)), 0.0f);
        return Color(glm::vec3(tint) * (light.ambient + light.color * diffuse), 1.0f);
    }
};

TEST_F(MeshTest, EqualMeshesDrawInOneCallEachLitOnTheFaceThatLooksUp) {
    Camera& camera = TopCamera();
    const Color brick{0.5f, 0.3f, 0.2f, 1.0f};
    for (int i = 0; i < 40; ++i)
        Place(Primitive::Box, {-2.4f + (i % 8) * 0.6f, -4.0f + (i / 8) * 0.5f, 0.0f}, glm::vec3(0.4f), brick);
    Place(Primitive::Sphere, {0.0f, 2.5f, 0.0f}, glm::vec3(2.0f), Color(0.1f, 0.2f, 0.8f, 1.0f));

    const Image image = Draw();
    EXPECT_EQ(world.FindModule<RenderWorld>()->lastDrawCalls(), 2);  // forty boxes, one sphere
    // A box's top, not its inside: culling and winding agree with the camera.
    EXPECT_THAT(At(image, camera, {-2.4f, -4.0f, 0.0f}), NearColor(LitFacingCamera(brick)));
    EXPECT_THAT(At(image, camera, {2.4f, 0.0f, 0.0f}), NearColor(BACKGROUND));
}

TEST_F(MeshTest, RimLightsTheOutlineOfARoundModel) {
    Camera& camera = TopCamera();
    const Color blue{0.1f, 0.2f, 0.8f, 1.0f};
    Place(Primitive::Sphere, {0.0f, 0.0f, 0.0f}, glm::vec3(4.0f), blue);
    const Image image = Draw();
    const Color centre = At(image, camera, {0.0f, 0.0f, 0.0f});
    const Color outline = At(image, camera, {1.93f, 0.0f, 0.0f});
    // The rim is warm white, so it shows most in the channel the blue model lacks.
    EXPECT_GT(outline.r, centre.r + 0.15f);
    EXPECT_GT(centre.b, centre.r * 3.0f);
}

TEST_F(MeshTest, NearerMeshHidesFartherWhateverTheOrderAndCamerasSkipOtherLayers) {
    Camera& camera = TopCamera();
    camera.cullingMask = ALL_LAYERS & ~LayerBit(3);
    const Color green{0.1f, 0.8f, 0.1f, 1.0f};
    Place(Primitive::Box, {0.0f, 0.0f, -1.5f}, glm::vec3(0.5f), green);  // drawn first, above the big one
    Place(Primitive::Box, {0.0f, 0.0f, 0.0f}, glm::vec3(2.0f), Color(0.8f, 0.1f, 0.1f, 1.0f));
    Place(Primitive::Cylinder, {2.0f, 3.0f, 0.0f}, glm::vec3(1.0f), green).layer = 3;

    const Image image = Draw();
    EXPECT_THAT(At(image, camera, {0.0f, 0.0f, 0.0f}), NearColor(LitFacingCamera(green)));
    EXPECT_THAT(At(image, camera, {2.0f, 3.0f, 0.0f}), NearColor(BACKGROUND));
}

TEST_F(MeshTest, BuilderJoinsPrimitivesIntoOneClosedMesh) {
    MeshBuilder builder;
    builder.AddBox(glm::mat4(1.0f), Color(1.0f));
    EXPECT_EQ(builder.data().triangleCount(), 12u);
    // A mirrored placement keeps every face turned outwards.
    glm::mat4 mirrored(1.0f);
    mirrored[0][0] = -2.0f;
    builder.AddCone(mirrored, Color(1.0f), 8);
    const MeshData& data = builder.data();
    for (std::size_t i = 0; i < data.indices.size(); i += 3) {
        const MeshVertex& a = data.vertices[data.indices[i]];
        const MeshVertex& b = data.vertices[data.indices[i + 1]];
        const MeshVertex& c = data.vertices[data.indices[i + 2]];
        const glm::vec3 winding = glm::cross(b.position - a.position, c.position - a.position);
        ASSERT_GT(glm::dot(winding, a.normal), 0.0f) << "triangle " << i / 3;
        ASSERT_GT(glm::dot(a.normal, a.position + b.position + c.position), 0.0f) << "triangle " << i / 3;
    }
    // Eight sides of the cone and eight of its base; the tip's degenerate halves are dropped.
    EXPECT_EQ(data.triangleCount(), 12u + 16u);
}

}  // namespace
}  // namespace engine::testing
