/*
 * Models the ships and robots in code from boxes, tubes and extruded outlines, and hands out the
 * meshes, the robot clip and the materials as named resources. Register stores a maker under each
 * path; getters such as ShipMesh rebuild the same path and load it, so they depend on Register
 * having run. AddShipModel and AddRoboModel use the getters to dress a game object. The curves in
 * MakeRoboClip find their targets by child name, so those names must match the hierarchy that
 * AddRoboModel creates.
 */
#include "content/PlayerModels.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "content/ModelMaterial.h"
#include "content/Palette.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace content {
namespace {
using engine::Color;
using engine::MeshBuilder;
using engine::Vector2;
using engine::Vector3;
using Part = engine::MeshBuilder::Part;

// Both mesh paths are prefixes: Register and the getters append an index from 0 to 2, so the
// second robot is "Player/Mesh/Robo1".
const std::string kShipMeshPath = "Player/Mesh/Ship";
const std::string kRoboMeshPath = "Player/Mesh/Robo";
constexpr const char* kFlameMeshPath = "Player/Mesh/Flame";
constexpr const char* kRoboClipPath = "Player/Clip/Robo";
constexpr const char* kBodyMaterialPath = "Player/Material/Body";
constexpr const char* kFlameMaterialPath = "Player/Material/Flame";
constexpr const char* kTrailMaterialPath = "Player/Material/SwordTrail";

constexpr Color kPaint[3] = {Palette::kShipBlue, Palette::kShipRed, Palette::kShipGreen};
// One table feeds the mesh size in MakeRobo, the joint offsets in AddRoboModel and the hit radius,
// so changing an entry keeps the three in step.
constexpr float kRoboScale[3] = {1.65f, 1.5f, 1.35f};

// Keeps table lookups and resource paths in range: -1 and 3 both become 0, while 0 to 2 pass
// through.
int Index(int n) { return n >= 0 && n < PlayerModels::kShipCount ? n : 0; }

// Multiplies only the colour channels and leaves alpha alone. Nothing is clamped, so a factor
// above 1 could push a channel past 1; the callers here pass 0.82 and 0.62.
Color Scale(Color c, float k) { return Color(c.r * k, c.g * k, c.b * k, c.a); }

// The matrices apply from right to left: size first, then rotation, then position. A part is
// therefore stretched along its own axes, and neither its size nor its angles move it away from
// the given position. Angles are in degrees.
glm::mat4 At(Vector3 position, Vector3 euler = Vector3(0.0f), Vector3 size = Vector3(1.0f)) {
  return glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(engine::Transform::Euler(euler)) *
         glm::scale(glm::mat4(1.0f), size);
}

// The same outline mirrored across the ship's centre line.
std::vector<Vector2> MirrorX(const std::vector<Vector2>& outline) {
  std::vector<Vector2> mirrored;
  // Negating x alone would reverse the winding of the outline, so the points are also taken last
  // to first, which restores the original direction.
  for (auto it = outline.rbegin(); it != outline.rend(); ++it) mirrored.push_back(Vector2(-it->x, it->y));
  return mirrored;
}

// Collects placed and coloured parts of one model and merges them into a single mesh. Box, Plate
// and Tube are shorthands that all end in Add.
class PartList {
 public:
  void Add(const std::shared_ptr<engine::Mesh>& mesh, const glm::mat4& transform, Color color) {
    parts_.push_back(Part{mesh, transform, color});
  }
  // A box placed and coloured.
  void Box(Vector3 size, Vector3 position, Color color, Vector3 euler = Vector3(0.0f)) {
    Add(MeshBuilder::Box(size), At(position, euler), color);
  }
  // A flat outline (x, z) given thickness, its middle at height y.
  void Plate(const std::vector<Vector2>& outline, float height, float y, Color color) {
    Add(MeshBuilder::Extrude(outline, height), At(Vector3(0, y, 0)), color);
  }
  // A cylinder along Z.
  void Tube(float radius, float length, Vector3 position, Color color) {
    // A quarter turn about X lays the cylinder's length along Z. The tube has ten sides.
    Add(MeshBuilder::Cylinder(radius, length, 10), At(position, Vector3(90, 0, 0)), color);
  }
  std::shared_ptr<engine::Mesh> Build(const std::string& name, float scale = 1.0f) {
    // The scale multiplies from the left, so it acts after each part's own placement and enlarges
    // offsets as well as shapes: at 1.5 a box centred at x 0.42 moves to 0.63. It rewrites the
    // stored transforms, so a second Build with a scale would enlarge the parts again.
    if (scale != 1.0f)
      for (Part& part : parts_) part.transform = glm::scale(glm::mat4(1.0f), Vector3(scale)) * part.transform;
    return MeshBuilder::Combine(parts_, name);
  }

