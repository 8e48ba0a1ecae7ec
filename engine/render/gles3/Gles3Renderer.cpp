/*
 * Draws frames in OpenGL ES 3: 3D camera passes go to a scene drawer, while GUI quads are cut into
 * pieces, batched and drawn here. BeginFrame picks the framebuffer and clears it, DrawScene and
 * DrawGui may then run, and EndFrame publishes the statistics and copies the frame to the window
 * if the target asks for it. Textures are uploaded when first drawn and remembered by GL name
 * together with the texture that owns them; both drawing paths share them through Upload.
 * ReadPixels works only between frames.
 */
#include "engine/render/gles3/Gles3Renderer.h"

#include <GLES3/gl3.h>

#include <malloc.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "engine/core/Debug.h"
#include "engine/render/GpuReleaseQueue.h"
#include "engine/render/Texture.h"
#include "engine/render/gles3/Gles3OverdrawView.h"
#include "engine/render/gles3/Gles3SceneDrawer.h"
#include "engine/render/gles3/Gles3Shader.h"
#include "engine/render/gles3/VisibleTiles.h"

namespace engine {
namespace {

const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  // Screen pixels, origin top-left, to clip space.
  gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
  vUv = aUv;
  vColor = aColor;
}
)";

const char* kFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
  fragColor = texture(uTexture, vUv) * vColor;
}
)";

constexpr int kFloatsPerVertex = 8;  // position 2, uv 2, colour 4
constexpr int kVerticesPerQuad = 6;

// "OpenGL ES 3.2 Mesa ..." -> 3
int EsMajorVersion(const char* version) {
  int major = 0, minor = 0;
  // Both numbers must parse, so a desktop GL string such as "4.6 ..." yields 0 and Create turns
  // the context down.
  if (!version || std::sscanf(version, "OpenGL ES %d.%d", &major, &minor) != 2) return 0;
  return major;
}

void PushVertex(std::vector<float>& v, float x, float y, float s, float t, const Color& c) {
  v.insert(v.end(), {x, y, s, t, c.r, c.g, c.b, c.a});
}

void SetFilter(bool nearest) {
  GLint filter = nearest ? GL_NEAREST : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

// Whether the window's own framebuffer has the depth and stencil the frames need.
bool WindowHasDepthAndStencil() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  GLint depth = 0, stencil = 0;
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &depth);
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE, &stencil);
  // Taking the error off here also keeps it from failing the check at the end of Init.
  glGetError();  // a context without a window framebuffer answers with an error
  return depth >= 16 && stencil >= 8;
}

}  // namespace

// The context must already be current. A Window target falls back to WindowCopy when the window
// lacks the buffers, and when Init fails the unique_ptr destroys the half-built renderer, which
// frees whatever names were made.
std::unique_ptr<Gles3Renderer> Gles3Renderer::Create(FrameTarget target) {
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  if (!version) {
    Debug::LogError("Gles3Renderer: no current GL context");
    return nullptr;
  }
  if (EsMajorVersion(version) < 3) {
    Debug::LogError(std::string("Gles3Renderer: need OpenGL ES 3.0, the context is '") + version + "'");
    return nullptr;
  }
  if (target == FrameTarget::Window && !WindowHasDepthAndStencil()) {
    Debug::LogWarning("Gles3Renderer: the window has no depth and stencil buffer; drawing offscreen and copying");
    target = FrameTarget::WindowCopy;
  }
  std::unique_ptr<Gles3Renderer> renderer(new Gles3Renderer(target));
  if (!renderer->Init()) return nullptr;
  return renderer;
}

// Registered before Init runs, because the destructor unregisters even when Init failed.
Gles3Renderer::Gles3Renderer(FrameTarget target) : target_(target) { GpuReleaseQueue::AddCollector(); }

Gles3Renderer::~Gles3Renderer() {
  scene_.reset();
  overdraw_.reset();
  ReleaseFramebuffer();
  for (auto& [handle, record] : textures_) glDeleteTextures(1, &handle);
  if (whiteTexture_) glDeleteTextures(1, &whiteTexture_);
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (program_) glDeleteProgram(program_);
  GpuReleaseQueue::RemoveCollector();
}

