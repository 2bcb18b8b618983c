/*
 * Turns a set of feature flags into an OpenGL program and makes it current with its uniforms set.
 * Both shaders are written once, and each flag becomes a true or false macro in front of them, so
 * the branches are constant within a program. Programs are kept in a table indexed by the flags'
 * raw value and built when a combination is first asked for. A shader that does not link ends in
 * FatalError.
 */
#include "host/graphics/shaders.h"

#include "base/fatal.h"

#include <array>
#include <epoxy/gl.h>
#include <string>

namespace host {
namespace {

// Pixel 320 of a target 640 wide becomes 0.5, then 0 in clip space. Multiplying by w cancels
// OpenGL's own division, so the place stays the same, but colours and texture coordinates are
// interpolated with perspective. Row 0 lands at -1, which makes the target's first row the
// picture's top row.
constexpr const char* kVertexSource = R"(
uniform vec2 targetSize;
in vec4 position; // x, y, depth, 1 / distance
in vec4 vertexColour;
in vec4 vertexTexCoords;
out vec4 colour;
out vec4 texCoords;
invariant gl_Position;

void main() {
    // A sprite may claim to lie in or behind the eye.
    float w = position.w > 0.0 && !isinf(position.w) ? 1.0 / position.w : 1.0;
    gl_Position = vec4(vec3(position.xy / targetSize, clamp(position.z, 0.0, 1.0)) * 2.0 - 1.0, 1.0) * w;
    colour = vertexColour;
    texCoords = vertexTexCoords;
})";

constexpr const char* kFragmentSource = R"(
uniform sampler2D base;
uniform sampler2D detail;
uniform float alphaReference;
in vec4 colour;
in vec4 texCoords;
out vec4 pixel;

void main() {
    vec4 texel = BASE_TEXTURE ? texture(base, texCoords.xy) : vec4(1.0);
    if (KEY_BY_MARK) {
        if (texel.a < 0.5) discard;
        // Filtering has mixed in the key's black, by the share that the alpha lacks.
        texel.rgb /= texel.a;
    }
    if (KEY_BY_BLACK && texel.rgb == vec3(0.0)) discard;
    pixel = colour * vec4(texel.rgb, BASE_ALPHA ? texel.a : 1.0);
    if (DETAIL_TEXTURE) pixel.rgb += texture(detail, texCoords.zw).rgb;
    if (ALPHA_TEST && pixel.a <= alphaReference) discard;
})";

constexpr struct {
    ShaderFeature Feature;
    const char* Name;
} kSwitches[] = {
    {ShaderFeature::BaseTexture, "BASE_TEXTURE"},     {ShaderFeature::BaseAlpha, "BASE_ALPHA"},
    {ShaderFeature::KeyByMark, "KEY_BY_MARK"},        {ShaderFeature::KeyByBlack, "KEY_BY_BLACK"},
    {ShaderFeature::DetailTexture, "DETAIL_TEXTURE"}, {ShaderFeature::AlphaTest, "ALPHA_TEST"},
};

struct Program {
    GLuint Name = 0;
    GLint TargetSize = -1, AlphaReference = -1;
};

// Six switches give 64 slots: BaseTexture with AlphaTest is 0x21, slot 33. A new feature must take
// the next free bit and a row in kSwitches.
std::array<Program, 1 << std::size(kSwitches)> gPrograms;

void AttachShader(GLuint program, GLenum type, const std::string& source) {
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader is only marked here and goes when its program does.
    glDeleteShader(shader);
}

Program BuildProgram(ShaderFeatures features) {
    std::string head = "#version 330 core\n";
    for (const auto& [feature, name] : kSwitches) {
        head += std::string("#define ") + name + (features.Has(feature) ? " true\n" : " false\n");
    }
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, head + kVertexSource);
    AttachShader(program, GL_FRAGMENT_SHADER, head + kFragmentSource);
    // Locations take effect at linking, so they are bound before it. Being the same in all
    // programs, they let one vertex layout serve them all.
    glBindAttribLocation(program, kPositionAttribute, "position");
    glBindAttribLocation(program, kColourAttribute, "vertexColour");
    glBindAttribLocation(program, kTexCoordsAttribute, "vertexTexCoords");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[200] = "";
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        FatalError("OpenGL refuses a shader: %s", log);
    }
    // glUniform1i writes to the current program. The samplers' units never change, so once is
    // enough.
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "base"), kBaseUnit);
    glUniform1i(glGetUniformLocation(program, "detail"), kDetailUnit);
    return {program, glGetUniformLocation(program, "targetSize"), glGetUniformLocation(program, "alphaReference")};
}

} // namespace

void UseShader(ShaderFeatures features, int targetWidth, int targetHeight, uint8_t alphaReference) {
    Program& program = gPrograms[features.Raw()];
    if (!program.Name) program = BuildProgram(features);
    glUseProgram(program.Name);
    glUniform2f(program.TargetSize, static_cast<float>(targetWidth), static_cast<float>(targetHeight));
    glUniform1f(program.AlphaReference, alphaReference / 255.0f);
}

} // namespace host
