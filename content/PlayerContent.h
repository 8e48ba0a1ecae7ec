#pragma once

namespace content {

// Everything the player's ships load by name: models, clips, the pad pictures and templates.
void RegisterPlayerContent();

}  // namespace content
