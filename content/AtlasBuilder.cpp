#include "content/AtlasBuilder.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <future>
#include <map>
#include <utility>

#include "content/AtlasPacker.h"
#include "content/AtlasPainter.h"
#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/gui/Font.h"
#include "engine/gui/FontFace.h"
#include "engine/platform/Platform.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace content {
namespace {

AtlasData::Language PlayerLanguage() {
  return engine::Platform::systemLanguage() == engine::SystemLanguage::Japanese ? AtlasData::Language::Japanese
                                                                                : AtlasData::Language::English;
}

// One registered atlas: read on its first load (or painted ahead of it, on a thread of its own),
// then kept for the whole process, so registering the content again (every test does) does not
// read or lay it out again.
struct LazyAtlas {
  std::function<AtlasData()> source;
  // It has an English material; an atlas without one shows its Japanese picture to every player.
  bool bilingual = false;
  std::unique_ptr<AtlasBuilder> builder;

  AtlasBuilder& Get() {
    if (!builder) {
      builder = std::make_unique<AtlasBuilder>(source());
      builder->Build();
    }
    return *builder;
  }
  // Laid out here, painted on a thread: a load needs only the layout, so nothing waits for the
  // painting before the picture is first drawn.
  void Start(bool english) {
    if (builder) return;
    Get().PaintAhead(english && bilingual ? AtlasData::Language::English : AtlasData::Language::Japanese);
  }
  void Finish() {
    if (builder) builder->FinishPaintingAhead();
  }
  std::shared_ptr<engine::Material> MakeMaterial(AtlasData::Language language) { return Get().MakeMaterial(language); }
  std::shared_ptr<engine::UIAtlas> MakeAtlas() { return Get().MakeAtlas(); }
};

std::map<std::string, std::shared_ptr<LazyAtlas>>& Registered() {
  static std::map<std::string, std::shared_ptr<LazyAtlas>> registered;
  return registered;
}

// The atlases whose first load starts painting others, by path.
std::map<std::string, std::vector<std::string>>& Followers() {
  static std::map<std::string, std::vector<std::string>> followers;
  return followers;
}

bool PlayerReadsEnglish() { return PlayerLanguage() == AtlasData::Language::English; }

int LanguageIndex(AtlasData::Language language) { return language == AtlasData::Language::Japanese ? 0 : 1; }

}  // namespace

AtlasBuilder::AtlasBuilder(AtlasData data) : layout_(std::make_shared<Layout>()) { layout_->data = std::move(data); }

void AtlasBuilder::Build() {
  if (built_) return;
  built_ = true;
  Layout& layout = *layout_;
  std::vector<engine::Vector2> sizes;
  for (const AtlasData::Sprite& s : layout.data.sprites)
    sizes.push_back({static_cast<float>(s.width), static_cast<float>(s.height)});
  const AtlasPacker::Result packed = AtlasPacker::Pack(sizes, layout.data.textureWidth, kBorder);
  layout.pictureHeight = packed.height;
  for (size_t i = 0; i < layout.data.sprites.size(); ++i) {
    if (!packed.placed[i]) {
      engine::Debug::LogError("Atlas " + layout.data.name + ": sprite \"" + layout.data.sprites[i].name +
                              "\" is wider than the picture (" + std::to_string(layout.data.textureWidth) +
                              " pixels); left out");
      continue;
    }
    layout.sprites.push_back({layout.data.sprites[i].name, packed.rects[i]});
    layout.placed.push_back(i);
  }
  std::shared_ptr<const Layout> shared = layout_;
  for (AtlasData::Language language : {AtlasData::Language::Japanese, AtlasData::Language::English}) {
    auto ahead = std::make_shared<Ahead>();
    ahead_[LanguageIndex(language)] = ahead;
    pictures_[LanguageIndex(language)] = engine::Texture::MadeWhenRead(
        layout.data.textureWidth, layout.pictureHeight, layout.data.name + "_tex", [shared, ahead, language] {
          std::shared_ptr<engine::Texture> painted = ahead->Take();
          return painted ? painted : shared->Paint(language);
        });
  }
}

std::shared_ptr<engine::Texture> AtlasBuilder::Ahead::Take() {
  std::future<std::shared_ptr<engine::Texture>> taken;
  {
    std::lock_guard<std::mutex> lock(mutex);
    taken = std::move(painting);
  }
  return taken.valid() ? taken.get() : nullptr;
}