 private:
  std::vector<Part> parts_;
};

// A fighter seen from above: pointed fuselage, swept wings with white stripes and tips, a dark
// canopy and twin nozzles. About 2.6 across and 2.5 long; +Z is forward.
std::shared_ptr<engine::Mesh> MakeShip(int ship) {
  const Color paint = kPaint[Index(ship)];
  const Color wing = Scale(paint, 0.82f);
  PartList parts;
  // The points run from the nose down the right side and back up the left. The other outlines in
  // this file go round in the same direction, which a new one should follow so that its faces
  // point the same way.
  const std::vector<Vector2> fuselage = {{0, 1.35f},      {0.17f, 0.95f}, {0.3f, 0.25f},
                                         {0.33f, -0.9f},  {0.22f, -1.1f}, {-0.22f, -1.1f},
                                         {-0.33f, -0.9f}, {-0.3f, 0.25f}, {-0.17f, 0.95f}};
  parts.Plate(fuselage, 0.42f, 0.08f, paint);
  // Each ship has its own wing shape, so the three read apart by outline as well as colour.
  std::vector<Vector2> rightWing;
  // The point order matters to the trim below: point 0 is the front of the root, point 1 the front
  // of the tip and point 2 the rear of the tip.
  switch (Index(ship)) {
    case 0:
      rightWing = {{0.25f, 0.4f}, {1.3f, -0.55f}, {1.3f, -0.9f}, {0.3f, -0.72f}};
      break;
    case 1:
      rightWing = {{0.25f, 0.15f}, {1.05f, -0.25f}, {1.35f, -0.95f}, {0.3f, -0.8f}};
      break;
    // Index leaves only 0 to 2, so this is ship 2.
    default:
      rightWing = {{0.28f, 0.55f}, {0.9f, 0.1f}, {1.25f, -0.75f}, {0.32f, -0.6f}};
      break;
  }
  parts.Plate(rightWing, 0.12f, 0.0f, wing);
  parts.Plate(MirrorX(rightWing), 0.12f, 0.0f, wing);
  // White trim: a stripe along each wing, the wing tips and a spine stripe.
  const Vector2 root = rightWing[0], tip = rightWing[1];
  // The stripe follows the leading edge from 25 to 90 percent of its length, between 0.12 and 0.24
  // behind it. For ship 0 the edge runs by (1.05, -0.95) from (0.25, 0.4), so the stripe's first
  // corner is (0.5125, 0.0425).
  const Vector2 along = tip - root;
  const std::vector<Vector2> stripe = {
      root + along * 0.25f + Vector2(0, -0.12f), root + along * 0.9f + Vector2(0, -0.12f),
      root + along * 0.9f + Vector2(0, -0.24f), root + along * 0.25f + Vector2(0, -0.24f)};
  // The wing plate is 0.12 thick around height 0, so its top is at 0.06. A stripe 0.03 thick
  // centred at 0.075 spans 0.06 to 0.09 and rests on that surface.
  parts.Plate(stripe, 0.03f, 0.075f, Palette::kWhitePaint);
  parts.Plate(MirrorX(stripe), 0.03f, 0.075f, Palette::kWhitePaint);
  const Vector2 tipEnd = rightWing[2];
  // The tip block is centred 0.2 ahead of the wing's rear corner. On ship 0 it covers z -0.975 to
  // -0.425 at x 1.3.
  parts.Box(Vector3(0.14f, 0.18f, 0.55f), Vector3(tipEnd.x, 0.06f, tipEnd.y + 0.2f), Palette::kWhitePaint);
  parts.Box(Vector3(0.14f, 0.18f, 0.55f), Vector3(-tipEnd.x, 0.06f, tipEnd.y + 0.2f), Palette::kWhitePaint);
  // The fuselage is 0.42 thick around 0.08 and tops out at 0.29. The spine stripe starts at 0.285,
  // so it overlaps slightly and leaves no gap.
  parts.Box(Vector3(0.1f, 0.03f, 0.9f), Vector3(0, 0.3f, -0.45f), Palette::kWhitePaint);
  // The size factors turn a sphere of radius 0.2 into a canopy with half-axes 0.2, 0.14 and 0.42.
  // Its centre lies just under the top of the fuselage, so roughly the upper half shows.
  parts.Add(MeshBuilder::Sphere(0.2f, 10, 5), At(Vector3(0, 0.28f, 0.55f), Vector3(0.0f), Vector3(1, 0.7f, 2.1f)),
            Palette::kCanopy);
  // Tail fins and nozzles.
  parts.Box(Vector3(0.06f, 0.36f, 0.45f), Vector3(0.27f, 0.32f, -0.8f), Palette::kWhitePaint);
  parts.Box(Vector3(0.06f, 0.36f, 0.45f), Vector3(-0.27f, 0.32f, -0.8f), Palette::kWhitePaint);
  // All ships share these nozzle positions, which lets one flame mesh serve all three. MakeFlame
  // repeats the x offsets of 0.15 and the height of 0.06, so move both together.
  parts.Tube(0.13f, 0.3f, Vector3(0.15f, 0.06f, -1.15f), Palette::kMetal);
  parts.Tube(0.13f, 0.3f, Vector3(-0.15f, 0.06f, -1.15f), Palette::kMetal);
  return parts.Build("Ship" + std::to_string(ship));
}

// Two flames behind the nozzles, pointing back (-Z).
std::shared_ptr<engine::Mesh> MakeFlame() {
  PartList parts;
  for (float x : {0.15f, -0.15f}) {
    // Turning by -90 degrees about X points the cone's narrow end backwards. The shorter white
    // cone that follows has its centre nearer the nozzle and forms the hot core of the flame.
    parts.Add(MeshBuilder::Cone(0.12f, 0.0f, 0.75f, 8), At(Vector3(x, 0.06f, -1.65f), Vector3(-90, 0, 0)),
              Palette::kGlow);
    parts.Add(MeshBuilder::Cone(0.07f, 0.0f, 0.4f, 8), At(Vector3(x, 0.06f, -1.45f), Vector3(-90, 0, 0)),
              Palette::kWhitePaint);
  }
  return parts.Build("ShipFlame");
}

// A robot seen from above: broad armoured shoulders, a white head with a glowing visor, arms
// forward with the robot's own weapon on the left and a sword on the right, and a backpack with
// thrusters. The weapon tells the three apart: twin cannons, a beam cannon, missile pods.
std::shared_ptr<engine::Mesh> MakeRobo(int robot) {
  const int n = Index(robot);
  const Color paint = kPaint[n];
  const Color darkPaint = Scale(paint, 0.62f);
  PartList parts;
  // Legs and feet, mostly under the torso; the feet show behind.
  for (float x : {0.42f, -0.42f}) {
    parts.Box(Vector3(0.5f, 0.7f, 0.9f), Vector3(x, -0.45f, -0.5f), darkPaint);
    parts.Box(Vector3(0.58f, 0.32f, 0.8f), Vector3(x, -0.85f, -1.0f), Palette::kMetal);
    parts.Box(Vector3(0.5f, 0.05f, 0.16f), Vector3(x, -0.68f, -1.32f), Palette::kWhitePaint);
  }
  // Torso with a white chest plate, head, visor and a horned crest.
  const std::vector<Vector2> torso = {{0.5f, 0.55f},   {0.78f, 0.3f},   {0.78f, -0.5f}, {0.45f, -0.6f},
                                      {-0.45f, -0.6f}, {-0.78f, -0.5f}, {-0.78f, 0.3f}, {-0.5f, 0.55f}};
  // The torso plate is 1.0 thick around 0.2, so its top is at 0.7; the chest plate, centred at
  // 0.72, starts at 0.695 and stands out above it.
  parts.Plate(torso, 1.0f, 0.2f, paint);
  const std::vector<Vector2> chest = {{0.35f, 0.48f}, {0.55f, 0.22f}, {0.0f, -0.05f}, {-0.55f, 0.22f}, {-0.35f, 0.48f}};
  parts.Plate(chest, 0.05f, 0.72f, Palette::kWhitePaint);
  parts.Box(Vector3(0.48f, 0.44f, 0.5f), Vector3(0, 0.88f, 0.22f), Palette::kWhitePaint);
  parts.Box(Vector3(0.4f, 0.08f, 0.12f), Vector3(0, 0.98f, 0.48f), Palette::kGlow);
  const std::vector<Vector2> crest = {{0.0f, 0.5f}, {0.42f, 0.78f}, {0.1f, 0.45f},
                                      {0.0f, 0.3f}, {-0.1f, 0.45f}, {-0.42f, 0.78f}};
  // The head's top is at 1.10 and the crest spans 1.09 to 1.15, so the crest is seated slightly in
  // the head.
  parts.Plate(crest, 0.06f, 1.12f, Palette::kGold);
  // Shoulders: heavy six-sided blocks with a white stripe along the outer edge.
  const std::vector<Vector2> shoulder = {{0.72f, 0.45f},  {1.42f, 0.52f},  {1.68f, 0.22f},
                                         {1.68f, -0.32f}, {1.42f, -0.58f}, {0.72f, -0.5f}};
  const std::vector<Vector2> stripe = {{1.44f, 0.36f}, {1.56f, 0.2f}, {1.56f, -0.3f}, {1.44f, -0.44f}};
  // The shoulder tops reach 0.875. The stripes on them span 0.87 to 0.91, which keeps them visible
  // from above.
  parts.Plate(shoulder, 0.85f, 0.45f, paint);
  parts.Plate(MirrorX(shoulder), 0.85f, 0.45f, paint);
  parts.Plate(stripe, 0.04f, 0.89f, Palette::kWhitePaint);
  parts.Plate(MirrorX(stripe), 0.04f, 0.89f, Palette::kWhitePaint);
  // Arms forward, fists of metal.
  for (float x : {1.25f, -1.25f}) {
    parts.Box(Vector3(0.46f, 0.46f, 0.9f), Vector3(x, 0.0f, 0.62f), darkPaint);
    parts.Box(Vector3(0.36f, 0.36f, 0.3f), Vector3(x, 0.0f, 1.1f), Palette::kMetal);
  }
  // Backpack and thrusters with glowing rims.
  parts.Box(Vector3(1.1f, 0.8f, 0.6f), Vector3(0, 0.45f, -0.8f), darkPaint);
  for (float x : {0.35f, -0.35f}) {
    parts.Tube(0.22f, 0.35f, Vector3(x, 0.45f, -1.2f), Palette::kMetal);
    parts.Tube(0.14f, 0.05f, Vector3(x, 0.45f, -1.39f), Palette::kGlow);
  }
  // The sword in the right hand.
  parts.Box(Vector3(0.5f, 0.1f, 0.1f), Vector3(1.25f, 0.05f, 1.3f), Palette::kWhitePaint);
  // The blade runs from z 1.35 to 2.95 in unscaled units. The joint chain in AddRoboModel ends
  // near its tip, so a change of blade length or position needs a matching change there.
  parts.Box(Vector3(0.16f, 0.06f, 1.6f), Vector3(1.25f, 0.05f, 2.15f), Palette::kGlow);
  // The left-hand weapon, and what marks each robot apart from above.
  switch (n) {
    case 0:
      parts.Tube(0.14f, 1.5f, Vector3(-1.1f, 0.05f, 1.55f), Palette::kMetal);
      parts.Tube(0.14f, 1.5f, Vector3(-1.4f, 0.05f, 1.55f), Palette::kMetal);
      parts.Box(Vector3(0.62f, 0.2f, 0.3f), Vector3(-1.25f, 0.05f, 1.05f), Palette::kWhitePaint);
      break;
    case 1:
      parts.Tube(0.3f, 2.1f, Vector3(-1.3f, 0.1f, 1.6f), Palette::kMetal);
      parts.Tube(0.34f, 0.22f, Vector3(-1.3f, 0.1f, 2.45f), Palette::kWhitePaint);
      parts.Tube(0.34f, 0.22f, Vector3(-1.3f, 0.1f, 1.2f), paint);
      parts.Tube(0.16f, 0.05f, Vector3(-1.3f, 0.1f, 2.66f), Palette::kGlow);
      break;
    default:
      parts.Box(Vector3(0.5f, 0.45f, 1.0f), Vector3(-1.27f, 0.05f, 1.1f), Palette::kMetal);
      // Multiplying x by side mirrors the pod and its lids. Each pod gets four lids, at x 1.0 and
      // 1.24 and at z -0.2 and 0.1; they reach from 1.135 to 1.185 and so show above the pod's top
      // at 1.15.
      for (float side : {1.0f, -1.0f}) {
        parts.Box(Vector3(0.6f, 0.3f, 0.7f), Vector3(side * 1.12f, 1.0f, -0.05f), Palette::kMetal);
        for (int row = 0; row < 2; ++row)
          for (int col = 0; col < 2; ++col)
            parts.Box(
                Vector3(0.16f, 0.05f, 0.16f),
                Vector3(side * (1.0f + 0.24f * static_cast<float>(col)), 1.16f, -0.2f + 0.3f * static_cast<float>(row)),
                Palette::kWhitePaint);
      }
      break;
  }
  // The robot's size goes into the vertices, not into a transform, because the clip drives the
  // body's localScale and would overwrite a size stored there.
  return parts.Build("Robo" + std::to_string(n), kRoboScale[n]);
}

// Dividing by 60 turns a frame number into seconds, at the rate the clip is created with: frame
// 129 becomes 2.15 s.
void Key(engine::AnimationCurve& curve, int frame, float value) {
  curve.AddKey(static_cast<float>(frame) / 60.0f, value);
}

// Fills three curves on one timeline and binds them to the body and its right arm. Between the
// arrival and the spin the keys hold the same values, so the robot stands still there.
std::shared_ptr<engine::AnimationClip> MakeRoboClip() {
  // Keyed in 60ths of a second, so its frame ranges count at 60 too.
  auto clip = std::make_shared<engine::AnimationClip>("Robo", 0.0f, 60.0f);
  clip->wrapMode = engine::WrapMode::Once;
  // Arrival (0-50): the body grows out of the union flash with half a turn.
  engine::AnimationCurve scale, turn, reach;
  Key(scale, 0, 0.35f);
  Key(scale, 36, 1.05f);
  Key(scale, 44, 1.0f);
  // Repeats full size at the last frame, so the body keeps it through the whole spin.
  Key(scale, 129, 1.0f);
  Key(turn, 0, -180.0f);
  Key(turn, 40, 0.0f);
  // The sword spin (100-129): a wind-up, a full turn and back to rest.
  Key(turn, 100, 0.0f);
  Key(turn, 104, -25.0f);
  // From the wind-up at -25 the body turns through 385 degrees and stops at 360, which looks the
  // same as 0. A last key of 0 instead would make the robot unwind backwards.
  Key(turn, 122, 360.0f);
  Key(turn, 129, 360.0f);
  Key(reach, 0, 0.5f);
  Key(reach, 100, 0.5f);
  Key(reach, 106, 0.9f);
  Key(reach, 122, 0.9f);
  Key(reach, 129, 0.5f);
  // One curve goes to all three axes, so the body grows evenly.
  for (const char* axis : {"localScale.x", "localScale.y", "localScale.z"})
    clip->SetCurve(PlayerModels::kBodyName, axis, scale);
  // Curve paths start at the object that holds the Animation. That is the robot's root, so they
  // begin with the body's name.
  clip->SetCurve(PlayerModels::kBodyName, "localEulerAngles.y", turn);
  clip->SetCurve(std::string(PlayerModels::kBodyName) + "/right_kata/right_arm/right_forearm", "localPosition.z",
                 reach);
  return clip;
}

std::shared_ptr<engine::Material> MakeFlameMaterial() {
  auto material = std::make_shared<engine::Material>("PlayerFlame", engine::ShaderKind::Additive);
  material->setColor(Palette::kEngineFlame);
  return material;
}

std::shared_ptr<engine::Material> MakeTrailMaterial() {
  auto material = std::make_shared<engine::Material>("PlayerSwordTrail", engine::ShaderKind::Additive);
  material->setColor(Palette::kSwordTrail);
  return material;
}

template <class T>
std::shared_ptr<T> Load(const std::string& path) {
  return engine::Resources::Load<T>(path);
}
}  // namespace

