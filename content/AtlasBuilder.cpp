#include "content/AtlasBuilder.h"

#include <future>
#include <map>

#include "content/AtlasPacker.h"
#include "content/AtlasPainter.h"
#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace content {
namespace {

// One registered atlas: read and painted on its first load (or ahead of it, on a thread of its
// own), then kept for the whole process, so registering the content again (every test does)
// does not paint it again.
struct LazyAtlas {
  std::function<AtlasData()> source;
  std::unique_ptr<AtlasBuilder> builder;
  std::future<std::unique_ptr<AtlasBuilder>> painting;

  AtlasBuilder& Get() {
    if (!builder && painting.valid()) builder = painting.get();
    if (!builder) builder = Paint(source, false);
    return *builder;
  }
  void Start(bool withEnglish) {
    if (builder || painting.valid()) return;
    painting = std::async(std::launch::async, [this, withEnglish] { return Paint(source, withEnglish); });
  }
  void Finish() {
    if (painting.valid()) builder = painting.get();
  }
  static std::unique_ptr<AtlasBuilder> Paint(const std::function<AtlasData()>& source, bool withEnglish) {
    auto built = std::make_unique<AtlasBuilder>(source());
    built->Build(withEnglish);
    return built;
  }
};

std::map<std::string, std::shared_ptr<LazyAtlas>>& Registered() {
  static std::map<std::string, std::shared_ptr<LazyAtlas>> registered;
  return registered;
}

}  // namespace

AtlasBuilder::AtlasBuilder(AtlasData data) : data_(std::move(data)) {}

void AtlasBuilder::Build(bool withEnglish) {
  if (built_) return;
  built_ = true;
  std::vector<engine::Vector2> sizes;
  for (const AtlasData::Sprite& s : data_.sprites)
    sizes.push_back({static_cast<float>(s.width), static_cast<float>(s.height)});
  const AtlasPacker::Result packed = AtlasPacker::Pack(sizes, data_.textureWidth, kBorder);
  pictureHeight_ = packed.height;
  for (size_t i = 0; i < data_.sprites.size(); ++i) {
    if (!packed.placed[i]) {
      engine::Debug::LogError("Atlas " + data_.name + ": sprite \"" + data_.sprites[i].name +
                              "\" is wider than the picture (" + std::to_string(data_.textureWidth) +
                              " pixels); left out");
      continue;
    }
    sprites_.push_back({data_.sprites[i].name, packed.rects[i]});
    placed_.push_back(i);
  }
  // The two pictures share nothing but the layout, so they can be painted at the same time.
  std::future<std::unique_ptr<engine::Texture>> english;
  if (withEnglish) english = std::async(std::launch::async, [this] { return Paint(AtlasData::Language::English); });
  japanese_ = Paint(AtlasData::Language::Japanese);
  if (english.valid()) english_ = english.get();
}

std::unique_ptr<engine::Texture> AtlasBuilder::Paint(AtlasData::Language language) const {
  auto picture = std::make_unique<engine::Texture>(data_.textureWidth, pictureHeight_, data_.name + "_tex");
  // Each sprite goes into the picture as soon as it is painted: the float canvases of a whole
  // atlas would take three times the picture's memory. Sprites never share a pixel, borders
  // included, so their order does not matter.
  for (size_t k = 0; k < placed_.size(); ++k) {
    const engine::Rect& r = sprites_[k].outer;
    AtlasPainter::Paint(data_.sprites[placed_[k]], language)
        .CopyInto(*picture, static_cast<int>(r.x), static_cast<int>(r.y), kBorder);
  }
  return picture;
}

const engine::Texture& AtlasBuilder::picture(AtlasData::Language language) const {
  if (language == AtlasData::Language::Japanese) return *japanese_;
  if (!english_) english_ = Paint(AtlasData::Language::English);
  return *english_;
}

std::shared_ptr<engine::Material> AtlasBuilder::MakeMaterial(AtlasData::Language language) const {
  const bool english = language == AtlasData::Language::English;
  auto material =
      std::make_shared<engine::Material>(data_.name + (english ? "_mat_en" : "_mat"), engine::ShaderKind::Transparent);
  auto texture = std::make_shared<engine::Texture>(picture(language));
  material->setMainTexture(std::move(texture));
  return material;
}

std::shared_ptr<engine::UIAtlas> AtlasBuilder::MakeAtlas() const {
  auto atlas = std::make_shared<engine::UIAtlas>(data_.name + "_atlas", MakeMaterial(AtlasData::Language::Japanese));
  for (const engine::UIAtlas::Sprite& s : sprites_) atlas->AddSprite(s.name, s.outer);
  return atlas;
}

void AtlasBuilder::StartPainting(const std::string& atlasPath, bool withEnglish) {
  for (auto& [key, lazy] : Registered())
    if (key.compare(0, atlasPath.size() + 1, atlasPath + "\n") == 0) lazy->Start(withEnglish);
}

void AtlasBuilder::FinishPainting() {
  for (auto& [key, lazy] : Registered()) lazy->Finish();
}

namespace {
// The painter of a registered atlas, made on its first registration; the atlas resource reads it.
std::shared_ptr<LazyAtlas> LazyAtlasFor(const std::string& key, std::function<AtlasData()> source) {
  std::shared_ptr<LazyAtlas>& lazy = Registered()[key];
  if (!lazy) {
    lazy = std::make_shared<LazyAtlas>();
    lazy->source = std::move(source);
  }
  return lazy;
}
std::shared_ptr<LazyAtlas> RegisterLazyAtlas(const std::string& atlasPath, const std::string& englishMaterialPath,
                                             std::function<AtlasData()> source) {
  std::shared_ptr<LazyAtlas> shared = LazyAtlasFor(atlasPath + "\n" + englishMaterialPath, std::move(source));
  engine::Resources::Register<engine::UIAtlas>(atlasPath, [shared] { return shared->Get().MakeAtlas(); });
  return shared;
}
}  // namespace

void AtlasBuilder::Register(const std::string& atlasPath, const std::string& englishMaterialPath,
                            std::function<AtlasData()> source) {
  std::shared_ptr<LazyAtlas> shared = RegisterLazyAtlas(atlasPath, englishMaterialPath, std::move(source));
  engine::Resources::Register<engine::Material>(
      englishMaterialPath, [shared] { return shared->Get().MakeMaterial(AtlasData::Language::English); });
}

void AtlasBuilder::Register(const std::string& atlasPath, std::function<AtlasData()> source) {
  RegisterLazyAtlas(atlasPath, "", std::move(source));
}

void AtlasBuilder::RegisterMaterials(const std::string& japaneseMaterialPath, const std::string& englishMaterialPath,
                                     std::function<AtlasData()> source) {
  std::shared_ptr<LazyAtlas> shared =
      LazyAtlasFor(japaneseMaterialPath + "\n" + englishMaterialPath, std::move(source));
  engine::Resources::Register<engine::Material>(
      japaneseMaterialPath, [shared] { return shared->Get().MakeMaterial(AtlasData::Language::Japanese); });
  engine::Resources::Register<engine::Material>(
      englishMaterialPath, [shared] { return shared->Get().MakeMaterial(AtlasData::Language::English); });
}

}  // namespace content
