/*
 * Builds a GL program in two steps, compiling each stage and then linking the pair, and turns a
 * failure at either step into a logged message and a 0 result with the GL objects deleted.
 */
#include "engine/render/gles3/Gles3Shader.h"

#include <GLES3/gl3.h>

#include <string>

#include "engine/core/Debug.h"

namespace engine {
namespace {
GLuint Compile(GLenum type, const char* source, const char* who) {
  GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
    Debug::LogError(std::string(who) + ": shader compile failed: " + log);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}
}  // namespace

uint32_t Gles3Shader::Link(const char* vertexSource, const char* fragmentSource, const char* who) {
  GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, who);
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, who);
  // Both stages are compiled before this test, so one run logs the errors of both; the stage that
  // did compile must be freed here.
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return 0;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Attached shaders are only flagged for deletion, and go when the program does.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  // Stages that compile alone can still fail together, for example on mismatched varyings.
  if (!linked) {
    char log[1024] = {};
    glGetProgramInfoLog(program, sizeof(log), nullptr, log);
    Debug::LogError(std::string(who) + ": shader link failed: " + log);
    glDeleteProgram(program);
    return 0;
  }
  return program;
}

}  // namespace engine