bool Gles3Renderer::Init() {
  program_ = Gles3Shader::Link(kVertexShader, kFragmentShader, "Gles3Renderer");
  if (!program_) return false;
  screenUniform_ = glGetUniformLocation(program_, "uScreen");
  samplerUniform_ = glGetUniformLocation(program_, "uTexture");

  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Eight floats make 32 bytes per vertex, with uv at byte 8 and colour at byte 16.
  const GLsizei stride = kFloatsPerVertex * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(0));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(2 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(4 * sizeof(float)));
  glBindVertexArray(0);

  // Stands in wherever there is no usable texture: multiplying by white leaves the vertex colour
  // as it is.
  const uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &whiteTexture_);
  glBindTexture(GL_TEXTURE_2D, whiteTexture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  SetFilter(true);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize_);
  GLint maxRenderbuffer = 0, maxViewport[2] = {0, 0};
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxRenderbuffer);
  glGetIntegerv(GL_MAX_VIEWPORT_DIMS, maxViewport);
  maxFramebufferSize_ = std::min({maxRenderbuffer, maxViewport[0], maxViewport[1]});
  // BeginFrame clamps to the range from 1 to this value, and std::clamp needs the upper end not
  // below the lower.
  if (maxFramebufferSize_ <= 0) maxFramebufferSize_ = 2048;

  scene_ = std::make_unique<Gles3SceneDrawer>();
  if (!scene_->Init()) return false;
  overdraw_ = std::make_unique<Gles3OverdrawView>();
  if (!overdraw_->Init()) return false;

  GLenum error = glGetError();
  if (error != GL_NO_ERROR) {
    Debug::LogError("Gles3Renderer: GL error " + std::to_string(error) + " while setting up");
    return false;
  }
  return true;
}

void Gles3Renderer::WarnOnce(const std::string& key, const std::string& text) {
  if (warned_.insert(key).second) Debug::LogWarning("Gles3Renderer: " + text);
}

// For the Window target only the size is noted and framebuffer_ stays 0, so binding framebuffer_
// elsewhere selects the window without a special case. The other targets get colour, depth and
// stencil storage, rebuilt when the size changes.
bool Gles3Renderer::EnsureFramebuffer(int width, int height) {
  if (target_ == FrameTarget::Window) {
    fbWidth_ = width;
    fbHeight_ = height;
    return true;
  }
  if (framebuffer_ && width == fbWidth_ && height == fbHeight_) return true;
  ReleaseFramebuffer();
  glGenFramebuffers(1, &framebuffer_);
  glGenRenderbuffers(1, &colorBuffer_);
  glGenRenderbuffers(1, &depthBuffer_);
  glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  // Depth for the 3D cameras drawn before the GUI.
  glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
  GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    Debug::LogError("Gles3Renderer: offscreen framebuffer " + std::to_string(width) + "x" + std::to_string(height) +
                    " incomplete (" + std::to_string(status) + ")");
    // Also zeroes the stored size, so the next BeginFrame tries again from scratch.
    ReleaseFramebuffer();
    return false;
  }
  fbWidth_ = width;
  fbHeight_ = height;
  return true;
}

void Gles3Renderer::ReleaseFramebuffer() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (colorBuffer_) glDeleteRenderbuffers(1, &colorBuffer_);
  if (depthBuffer_) glDeleteRenderbuffers(1, &depthBuffer_);
  framebuffer_ = colorBuffer_ = depthBuffer_ = 0;
  fbWidth_ = fbHeight_ = 0;
  // The finished pixels went with the buffers, so ReadPixels must refuse until another EndFrame.
  hasFinishedFrame_ = false;
}

void Gles3Renderer::DeleteReleasedTextures() {
  for (const GpuReleaseQueue::Entry& entry : GpuReleaseQueue::TakeAll()) {
    auto it = textures_.find(entry.handle);
    // Only names this renderer made for that very texture: a name from an older context may
    // collide with one of ours.
    if (it == textures_.end() || it->second.owner != entry.owner) continue;
    glDeleteTextures(1, &entry.handle);
    textures_.erase(it);
    // GL may hand the same name out again, and old tiles must not be found under it.
    tiles_.erase(entry.handle);
  }
}

// A scale out of range, or NaN, fails the comparison and leaves the old one. A new scale takes
// effect at the next BeginFrame, which sizes the framebuffer from it.
void Gles3Renderer::SetPixelScale(float scale) {
  if (scale > 0.0f && scale <= 1.0f) pixelScale_ = scale;
}

