#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/AtlasData.h"
#include "engine/ui/UIAtlas.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace content {

// Turns an atlas data file into the two pictures of an atlas, one per language, painted once
// (the English one when it is first asked for); every load then gets fresh atlas and material
// objects over copies of them, so run-time changes (a screen swapping in the English material)
// never leak into the next load. The copies share the painted pixels until they are changed.
class AtlasBuilder {
 public:
  // Border of repeated edge pixels around each sprite in the picture.
  static constexpr int kBorder = 2;

  explicit AtlasBuilder(AtlasData data);

  // Lays out and paints the Japanese picture, and the English one beside it on a second thread
  // when asked (otherwise it is painted when first asked for); later calls do nothing.
  void Build(bool withEnglish = false);

  const AtlasData& data() const { return data_; }
  // The placed sprites with their rectangles (pixels, origin top-left), in data order.
  const std::vector<engine::UIAtlas::Sprite>& sprites() const { return sprites_; }
  // The rest need Build first.
  const engine::Texture& picture(AtlasData::Language language) const;

  std::shared_ptr<engine::Material> MakeMaterial(AtlasData::Language language) const;
  // The Japanese picture, which is the game's own; English players get the "_en" material.
  std::shared_ptr<engine::UIAtlas> MakeAtlas() const;

  // Registers the atlas and its English material by path; the data is read and painted on the
  // first load of either.
  static void Register(const std::string& atlasPath, const std::string& englishMaterialPath,
                       std::function<AtlasData()> source);
  // The same for an atlas whose words are the same for every player: no English material.
  static void Register(const std::string& atlasPath, std::function<AtlasData()> source);
  // Only the two materials of a data file, by path: pictures that a screen swaps into an atlas
  // whose layout they share (the tutorial's page spreads).
  static void RegisterMaterials(const std::string& japaneseMaterialPath, const std::string& englishMaterialPath,
                                std::function<AtlasData()> source);
  // Paints a registered atlas (and its English picture too, if asked) on a thread of its own,
  // while the caller builds the rest of a scene; nothing when it is painted already. Painting
  // touches nothing but the atlas data and the font files, so the pictures are the same as on
  // the caller's thread.
  static void StartPainting(const std::string& atlasPath, bool withEnglish);
  // Waits for what StartPainting started: no painting outlives the scene build that began it.
  static void FinishPainting();

 private:
  // A picture of every placed sprite in the language.
  std::unique_ptr<engine::Texture> Paint(AtlasData::Language language) const;

  AtlasData data_;
  bool built_ = false;
  int pictureHeight_ = 0;
  std::vector<engine::UIAtlas::Sprite> sprites_;
  std::vector<size_t> placed_;  // the data's index of each placed sprite, in the order of sprites_
  std::unique_ptr<engine::Texture> japanese_;
  mutable std::unique_ptr<engine::Texture> english_;
};

}  // namespace content
