/*
 * Compiles a vertex and a fragment shader, links them into one GL program that the object owns,
 * and passes the driver's log back as a readable error when a stage fails.
 */
#include "backends/gl/gl_program.hpp"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// Returns 0 on failure, with the driver's message in `log`.
GLuint compile(GLenum stage, const char* source, std::string& log) {
  const GLuint shader = glCreateShader(stage);
  // The header goes first because GLSL wants #version ahead of all other code.
  const char* parts[2] = {kGlslHeader, source};
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed character, so an empty log still reads as a terminated string.
    std::vector<char> text(static_cast<size_t>(std::max(length, 1)));
    glGetShaderInfoLog(shader, length, nullptr, text.data());
    log = text.data();
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GlProgram::~GlProgram() {
  if (m_id) glDeleteProgram(m_id);
}

bool GlProgram::build(const char* name, const char* vertexSource, const char* fragmentSource, std::string& error) {
  std::string log;
  const GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, log);
  if (!vs) {
    error = std::string("the ") + name + " vertex shader does not compile: " + log;
    return false;
  }
  const GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource, log);
  if (!fs) {
    glDeleteShader(vs);
    error = std::string("the ") + name + " fragment shader does not compile: " + log;
    return false;
  }
  m_id = glCreateProgram();
  glAttachShader(m_id, vs);
  glAttachShader(m_id, fs);
  glLinkProgram(m_id);
  // Attached shaders are just marked here; GL frees them along with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(m_id, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    GLint length = 0;
    glGetProgramiv(m_id, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(static_cast<size_t>(std::max(length, 1)));
    glGetProgramInfoLog(m_id, length, nullptr, text.data());
    error = std::string("the ") + name + " shaders do not link: " + text.data();
    // The program is kept in m_id even now, and the destructor deletes it.
    return false;
  }
  return true;
}

}  // namespace engine