// Clamps the size, frees what died since the last frame, then sets up and clears the target. With
// 1920x1080 and a pixel scale of 0.5, frameWidth_ and frameHeight_ keep 1920x1080 for GUI
// coordinates while outWidth_ and outHeight_ become 960x540 for the framebuffer and viewport. If
// the framebuffer can't be made, inFrame_ stays false and the drawing calls and EndFrame warn and
// return.
void Gles3Renderer::BeginFrame(int width, int height, Color clear) {
  if (inFrame_) WarnOnce("nested", "BeginFrame called twice without EndFrame");
  int w = std::clamp(width, 1, maxFramebufferSize_);
  int h = std::clamp(height, 1, maxFramebufferSize_);
  if (w != width || h != height)
    WarnOnce("size", "frame size " + std::to_string(width) + "x" + std::to_string(height) + " out of range, using " +
                         std::to_string(w) + "x" + std::to_string(h));
  DeleteReleasedTextures();
  scene_->ReleaseDeadMeshes();
  // The software renderer frees what a busy frame took (a scene full of triangles), but the C
  // library keeps freed memory for reuse: hand it back every few seconds.
  if (++framesSinceTrim_ >= kFramesBetweenTrims) {
    malloc_trim(0);
    framesSinceTrim_ = 0;
  }
  const int outW = std::max(1, static_cast<int>(std::lround(static_cast<float>(w) * pixelScale_)));
  const int outH = std::max(1, static_cast<int>(std::lround(static_cast<float>(h) * pixelScale_)));
  inFrame_ = EnsureFramebuffer(outW, outH);
  if (!inFrame_) return;
  frameWidth_ = w;
  frameHeight_ = h;
  outWidth_ = outW;
  outHeight_ = outH;
  stats_ = RenderStats{};
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, outW, outH);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  // glClear obeys the scissor box and the depth mask, so both must be out of its way to reach the
  // whole frame.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(clear.r, clear.g, clear.b, clear.a);
  glDepthMask(GL_TRUE);
  glClearDepthf(1.0f);
  glClearStencil(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  if (overdrawView_) overdraw_->BeginCounting();
}

// Returns a GL name with the texture's current pixels, or the white texture when it has none or is
// too large. An unknown texture gets a new name, a changed one is refilled in place, and an
// up-to-date one costs no transfer. The name and version are written back into the texture itself,
// which is how the next call knows it.
uint32_t Gles3Renderer::Upload(const Texture& texture, bool withMipmaps) {
  const int w = texture.width(), h = texture.height();
  auto it = textures_.find(texture.gpuHandle);
  // All of these must match. A copied texture carries its source's name but is another owner, and
  // a changed size needs new storage, since glTexSubImage2D can't resize.
  bool ours = texture.gpuHandle != 0 && it != textures_.end() && it->second.owner == &texture &&
              it->second.width == w && it->second.height == h;
  // A texture already up to date on the GPU may hold no pixels of its own any more.
  const size_t expected = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
  // A 64x32 texture must bring 64 * 32 * 4 = 8192 bytes; with fewer, GL would read past the end of
  // the data.
  if (!(ours && texture.gpuVersion == texture.version()) && (w <= 0 || h <= 0 || texture.pixels().size() != expected)) {
    WarnOnce("empty:" + texture.name(), "texture '" + texture.name() + "' has no pixels, drawn white");
    return whiteTexture_;
  }
  if (w > maxTextureSize_ || h > maxTextureSize_) {
    WarnOnce("big:" + texture.name(),
             "texture '" + texture.name() + "' larger than " + std::to_string(maxTextureSize_) + ", drawn white");
    return whiteTexture_;
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (!ours) {
    GLuint handle = 0;
    glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, texture.pixels().data());
    // GL's default shrinking filter expects mip levels, and a texture with only level 0 would then
    // sample as black.
    SetFilter(texture.filterNearest);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    textures_[handle] = {&texture, w, h, texture.filterNearest};
    ++stats_.textureUploads;
    texture.gpuHandle = handle;
    texture.gpuVersion = texture.version();
    it = textures_.find(handle);
  } else if (texture.gpuVersion != texture.version()) {
    glBindTexture(GL_TEXTURE_2D, texture.gpuHandle);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, texture.pixels().data());
    ++stats_.textureUploads;
    texture.gpuVersion = texture.version();
    // Only level 0 was refilled, so the smaller levels would still show the old picture.
    if (it->second.mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
  }
  TextureRecord& record = it->second;
  // Pixel art keeps its nearest filter at every size: it needs no smaller copies.
  if (withMipmaps && !record.mipmapped && !texture.filterNearest) {
    glBindTexture(GL_TEXTURE_2D, texture.gpuHandle);
    glGenerateMipmap(GL_TEXTURE_2D);
    record.mipmapped = true;
  }
  if (record.nearest != texture.filterNearest) {
    glBindTexture(GL_TEXTURE_2D, texture.gpuHandle);
    SetFilter(texture.filterNearest);
    record.nearest = texture.filterNearest;
  }
  // Scenery painted again when read lives on the GPU from now on.
  texture.ReleasePixels();
  return texture.gpuHandle;
}

