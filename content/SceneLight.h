#pragma once

namespace content {

// The scenes' sun "Directional light": from the top left of the screen, a little warm; the
// ambient keeps shadowed sides readable.
void BuildDirectionalLight();

}  // namespace content
