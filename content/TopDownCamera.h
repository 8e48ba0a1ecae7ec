#pragma once

namespace engine {
class Camera;
}

namespace content {

// The main camera of a game scene, "Main Camera", looking straight down from that height onto the
// play field (its edges are measured from it), drawing neither UI layer: the screens' sprites are
// the UI cameras' alone.
engine::Camera* BuildTopDownCamera(float height);

}  // namespace content