// The name alone isn't enough: the tiles hold for one owner and one version of its pixels, so both
// are compared.
const VisibleTiles* Gles3Renderer::ShownTiles(const Texture& texture) const {
  auto it = tiles_.find(texture.gpuHandle);
  if (it == tiles_.end() || it->second.owner != &texture || it->second.version != texture.version()) return nullptr;
  return &it->second.tiles;
}

// Asks for mip levels because the scene drawer's linear sampler reads them; without them the
// texture would be incomplete and sample black. The 1x1 white texture is complete with its single
// level.
uint32_t Gles3Renderer::Bind(const Texture* texture) { return texture ? Upload(*texture, true) : whiteTexture_; }

void Gles3Renderer::DrawScene(const CameraPass& pass) {
  if (!inFrame_) {
    WarnOnce("outside3d", "DrawScene outside a frame, ignored");
    return;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  scene_->Draw(
      pass, outWidth_, outHeight_, pixelScale_, [this](const Texture* t) { return Bind(t); }, stats_);
}

// Works in two passes. The first uploads the textures, trims each quad to the parts that show and
// gathers vertices into batches; the second sends all vertices in one buffer and issues a draw per
// batch. Quads are drawn in list order, so later ones blend over earlier ones.
void Gles3Renderer::DrawGui(const std::vector<GuiQuad>& quads) {
  if (!inFrame_) {
    WarnOnce("outside", "DrawGui outside a frame, ignored");
    return;
  }
  if (quads.empty()) return;

  struct Batch {
    GLuint texture;
    GLint first;
    GLsizei count;
  };
  std::vector<Batch> batches;
  vertices_.clear();
  vertices_.reserve(quads.size() * kVerticesPerQuad * kFloatsPerVertex);
  for (const GuiQuad& q : quads) {
    // Worked out before the upload, which may let the pixels go.
    std::optional<VisibleTiles> fresh;
    const VisibleTiles* tiles = q.texture ? ShownTiles(*q.texture) : nullptr;
    // A picture painted when first read is painted by its first upload anyway.
    const bool firstUpload = q.texture && (q.texture->gpuHandle == 0 || q.texture->gpuVersion != q.texture->version());
    // When neither holds, the picture is on the GPU and its pixels are gone; asking for them would
    // paint it again, so its quad is drawn whole.
    if (q.texture && !tiles && (q.texture->HoldsPixels() || firstUpload))
      fresh.emplace(q.texture->pixels(), q.texture->width(), q.texture->height());
    GLuint texture = q.texture ? Upload(*q.texture) : whiteTexture_;
    // White fallbacks share one name, so tiles stored under it would be mixed up between pictures.
    if (fresh && texture != whiteTexture_) {
      TilesRecord& record = tiles_[texture];
      record = {q.texture, q.texture->version(), std::move(*fresh)};
      tiles = &record.tiles;
    }
    // Blended: only the parts of the picture that show change the frame.
    pieces_.clear();
    if (tiles)
      tiles->Trim(q, pieces_);
    else
      pieces_.push_back(QuadPiece::Whole(q));
    for (const QuadPiece& p : pieces_) {
      PushVertex(vertices_, p.left, p.top, p.sLeft, p.tTop, q.color);
      PushVertex(vertices_, p.left, p.bottom, p.sLeft, p.tBottom, q.color);
      PushVertex(vertices_, p.right, p.bottom, p.sRight, p.tBottom, q.color);
      PushVertex(vertices_, p.left, p.top, p.sLeft, p.tTop, q.color);
      PushVertex(vertices_, p.right, p.bottom, p.sRight, p.tBottom, q.color);
      PushVertex(vertices_, p.right, p.top, p.sRight, p.tTop, q.color);
      // Only the batch at the end may grow, which keeps the blending order: with one piece per
      // quad, textures A, A, B, A give draws of 12, 6 and 6 vertices. A new batch starts six
      // vertices back from the end, as this piece is already in vertices_.
      if (!batches.empty() && batches.back().texture == texture)
        batches.back().count += kVerticesPerQuad;
      else
        batches.push_back(
            {texture, static_cast<GLint>(vertices_.size() / kFloatsPerVertex) - kVerticesPerQuad, kVerticesPerQuad});
    }
  }

  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glUseProgram(program_);
  // Quads are in game pixels while the viewport is in frame pixels, so dividing by the game size
  // here is what applies the pixel scale.
  glUniform2f(screenUniform_, static_cast<float>(frameWidth_), static_cast<float>(frameHeight_));
  glUniform1i(samplerUniform_, 0);
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_BLEND);
  // Alpha uses GL_ONE so it builds up as coverage: half-transparent over opaque gives 0.5 + 1 *
  // 0.5 = 1, and an opaque frame stays opaque.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const size_t bytes = vertices_.size() * sizeof(float);
  // Grows at least twofold and never shrinks: from 1000 bytes, a need of 1500 gives 2000 and a
  // need of 3000 gives 3000.
  if (bytes > vboCapacity_) vboCapacity_ = std::max(bytes, vboCapacity_ * 2);
  // Orphan the old storage so the driver need not wait for last frame's draws.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vboCapacity_), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices_.data());
  for (const Batch& b : batches) {
    glBindTexture(GL_TEXTURE_2D, b.texture);
    glDrawArrays(GL_TRIANGLES, b.first, b.count);
    ++stats_.drawCalls;
  }
  glBindVertexArray(0);
}