bool AtlasBuilder::Ahead::Finished() {
  std::lock_guard<std::mutex> lock(mutex);
  return painting.valid() && painting.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void AtlasBuilder::Ahead::Wait() {
  std::lock_guard<std::mutex> lock(mutex);
  if (painting.valid()) painting.wait();
}

void AtlasBuilder::PaintAhead(AtlasData::Language language) {
  Ahead& ahead = *ahead_[LanguageIndex(language)];
  if (HasPainted(language)) return;
  std::lock_guard<std::mutex> lock(ahead.mutex);
  if (ahead.painting.valid()) return;
  std::shared_ptr<const Layout> shared = layout_;
  ahead.painting = std::async(std::launch::async, [shared, language] { return shared->Paint(language); });
}

void AtlasBuilder::FinishPaintingAhead() const {
  for (const std::shared_ptr<Ahead>& ahead : ahead_) ahead->Wait();
}

std::shared_ptr<engine::Texture> AtlasBuilder::Layout::Paint(AtlasData::Language language) const {
  auto picture = std::make_shared<engine::Texture>(data.textureWidth, pictureHeight, data.name + "_tex");
  // Each sprite goes into the picture as soon as it is painted: the float canvases of a whole
  // atlas would take three times the picture's memory. Sprites never share a pixel, borders
  // included, so their order does not matter.
  for (size_t k = 0; k < placed.size(); ++k) {
    const engine::Rect& r = sprites[k].outer;
    AtlasPainter::Paint(data.sprites[placed[k]], language)
        .CopyInto(*picture, static_cast<int>(r.x), static_cast<int>(r.y), kBorder);
  }
  return picture;
}

engine::Texture& AtlasBuilder::Picture(AtlasData::Language language) const {
  return *pictures_[LanguageIndex(language)];
}

const engine::Texture& AtlasBuilder::picture(AtlasData::Language language) const {
  engine::Texture& picture = Picture(language);
  picture.pixels();
  return picture;
}

bool AtlasBuilder::HasPainted(AtlasData::Language language) const { return Picture(language).HoldsPixels(); }

std::shared_ptr<engine::Material> AtlasBuilder::MakeMaterial(AtlasData::Language language) const {
  const bool english = language == AtlasData::Language::English;
  auto material =
      std::make_shared<engine::Material>(data().name + (english ? "_mat_en" : "_mat"), engine::ShaderKind::Transparent);
  engine::Texture& picture = Picture(language);
  auto texture = std::make_shared<engine::Texture>(picture);
  // The material's copy holds the painting made ahead from now on (one still under way it takes
  // when first read); the renderer lets it go once uploaded.
  if (ahead_[LanguageIndex(language)]->Finished()) texture->pixels();
  picture.ReleasePixels();
  material->setMainTexture(texture);
  return material;
}

std::shared_ptr<engine::UIAtlas> AtlasBuilder::MakeAtlas() const {
  auto atlas = std::make_shared<engine::UIAtlas>(data().name + "_atlas", MakeMaterial(AtlasData::Language::Japanese));
  for (const engine::UIAtlas::Sprite& s : sprites()) atlas->AddSprite(s.name, s.outer);
  return atlas;
}

namespace {
// A painting still under way when the process exits is waited for before the fonts it reads go:
// the wait is registered after they are made, so it runs before they are destroyed.
void WaitForPaintingsAtExit() {
  static const bool registered = [] {
    engine::FontFace::Load(engine::Font::files().bold);
    return std::atexit([] { AtlasBuilder::FinishPainting(); }) == 0;
  }();
  (void)registered;
}
}  // namespace

void AtlasBuilder::StartPainting(const std::string& atlasPath, bool english) {
  WaitForPaintingsAtExit();
  for (auto& [key, lazy] : Registered())
    if (key.compare(0, atlasPath.size() + 1, atlasPath + "\n") == 0) lazy->Start(english);
}

void AtlasBuilder::FinishPainting() {
  for (auto& [key, lazy] : Registered()) lazy->Finish();
}

void AtlasBuilder::PaintAfter(const std::string& atlasPath, const std::string& followingAtlasPath) {
  std::vector<std::string>& following = Followers()[atlasPath];
  if (std::find(following.begin(), following.end(), followingAtlasPath) == following.end())
    following.push_back(followingAtlasPath);
}

namespace {
// The painter of a registered atlas, made on its first registration; the atlas resource reads it.
std::shared_ptr<LazyAtlas> LazyAtlasFor(const std::string& key, bool bilingual, std::function<AtlasData()> source) {
  std::shared_ptr<LazyAtlas>& lazy = Registered()[key];
  if (!lazy) {
    lazy = std::make_shared<LazyAtlas>();
    lazy->source = std::move(source);
    lazy->bilingual = bilingual;
  }
  return lazy;
}
std::shared_ptr<LazyAtlas> RegisterLazyAtlas(const std::string& atlasPath, const std::string& englishMaterialPath,
                                             std::function<AtlasData()> source) {
  std::shared_ptr<LazyAtlas> shared =
      LazyAtlasFor(atlasPath + "\n" + englishMaterialPath, !englishMaterialPath.empty(), std::move(source));
  engine::Resources::Register<engine::UIAtlas>(atlasPath, [shared, atlasPath] {
    std::shared_ptr<engine::UIAtlas> atlas = shared->MakeAtlas();
    for (const std::string& following : Followers()[atlasPath])
      AtlasBuilder::StartPainting(following, PlayerReadsEnglish());
    return atlas;
  });
  return shared;
}
}  // namespace

void AtlasBuilder::Register(const std::string& atlasPath, const std::string& englishMaterialPath,
                            std::function<AtlasData()> source) {
  std::shared_ptr<LazyAtlas> shared = RegisterLazyAtlas(atlasPath, englishMaterialPath, std::move(source));
  engine::Resources::Register<engine::Material>(
      englishMaterialPath, [shared] { return shared->MakeMaterial(AtlasData::Language::English); });
}

void AtlasBuilder::Register(const std::string& atlasPath, std::function<AtlasData()> source) {
  RegisterLazyAtlas(atlasPath, "", std::move(source));
}

void AtlasBuilder::RegisterMaterials(const std::string& japaneseMaterialPath, const std::string& englishMaterialPath,
                                     std::function<AtlasData()> source) {
  std::shared_ptr<LazyAtlas> shared =
      LazyAtlasFor(japaneseMaterialPath + "\n" + englishMaterialPath, true, std::move(source));
  engine::Resources::Register<engine::Material>(
      japaneseMaterialPath, [shared] { return shared->MakeMaterial(AtlasData::Language::Japanese); });
  engine::Resources::Register<engine::Material>(
      englishMaterialPath, [shared] { return shared->MakeMaterial(AtlasData::Language::English); });
}

}  // namespace content