Color PlayerModels::Paint(int ship) { return kPaint[Index(ship)]; }

float PlayerModels::RoboScale(int robot) { return kRoboScale[Index(robot)]; }

// Takes 0.7 units of the unscaled design, which gives 1.155, 1.05 and 0.945 for robots 0 to 2.
float PlayerModels::RoboHitRadius(int robot) { return 0.7f * RoboScale(robot); }

std::shared_ptr<engine::Mesh> PlayerModels::ShipMesh(int ship) {
  // The number is limited before it joins the path, so an out-of-range ship still names a
  // registered mesh.
  return Load<engine::Mesh>(kShipMeshPath + std::to_string(Index(ship)));
}

std::shared_ptr<engine::Mesh> PlayerModels::FlameMesh() { return Load<engine::Mesh>(kFlameMeshPath); }

std::shared_ptr<engine::Mesh> PlayerModels::RoboMesh(int robot) {
  return Load<engine::Mesh>(kRoboMeshPath + std::to_string(Index(robot)));
}

std::shared_ptr<engine::AnimationClip> PlayerModels::RoboClip() { return Load<engine::AnimationClip>(kRoboClipPath); }

// Ships and robots share this one material; their different paints come from the part colours in
// the meshes.
std::shared_ptr<engine::Material> PlayerModels::BodyMaterial() { return Load<engine::Material>(kBodyMaterialPath); }

