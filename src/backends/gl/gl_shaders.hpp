#pragma once
// GLSL 3.30 sources of the forward renderer.

namespace engine::shaders {

// Flat-shaded, lit surfaces: the normal of each facet comes from the screen-space derivatives of its
// position, so meshes need no normals of their own and every triangle reads as one flat face.
inline constexpr const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
uniform mat4 uModelView;
uniform mat4 uProjection;
out vec3 vViewPosition;
out vec2 vUv;
void main() {
  vec4 view = uModelView * vec4(aPosition, 1.0);
  vViewPosition = view.xyz;
  vUv = aUv;
  gl_Position = uProjection * view;
}
)";

inline constexpr const char* kLitFragment = R"(#version 330 core
in vec3 vViewPosition;
in vec2 vUv;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uAmbient;
uniform vec3 uLightDirection;  // towards the light, view space
uniform vec3 uLightColor;
uniform vec3 uUp;              // world up, view space
uniform int uTextured;
uniform sampler2D uTexture;
uniform vec3 uFog;             // start, end, on (0 or 1)
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
  vec3 n = normalize(cross(dFdx(vViewPosition), dFdy(vViewPosition)));
  if (dot(n, vViewPosition) > 0.0) n = -n;
  vec4 base = uColor;
  if (uTextured != 0) {
    base *= texture(uTexture, vec2(vUv.x, 1.0 - vUv.y));
    if (base.a < 0.01) discard;
  }
  float diffuse = max(dot(n, uLightDirection), 0.0);
  float sky = 0.8 + 0.2 * dot(n, uUp);  // a little more ambient from above than from below
  vec3 color = base.rgb * (uAmbient * sky + uLightColor * diffuse) + uEmission;
  float fog = uFog.z * clamp((length(vViewPosition) - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
  fragColor = vec4(mix(color, uFogColor, fog), base.a);
}
)";

// Camera-facing quads built on the CPU in view space: particles (a soft disc) and the glow around emissive
// objects (a wide falloff, drawn additively).
inline constexpr const char* kBillboardVertex = R"(#version 330 core
layout(location = 0) in vec3 aViewPosition;
layout(location = 1) in vec3 aCorner;  // x, y in -1..1; z: 0 particle, 1 glow
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec3 vCorner;
out vec4 vColor;
out float vDistance;
void main() {
  vCorner = aCorner;
  vColor = aColor;
  vDistance = length(aViewPosition);
  gl_Position = uProjection * vec4(aViewPosition, 1.0);
}
)";

inline constexpr const char* kBillboardFragment = R"(#version 330 core
in vec3 vCorner;
in vec4 vColor;
in float vDistance;
uniform vec3 uFog;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
  float r = length(vCorner.xy);
  float fog = uFog.z * clamp((vDistance - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
  if (vCorner.z < 0.5) {
    float alpha = vColor.a * (1.0 - smoothstep(0.55, 1.0, r));
    if (alpha <= 0.003) discard;
    fragColor = vec4(mix(vColor.rgb, uFogColor, fog), alpha);
  } else {
    float glow = pow(max(1.0 - r, 0.0), 2.2);
    if (glow <= 0.003) discard;
    fragColor = vec4(vColor.rgb * glow * vColor.a * (1.0 - fog), 1.0);
  }
}
)";

}  // namespace engine::shaders
