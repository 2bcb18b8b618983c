// The particles are the vertices of one project that follows the camera, so the camera pass places them on the screen.
#include "platform/render/weather.h"

#include "base/random.h"
#include "platform/render/render_funcs.h"
#include "world/projects.h"
#include "world/random_table.h"
#include "world/screen.h"
#include "world/upcalls.h"

#include <string>

namespace {

constexpr int kLayers = 16;
// Radians a second. The layers sway apart, so that the cloud does not move as one block.
constexpr std::array<float, kLayers> LayerFrequencies = {0.1f,  0.11f, 0.29f,  0.105f, 0.15f,
                                                         0.13f, 0.18f, 0.009f, 0.115f, 0.16f};

// The volume in which a particle lives.
constexpr float kScreenMargin = 200;
constexpr float kNearest = 20, kFarthest = 400;

constexpr size_t kLongestTextureName = 127;

struct ScreenPosition {
    float X = 0, Y = 0;
};

// Stands in for the last position of a particle that was just put back.
constexpr ScreenPosition kNowhere{6000, 0};

TextureHandle WeatherTexture = nullptr;

void DrawParticle(const Vertex& particle, Quad quad) {
    quad.Depth = particle.P.Z;
    RenderFuncs.DrawQuadFunc(WeatherTexture, quad);
}

void DrawSnowflake(const Vertex& flake, ScreenPosition) {
    const float x = flake.ScreenX, y = flake.ScreenY, half = 100 / flake.P.Z;
    DrawParticle(flake, RectangleQuad(ToInt(x - half), ToInt(y - half), ToInt(x + half), ToInt(y + half)));
}

void DrawBubble(const Vertex& bubble, ScreenPosition) {
    const float x = bubble.ScreenX, y = bubble.ScreenY, size = 200 / bubble.P.Z;
    DrawParticle(bubble, RectangleQuad(ToInt(x), ToInt(y), ToInt(x + size), ToInt(y + size)));
}

// A thin triangle that trails back to where the drop was in the last frame.
void DrawRainStreak(const Vertex& drop, ScreenPosition last) {
    if (last.X <= -kScreenMargin || last.X >= ScreenWidth || last.Y <= -kScreenMargin || last.Y >= ScreenHeight) return;
    const float x = drop.ScreenX, y = drop.ScreenY, width = 100 / drop.P.Z + 1;
    DrawParticle(drop, {.X = {ToInt(x), ToInt(x - width), ToInt(last.X), ToInt(last.X)},
                        .Y = {ToInt(y), ToInt(y - width), ToInt(last.Y), ToInt(last.Y)},
                        .U = {0, 0, 1, 1},
                        .V = {0, 1, 1, 1}});
}

struct WeatherStyle {
    WeatherKind Kind;
    const char* Picture;
    float Sway;
    float Fall; // the speed is two to four times this
    Vec3 Wind;
    int Range; // of the depth at which particles are put back
    void (*Draw)(const Vertex& particle, ScreenPosition last);
};

constexpr WeatherStyle kStyles[] = {
    {WeatherKind::Snow, "snoflake.tga", 0.1f, 2.575f, {10, 0, 40}, 400, DrawSnowflake},
    {WeatherKind::Rain, "rain_drk.tga", 1.1f, 100, {10, 0, 40}, 400, DrawRainStreak},
    {WeatherKind::Bubbles, "wbubble.tga", 0.1f, -1.825f, {}, 200, DrawBubble},
};

WeatherKind gKind = WeatherKind::None;
const WeatherStyle* gStyle = nullptr; // none also for an unknown kind
std::string WeatherTextureName;
Project* WeatherProject = nullptr;
float WeatherTime = 0;
std::vector<ScreenPosition> WeatherScreenCache;

void InitWeather() {
    WeatherProject = &GetProject("w512pts");
    ClearFlags(*WeatherProject, kCollides | kSimulated);
    if (WeatherProject->Script) UnbindScript(*WeatherProject);
    WeatherScreenCache.clear();
}

// Per second.
Vec3 LayerVelocity(const WeatherStyle& style, int layer, float now) {
    const auto wave = [&](int axis) { return Sin(now * LayerFrequencies[(layer + axis) % kLayers]); };
    return Vec3{wave(0) * style.Sway, (wave(1) + 3) * style.Fall, wave(2) * style.Sway} + style.Wind;
}

bool IsAlive(const Vertex& particle) {
    return particle.ScreenX > -kScreenMargin && particle.ScreenX < ScreenWidth + kScreenMargin &&
           particle.ScreenY > -kScreenMargin && particle.ScreenY < ScreenHeight + kScreenMargin &&
           particle.P.Z > kNearest && particle.P.Z < kFarthest;
}

bool IsOnScreen(const Vertex& particle) {
    return particle.ScreenX >= 0 && particle.ScreenX < ScreenWidth && particle.ScreenY > 0 &&
           particle.ScreenY < ScreenHeight;
}

// At most 0.8 of its depth off the view's axis, each way.
Vec3 RandomPlaceAhead(int range) {
    constexpr int kSteps = 40;
    constexpr float kStepShare = 0.02f;
    const float depth = static_cast<float>(1 + LocalRandom() * range / kRandMax);
    const auto offAxis = [&] { return (LocalRandom() * 2 * kSteps / kRandMax - kSteps) * depth * kStepShare; };
    const float down = offAxis();
    const float across = offAxis();
    return Camera().Right.R * across + Camera().Up.R * down + Camera().Dof.R * depth;
}

// Taking the camera's move off keeps the particles in their place in the world.
void BuildParticles(const WeatherStyle& style, std::span<Vertex*> particles, Vec3 cameraMove, float now,
                    float seconds) {
    std::array<Vec3, kLayers> moves;
    for (int layer = 0; layer < kLayers; ++layer) {
        moves[layer] = LayerVelocity(style, layer, now) * seconds - cameraMove;
    }

    for (size_t i = 0; i < particles.size(); ++i) {
        Vertex& particle = *particles[i];
        if (IsAlive(particle)) {
            if (IsOnScreen(particle)) style.Draw(particle, WeatherScreenCache[i]);
            particle.R += moves[i % kLayers];
            WeatherScreenCache[i] = {particle.ScreenX, particle.ScreenY};
        } else {
            particle.R = RandomPlaceAhead(style.Range);
            WeatherScreenCache[i] = kNowhere;
        }
    }
}

} // namespace

