/*
 * Renders one scene through several cameras and checks how a full-screen pass joins their results.
 * One camera fills a render texture, another draws the main picture, and a last one draws no
 * objects but runs a material's shader over that picture. The shader puts each input into its own
 * colour channel, so a wrong pixel tells which input failed. A second test covers the material's
 * parameters without drawing.
 */
#include "RenderFixture.h"

#include "engine/render/SpriteRenderer.h"

namespace engine::testing {
namespace {

// The camera's picture gives red, the distortion texture green, "_Aspect" blue.
constexpr const char* FINAL_FRAGMENT = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D _MainTex;
uniform sampler2D _DistortionTex;
uniform float _Aspect;
out vec4 fragColor;
void main() {
    fragColor = vec4(texture(_MainTex, vUv).r, texture(_DistortionTex, vUv).g, _Aspect, 1.0);
}
)";

constexpr int DISTORTION_LAYER = 1;

class PassTest : public RenderTest {
protected:
    // Cameras draw in order of depth, lowest first, and see only the layers whose bits are set in
    // the mask.
    Camera& CameraOn(std::uint32_t mask, int depth) {
        Camera& camera = TopCamera();
        camera.cullingMask = mask;
        camera.depth = depth;
        return camera;
    }
    SpriteRenderer& Quad(glm::vec3 position, glm::vec2 size, Color color, int layer) {
        GameObject& object = Root("quad");
        object.transform().localPosition(position);
        SpriteRenderer& sprite = object.AddBehaviour<SpriteRenderer>(nullptr, size, color);
        sprite.layer = layer;
        return sprite;
    }
};

TEST_F(PassTest, FinalPassCombinesThePictureWithARenderTextureThroughNamedParameters) {
    const Shader& shader = graphics.shaders().AddFullScreen("Game/Final", FINAL_FRAGMENT);
    ASSERT_EQ(graphics.shaders().Find("Game/Final"), &shader);

    RenderTexture distortion(SCREEN.x, SCREEN.y, false);
    Camera& main = CameraOn(ALL_LAYERS & ~LayerBit(DISTORTION_LAYER), 0);
    // Depth -1 puts it ahead of the other two, so the texture is filled before the final pass at
    // depth 1 samples it.
    Camera& distortionCamera = CameraOn(LayerBit(DISTORTION_LAYER), -1);
    distortionCamera.target = &distortion;
    // With a black background, the half that no quad covers gives zero green in the combined
    // picture.
    distortionCamera.background = Color(0, 0, 0, 0);
    Camera& final = CameraOn(0, 1);  // draws nothing itself: only its pass
    // Clearing here would wipe the main camera's picture before the pass could read it.
    final.clear = CameraClear::Nothing;
    Material material(shader);
    // _MainTex is left unset on purpose of the pass: the picture drawn so far is bound to it when
    // the pass runs, and only the other inputs come from the material.
    material.SetTexture("_DistortionTex", &distortion);
    material.SetFloat("_Aspect", 0.5f);
    final.postPass = &material;

    Quad({0, 0, 0}, {20, 20}, Color(1, 0, 0, 1), 0);                    // the room, everywhere
    Quad({-2.5f, 0, 0}, {5, 20}, Color(0, 1, 0, 1), DISTORTION_LAYER);  // the left half of the distortion

    const Image image = Draw();
    // Red comes from the room and blue from _Aspect at both probes. Green tells them apart: the
    // distortion quad spans x from -5 to 0, so it covers -2 and not 2.
    EXPECT_THAT(At(image, main, {-2.0f, 1.0f, 0.0f}), NearColor(Color(1.0f, 1.0f, 0.5f, 1.0f)));
    EXPECT_THAT(At(image, main, {2.0f, 1.0f, 0.0f}), NearColor(Color(1.0f, 0.0f, 0.5f, 1.0f)));
    // The distortion layer never reached the main picture, and the texture holds only its layer.
    const Image texture = distortion.Read();
    EXPECT_THAT(texture.Pixel(10, 10), NearColor(Color(0, 1, 0, 1)));
    EXPECT_THAT(texture.Pixel(SCREEN.x - 10, 10), NearColor(Color(0, 0, 0, 0)));

    // Without its pass the final camera copies nothing: the main picture stands.
    final.postPass = nullptr;
    // Green and blue drop to zero here, as both entered only through the pass.
    EXPECT_THAT(At(Draw(), main, {-2.0f, 1.0f, 0.0f}), NearColor(Color(1, 0, 0, 1)));
}

TEST_F(PassTest, MaterialFallsBackToTheShaderDefaultsAndKeepsKinds) {
    // The third argument gives default values by name, which a material reports until it sets its
    // own.
    const Shader& shader =
        graphics.shaders().AddFullScreen("Test/Tint", FINAL_FRAGMENT, {{"_Aspect", 0.25f}});
    Material material(shader);
    EXPECT_EQ(material.GetFloat("_Aspect"), 0.25f);
    material.SetFloat("_Aspect", 2.0f);
    EXPECT_EQ(material.GetFloat("_Aspect"), 2.0f);
    // A parameter holds one kind of value: asking for the float as a vector gives nothing, not a
    // converted number, just as an unknown name does.
    EXPECT_FALSE(material.GetVector("_Aspect").has_value());
    EXPECT_FALSE(material.GetFloat("_Missing").has_value());
    RenderTexture texture(4, 4, false);
    material.SetTexture("_DistortionTex", &texture);
    EXPECT_EQ(material.GetTexture("_DistortionTex"), &texture);
    // Setting null takes the texture away again. The texture is held by pointer, so it has to
    // outlive its use in the material.
    material.SetTexture("_DistortionTex", nullptr);
    EXPECT_EQ(material.GetTexture("_DistortionTex"), nullptr);
    // A fragment that does not compile throws when it is added, not at its first draw.
    EXPECT_THROW(graphics.shaders().AddFullScreen("Broken", "#version 300 es\nvoid main() { nonsense; }"),
                 std::runtime_error);
}

}  // namespace
}  // namespace engine::testing
