#pragma once
// A linked GLSL program (OpenGL 3.3 core or WebGL 2). Sources come without a #version line: the platform's
// header (kGlslHeader) opens them. Needs a current context for its whole life.

#include "backends/gl/gl_api.hpp"

#include <string>

namespace engine {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // Compiles and links; false with the driver's log in `error`.
  bool build(const char* name, const char* vertexSource, const char* fragmentSource, std::string& error);
  void use() const { glUseProgram(m_id); }
  GLint uniform(const char* name) const { return glGetUniformLocation(m_id, name); }
  GLuint id() const { return m_id; }

 private:
  GLuint m_id = 0;
};

}  // namespace engine
