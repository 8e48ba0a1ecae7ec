#pragma once

namespace engine {
class GameObject;
}

namespace content {

// The boss hierarchies of the stages, each built into the root of its template: the core with
// its stage-boss component, the destructible parts with their weapon mounts and muzzles at the
// names the bosses look for, the entry clip "Take 001" and the template values.
void BuildBossStage1(engine::GameObject& root);
void BuildBossStage2(engine::GameObject& root);
void BuildBossStage3(engine::GameObject& root);
void BuildBossStage4(engine::GameObject& root);
void BuildBossStage5(engine::GameObject& root);
void BuildBossStage6(engine::GameObject& root);
void BuildBossStage7(engine::GameObject& root);
void BuildBossStage8(engine::GameObject& root);

}  // namespace content
