#pragma once
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "content/AtlasData.h"
#include "engine/ui/UIAtlas.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace content {

// Turns an atlas data file into the two pictures of an atlas, one per language, each painted
// only when something first reads its pixels (the renderer, as it uploads it) or when painted
// ahead; every load then gets fresh atlas and material objects over copies of them, so run-time
// changes (a screen swapping in the English material) never leak into the next load. A material
// takes over the painting made ahead, and once the renderer holds its own copy the pixels go and
// are painted again only if ever read: no CPU copy of an uploaded atlas is kept.
class AtlasBuilder {
 public:
  // Border of repeated edge pixels around each sprite in the picture.
  static constexpr int kBorder = 2;

  explicit AtlasBuilder(AtlasData data);

  // Lays out the sprites; later calls do nothing. The pictures are painted when asked for.
  void Build();

  const AtlasData& data() const { return layout_->data; }
  // The placed sprites with their rectangles (pixels, origin top-left), in data order.
  const std::vector<engine::UIAtlas::Sprite>& sprites() const { return layout_->sprites; }
  // The rest need Build first. The picture of a language, painted on the call if it holds no
  // painting; a material made later takes the painting over.
  const engine::Texture& picture(AtlasData::Language language) const;
  bool HasPainted(AtlasData::Language language) const;

  // Paints the picture of a language on a thread of its own; the first read of the picture takes
  // that painting, waiting for it if it is still under way. Nothing when it holds one already.
  void PaintAhead(AtlasData::Language language);
  // Waits for the paintings started ahead.
  void FinishPaintingAhead() const;

  // Over the painting made ahead, if any; otherwise painted when first read.
  std::shared_ptr<engine::Material> MakeMaterial(AtlasData::Language language) const;
  // The Japanese picture, which is the game's own; English players get the "_en" material.
  std::shared_ptr<engine::UIAtlas> MakeAtlas() const;

  // Registers the atlas and its English material by path; the data is read on the first load of
  // either, and each picture painted as a player of its language first loads it.
  static void Register(const std::string& atlasPath, const std::string& englishMaterialPath,
                       std::function<AtlasData()> source);
  // The same for an atlas whose words are the same for every player: no English material.
  static void Register(const std::string& atlasPath, std::function<AtlasData()> source);
  // Only the two materials of a data file, by path: pictures that a screen swaps into an atlas
  // whose layout they share (the tutorial's page spreads).
  static void RegisterMaterials(const std::string& japaneseMaterialPath, const std::string& englishMaterialPath,
                                std::function<AtlasData()> source);
  // Paints a registered atlas's picture in one language (English when asked and the atlas has
  // an English material, else Japanese: the one the player sees) on a thread of its own, while
  // the caller builds the rest of a scene, so its first frame does not wait for it; nothing when
  // the atlas is read already. Painting touches nothing but the atlas data and the font files, so
  // the picture is the same as on the caller's thread.
  static void StartPainting(const std::string& atlasPath, bool english);
  // Waits for what StartPainting started: no painting outlives the scene build that began it.
  static void FinishPainting();
  // A screen that follows another: the first load of the first atlas starts painting the
  // following one (as StartPainting does), so it is ready when its screen comes up, and the
  // stage before them does not hold it.
  static void PaintAfter(const std::string& atlasPath, const std::string& followingAtlasPath);

 private:
  // The layout, shared with the pictures' makers, which may outlive the builder.
  struct Layout {
    AtlasData data;
    int pictureHeight = 0;
    std::vector<engine::UIAtlas::Sprite> sprites;
    std::vector<size_t> placed;  // the data's index of each placed sprite, in the order of sprites

    // A picture of every placed sprite in the language.
    std::shared_ptr<engine::Texture> Paint(AtlasData::Language language) const;
  };
  // A painting under way on a thread, taken by the first read of its picture.
  struct Ahead {
    std::mutex mutex;
    std::future<std::shared_ptr<engine::Texture>> painting;

    std::shared_ptr<engine::Texture> Take();  // null when none was started or it was taken
    bool Finished();                          // one has finished and waits to be taken
    void Wait();
  };
  engine::Texture& Picture(AtlasData::Language language) const;

  std::shared_ptr<Layout> layout_;
  // Per language (Japanese first), painted when read; materials are made over copies of them.
  std::shared_ptr<engine::Texture> pictures_[2];
  std::shared_ptr<Ahead> ahead_[2];
  bool built_ = false;
};

}  // namespace content