// Order matters: the flags are set first because ReadPixels refuses to run during a frame, and the
// overdraw picture is painted before the copy so that the window shows it too.
void Gles3Renderer::EndFrame() {
  if (!inFrame_) {
    WarnOnce("end", "EndFrame without BeginFrame, ignored");
    return;
  }
  inFrame_ = false;
  hasFinishedFrame_ = true;
  lastStats_ = stats_;
  if (overdrawView_) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    overdraw_->Paint(outWidth_, outHeight_);
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    lastOverdraw_ = ReadPixels(rgba, w, h) ? Gles3OverdrawView::MeanLayers(rgba) : 0;
  }
  if (target_ == FrameTarget::WindowCopy) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, outWidth_, outHeight_, 0, 0, outWidth_, outHeight_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  // Offscreen nothing else waits for the driver: frames queued faster than it draws them pile up
  // in memory (gigabytes on one renderer thread); offscreen runs wait for each frame.
  if (target_ == FrameTarget::Offscreen) glFinish();
  GLenum error = glGetError();
  if (error != GL_NO_ERROR) WarnOnce("error", "GL error " + std::to_string(error) + " during a frame");
}

// Gives the last finished frame as RGBA rows, in framebuffer pixels rather than game pixels. On
// failure rgba is empty and both sizes are 0.
bool Gles3Renderer::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) {
  rgba.clear();
  width = height = 0;
  if (inFrame_) {
    WarnOnce("readmid", "ReadPixels during a frame, wait for EndFrame");
    return false;
  }
  if (!hasFinishedFrame_) return false;
  const size_t rowBytes = static_cast<size_t>(fbWidth_) * 4;
  std::vector<uint8_t> bottomUp(rowBytes * static_cast<size_t>(fbHeight_));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, fbWidth_, fbHeight_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  if (glGetError() != GL_NO_ERROR) {
    WarnOnce("read", "glReadPixels failed");
    return false;
  }
  // GL reads bottom row first; callers want the top row first.
  rgba.resize(bottomUp.size());
  for (int y = 0; y < fbHeight_; ++y)
    std::memcpy(&rgba[static_cast<size_t>(y) * rowBytes], &bottomUp[static_cast<size_t>(fbHeight_ - 1 - y) * rowBytes],
                rowBytes);
  width = fbWidth_;
  height = fbHeight_;
  return true;
}

}  // namespace engine
