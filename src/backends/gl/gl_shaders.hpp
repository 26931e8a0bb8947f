#pragma once
// GLSL sources of the forward renderer, in the subset that GLSL 3.30 and GLSL ES 3.00 share (each opens with
// the platform's header, kGlslHeader).

namespace engine::shaders {

// Flat-shaded, lit surfaces. Vertices arrive in world space, and each triangle's last vertex carries the
// colour of its whole face, lit on the CPU (a software rasteriser pays per draw call and per interpolated
// value, far less for vertices it only transforms): the renderer batches every object into one buffer per
// frame and the pixels do no more than pick a texture and blend in the fog.
inline constexpr const char* kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec4 uDepth;  // world position to depth along the view
uniform vec3 uFog;    // start, 1 / (end - start), on (0 or 1)
out vec2 vUv;
flat out vec4 vColor;
out float vFog;
void main() {
  vUv = aUv;
  vColor = aColor;
  // Fog by depth along the view, exact across a face however large; clamped per pixel.
  vFog = (dot(uDepth.xyz, aPosition) + uDepth.w - uFog.x) * uFog.y * uFog.z;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kLitFragment = R"(
flat in vec4 vColor;
in float vFog;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() { fragColor = vec4(mix(vColor.rgb, uFogColor, clamp(vFog, 0.0, 1.0)), vColor.a); }
)";

inline constexpr const char* kLitTexturedFragment = R"(
in vec2 vUv;
flat in vec4 vColor;
in float vFog;
uniform vec3 uFogColor;
uniform sampler2D uTexture;
uniform float uCutoff;  // opaque surfaces cut out a picture's transparent parts; blended ones blend them
out vec4 fragColor;
void main() {
  vec4 color = vColor * texture(uTexture, vec2(vUv.x, 1.0 - vUv.y));
  if (color.a < uCutoff) discard;
  fragColor = vec4(mix(color.rgb, uFogColor, clamp(vFog, 0.0, 1.0)), color.a);
}
)";

// Camera-facing quads built on the CPU in view space: particles (a soft disc) and the glow around emissive
// objects (a wide falloff, drawn additively).
inline constexpr const char* kBillboardVertex = R"(
layout(location = 0) in vec3 aViewPosition;
layout(location = 1) in vec3 aCorner;  // x, y in -1..1; z: 0 particle, 1 glow
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
uniform vec3 uFog;  // as for lit surfaces
out vec3 vCorner;
out vec4 vColor;
out float vFog;
void main() {
  vCorner = aCorner;
  vColor = aColor;
  vFog = clamp((aViewPosition.z - uFog.x) * uFog.y, 0.0, 1.0) * uFog.z;
  gl_Position = uProjection * vec4(aViewPosition, 1.0);
}
)";

inline constexpr const char* kBillboardFragment = R"(
in vec3 vCorner;
in vec4 vColor;
in float vFog;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
  float r2 = dot(vCorner.xy, vCorner.xy);
  if (vCorner.z < 0.5) {
    float alpha = vColor.a * clamp((1.0 - r2) * 2.5, 0.0, 1.0);
    fragColor = vec4(mix(vColor.rgb, uFogColor, vFog), alpha);
  } else {
    float falloff = max(1.0 - r2, 0.0);
    fragColor = vec4(vColor.rgb * (falloff * falloff * falloff * vColor.a * (1.0 - vFog)), 1.0);
  }
}
)";

}  // namespace engine::shaders