void SetWeatherType(WeatherKind kind, std::string_view textureName) {
    FreeProject(WeatherProject);
    WeatherProject = nullptr;
    gKind = kind;
    gStyle = nullptr;
    for (const WeatherStyle& style : kStyles) {
        if (style.Kind == kind) gStyle = &style;
    }
    if (textureName.empty() && gStyle) textureName = gStyle->Picture;
    WeatherTextureName = textureName.substr(0, kLongestTextureName);
    WeatherTexture = nullptr;
}

void DrawWeatherParticles() {
    if (gKind == WeatherKind::None) return;
    // Loading a game frees the cloud with everything else.
    if (!WeatherProject || !WeatherProject->IsActive()) return InitWeather();

    const float now = static_cast<float>(GetTime());
    const float seconds = now - WeatherTime;
    WeatherTime = now;
    if (!WeatherTexture) WeatherTexture = RequestTexture(WeatherTextureName, false);
    if (!WeatherTexture) return;

    const Vec3 cameraMove = Camera().Position.R - WeatherProject->Position.R;
    WeatherProject->Position.R = Camera().Position.R;
    Object* cloud = WeatherProject->Large();
    if (!cloud) return;
    cloud->Faces = cloud->DrawFaces = {};

    if (WeatherScreenCache.size() != cloud->Vertices.size()) {
        WeatherScreenCache.clear();
        for (const Vertex* particle : cloud->Vertices) {
            WeatherScreenCache.push_back({particle->ScreenX, particle->ScreenY});
        }
    } else if (gStyle) {
        BuildParticles(*gStyle, cloud->Vertices, cameraMove, now, seconds);
    }
}
