/*
 * Counts shaded fragments in the stencil buffer and turns the counts into a picture that can be
 * measured. BeginCounting makes passing fragments raise the stencil, Paint draws one
 * screen-covering triangle per level and lets the stencil test pick its pixels, and MeanLayers
 * gets the mean back from the red bytes. Init must have returned true before Paint, which needs
 * its program and vertex array.
 */
#include "engine/render/gles3/Gles3OverdrawView.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>

#include "engine/render/gles3/Gles3Shader.h"

namespace engine {
namespace {

const char* kVertexShader = R"(#version 300 es
void main() {
  // One triangle covering the viewport.
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* kFragmentShader = R"(#version 300 es
precision mediump float;
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor; }
)";

}  // namespace

Gles3OverdrawView::~Gles3OverdrawView() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (program_) glDeleteProgram(program_);
}

bool Gles3OverdrawView::Init() {
  program_ = Gles3Shader::Link(kVertexShader, kFragmentShader, "Gles3Renderer (overdraw)");
  if (!program_) return false;
  colorUniform_ = glGetUniformLocation(program_, "uColor");
  glGenVertexArrays(1, &vao_);
  return true;
}

void Gles3OverdrawView::BeginCounting() {
  glEnable(GL_STENCIL_TEST);
  glStencilMask(0xFF);
  glStencilFunc(GL_ALWAYS, 0, 0xFF);
  // GL_INCR stops at 255 rather than wrapping to 0, so the busiest pixels stay in the last level.
  glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
}

void Gles3OverdrawView::Paint(int width, int height) {
  // Freezes the counts; otherwise each level's triangle would raise the pixels it just painted
  // into the next level.
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, width, height);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glUseProgram(program_);
  glBindVertexArray(vao_);
  for (int level = 1; level <= kLevels; ++level) {
    // The last level takes every count above it.
    glStencilFunc(level < kLevels ? GL_EQUAL : GL_LEQUAL, level, 0xFF);
    // Red holds the exact count; green and blue brighten faster, so the picture reads at a glance.
    const float exact = static_cast<float>(level * kStep) / 255.0f;
    const float shown = std::min(static_cast<float>(level) / kBrightAt, 1.0f);
    glUniform4f(colorUniform_, exact, shown, shown, 1);
    glDrawArrays(GL_TRIANGLES, 0, 3);
  }
  glBindVertexArray(0);
  glDisable(GL_STENCIL_TEST);
}

double Gles3OverdrawView::MeanLayers(const std::vector<uint8_t>& rgba) {
  const size_t pixels = rgba.size() / 4;
  if (pixels == 0) return 0;
  double sum = 0;
  for (size_t i = 0; i < pixels; ++i) sum += rgba[i * 4];
  // Red bytes 8 and 24 over two pixels give 32 / 8 / 2 = 2 layers.
  return sum / kStep / static_cast<double>(pixels);
}

}  // namespace engine
