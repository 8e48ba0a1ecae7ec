#pragma once

namespace engine {

// What one frame cost the GL renderer.
struct RenderStats {
  int drawCalls = 0;     // every glDraw*, GUI included
  int triangles = 0;     // of the cameras' draws
  int sceneItems = 0;    // meshes (sub-meshes) the cameras drew
  int batchedItems = 0;  // of those, how many were merged into shared draw calls
  int meshUploads = 0;   // meshes sent to the GPU because they were new or changed
  int materialChanges = 0;
  int textureUploads = 0;  // textures sent to the GPU because they were new or changed
};

}  // namespace engine