std::shared_ptr<engine::Material> PlayerModels::FlameMaterial() { return Load<engine::Material>(kFlameMaterialPath); }

std::shared_ptr<engine::Material> PlayerModels::SwordTrailMaterial() {
  return Load<engine::Material>(kTrailMaterialPath);
}

void PlayerModels::AddShipModel(engine::GameObject& object, int ship) {
  object.AddComponent<engine::MeshFilter>(ShipMesh(ship));
  object.AddComponent<engine::MeshRenderer>(BodyMaterial());
  engine::GameObject* flame = engine::GameObject::Create(kFlameName);
  // The flame mesh is modelled in the ship's own coordinates, so the child needs no offset to line
  // up with the nozzles.
  flame->transform().SetParent(&object.transform(), false);
  flame->AddComponent<engine::MeshFilter>(FlameMesh());
  flame->AddComponent<engine::MeshRenderer>(FlameMaterial());
}

// The mesh hangs on a child and not on the object itself, so the clip can scale and spin the body
// without touching the object's own transform or the hit sphere that PlayerObject adds there.
void PlayerModels::AddRoboModel(engine::GameObject& object, int robot) {
  const float s = RoboScale(robot);
  engine::GameObject* body = engine::GameObject::Create(kBodyName);
  body->transform().SetParent(&object.transform(), false);
  body->AddComponent<engine::MeshFilter>(RoboMesh(robot));
  body->AddComponent<engine::MeshRenderer>(BodyMaterial());

  // The right arm's joints, shoulder to sword tip; the clip reaches out with the forearm.
  struct Joint {
    const char* name;
    Vector3 local;
  };
  // Each offset is relative to the joint before it, in unscaled units. Added up, they put the last
  // joint at (1.25, 0, 2.8), close to the blade's end at z 2.95.
  const Joint joints[] = {{"right_kata", {1.2f, 0.45f, 0}},
                          {"right_arm", {0, -0.45f, 0.2f}},
                          {"right_forearm", {0, 0, 0.5f}},
                          {"right_hand", {0.05f, 0, 0.6f}},
                          {"w_r_sword_bomb_02", {0, 0, 1.5f}}};
  engine::Transform* parent = &body->transform();
  for (const Joint& joint : joints) {
    engine::GameObject* next = engine::GameObject::Create(joint.name);
    next->transform().SetParent(parent, false);
    // The mesh already contains the robot's size while the body's transform does not, so the
    // offsets must be multiplied here to stay on the arm.
    next->transform().setLocalPosition(joint.local * s);
    parent = &next->transform();
  }
  // After the loop, parent is the last joint, so the trail is drawn from the sword tip.
  auto* trail = parent->gameObject().AddComponent<engine::TrailRenderer>();
  trail->setSharedMaterial(SwordTrailMaterial());
  trail->time = 0.22f;
  trail->startWidth = 0.9f * s;
  trail->endWidth = 0.0f;
  trail->startColor = Palette::kSwordTrailHead;
  trail->endColor = Palette::kSwordTrailTail;
  // The tip also moves during the arrival's half turn; with the trail off, that motion leaves no
  // streak.
  trail->setEnabled(false);

  auto* animation = object.AddComponent<engine::Animation>();
  animation->clip = RoboClip();
  animation->playAutomatically = false;
}

void PlayerModels::Register() {
  for (int i = 0; i < kShipCount; ++i) {
    // The makers are stored and can run after the loop has ended, so they capture the index by
    // value.
    engine::Resources::Register<engine::Mesh>(kShipMeshPath + std::to_string(i), [i] { return MakeShip(i); });
    engine::Resources::Register<engine::Mesh>(kRoboMeshPath + std::to_string(i), [i] { return MakeRobo(i); });
  }
  engine::Resources::Register<engine::Mesh>(kFlameMeshPath, MakeFlame);
  engine::Resources::Register<engine::AnimationClip>(kRoboClipPath, MakeRoboClip);
  engine::Resources::Register<engine::Material>(kBodyMaterialPath, [] { return MakeModelMaterial("PlayerBody"); });
  engine::Resources::Register<engine::Material>(kFlameMaterialPath, MakeFlameMaterial);
  engine::Resources::Register<engine::Material>(kTrailMaterialPath, MakeTrailMaterial);
}

}  // namespace content
