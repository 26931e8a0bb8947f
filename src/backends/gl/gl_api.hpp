#pragma once
// The OpenGL functions the renderer calls, from where the platform keeps them: libepoxy's dispatch on a
// desktop (OpenGL 3.3 core), the browser's WebGL 2 (OpenGL ES 3.0) through emscripten. The shaders are written
// once, without a #version line: kGlslHeader opens each of them for the platform's dialect.

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__
inline constexpr const char* kGlslHeader = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
// WebGL 2 has no texture swizzle: one-channel coverage is uploaded as luminance and alpha instead.
inline constexpr bool kGlHasSwizzle = false;
#else
inline constexpr const char* kGlslHeader = "#version 330 core\n";
inline constexpr bool kGlHasSwizzle = true;
#endif

}  // namespace engine
