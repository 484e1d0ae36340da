/*
 * Fills the current engine with a small scene that exercises many drawing paths in one frame.
 * Build sets up the voxel world, sky and camera first, then places figures, a sign, crates and
 * sparks relative to the world's centre, and finally lays the HUD over it. Helpers in the unnamed
 * namespace each make one kind of object. Colours and voxels come from PreviewScene, so the
 * terrain matches the preview city.
 */
#include "EngineProbeScene.h"

#include <memory>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ToneGenerator.h"
#include "tests/support/PreviewScene.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/BoxModelBuilder.h"
#include "platform/render/Camera.h"
#include "platform/render/HighlightEffect.h"
#include "platform/render/HumanoidRig.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/Text.h"
#include "platform/voxel/CubelaneEnvironment.h"

namespace WindowProbe {

using namespace Platform;
using Platform::Sdl::PreviewScene;

namespace {

// Chunks along x and along z, so the city is 4 * 16 = 64 voxels on a side.
constexpr int kChunks = 4;

// Paints the preview city into the voxel world.
class ProbeTerrain : public CubelaneTerrainGenerator {
 public:
  ProbeTerrain() {
    VoxelPalette palette = PreviewScene::Palette();
    const char* names[] = {"", "grass", "road", "dirt", "wall", "roof", "glass"};
    // Entry 0 of both arrays is left as filler so that a voxel id can be used directly as an
    // index; id 0 means nothing is painted.
    for (uint16_t id = 1; id <= 6; ++id) definitions_[id] = {names[id], palette.ColourOf(id), true, true, 0};
  }
  void GetTerrainVoxelDefinitions(std::vector<VoxelDefinition*>* list) override {
    // These point into this object's own array, so they are good only while the generator lives.
    // The environment's shared pointer to the generator keeps it alive.
    for (uint16_t id = 1; id <= 6; ++id) list->push_back(&definitions_[id]);
  }
  // The upper corner is the last voxel inside, hence the - 1: x and z run from 0 to 63 and y from
  // 0 to 31, two chunks high.
  VoxelBounds GetPaintBounds() override { return {{0, 0, 0}, {kChunks * 16 - 1, 31, kChunks * 16 - 1}}; }
  bool PaintChunk(VoxelChunk* chunk) override {
    Vector3Int o = chunk->originVoxel();
    for (int y = 0; y < 16; ++y)
      for (int z = 0; z < 16; ++z)
        for (int x = 0; x < 16; ++x) {
          // The city is defined in world voxels, while the chunk is indexed by local ones: local x
          // = 3 in a chunk whose origin is 16 asks for world x = 19.
          uint16_t id = PreviewScene::VoxelAt(o.x + x, o.y + y, o.z + z, kChunks, kChunks);
          // Voxels with id 0 are skipped and keep whatever state the chunk came with.
          if (id != 0) chunk->voxels[VoxelChunk::VoxelIndex(x, y, z)].SetFullyLit(&definitions_[id]);
        }
    return true;
  }

 private:
  using VoxelPalette = Platform::Sdl::VoxelPalette;
  VoxelDefinition definitions_[7];
};

// The figure's root is placed and turned first and the box model is then built below it. The
// animator sits on that same root, above the bones, and its \"moving\" flag alone decides between
// walking and standing.
GameObject* Figure(const std::string& name, Vector3 feet, float yaw, bool walking) {
  GameObject* go = GameObject::Create(name);
  go->transform()->SetPosition(feet);
  go->transform()->SetRotation(Quaternion::Euler(0, yaw, 0));
  BoxModelBuilder::Build(HumanoidRig::Describe(name), go->transform());
  auto* animator = go->AddComponent<Animator>();
  animator->SetBool("moving", walking);
  return go;
}

MeshRenderer* Crate(Vector3 at, MaterialRef material) {
  GameObject* go = GameObject::Create("crate");
  go->transform()->SetPosition(at);
  auto mesh = std::make_shared<Mesh>();
  // The box is 1.2 high and centred 0.6 above the object, so its underside rests exactly at the
  // given position.
  mesh->boxes.push_back({-1, {0, 0.6f, 0}, {1.2f, 1.2f, 1.2f}, Quaternion::identity(), {0.95f, 0.95f, 0.95f, 1}});
  go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
  auto* r = go->AddComponent<MeshRenderer>();
  r->SetSharedMaterial(std::move(material));
  return r;
}

// Places a rectangle by its top-left corner, measured right and down from the parent's top-left
// corner. Anchors and pivot are all set to (0, 1) for that, and y is negated because the
// rectangle's own y axis points up: (20, 24) becomes (20, -24).
RectTransform* Panel(const std::string& name, RectTransform* parent, Vector2 topLeft, Vector2 size) {
  RectTransform* rt = RectTransform::Create(name, parent);
  rt->SetAnchors({0, 1}, {0, 1});
  rt->SetPivot({0, 1});
  rt->SetAnchoredPosition({topLeft.x, -topLeft.y});
  rt->SetSizeDelta(size);
  return rt;
}

// Lays out four items in a row from the left edge of the screen: coin panel, coin icon,
// half-filled timer and faded square. Their x ranges do not overlap, for instance the panel ends
// at 20 + 300 = 320 and the icon starts at 340, so each can be sampled separately.
void BuildHud() {
  GameObject* hud = GameObject::Create("HUD");
  hud->AddComponent<Canvas>();
  RectTransform* root = RectTransform::Ensure(hud);

  RectTransform* coins = Panel("Coins", root, {20, 20}, {300, 72});
  coins->gameObject()->AddComponent<Image>()->SetColor(PreviewScene::kHudPanel);
  // A child of the coin panel, so its offset counts from that panel: the 16 inset plus 284 width
  // ends flush with the panel's 300.
  RectTransform* label = Panel("Amount", coins, {16, 0}, {284, 72});
  auto* text = label->gameObject()->AddComponent<Text>();
  text->SetFontSize(40);
  text->SetAlignment(TextAlignment::Left);
  // Only the amount is inside the tag, so the dollar sign keeps the text's own colour and one
  // label shows two colours.
  text->SetText("$ <color=#FFE633>2,000</color>");

  SpriteRef coin = SpriteAtlas::Add({"probe_coin", {64, 64}, {1.0f, 0.78f, 0.1f, 1}, SpriteShape::Circle, "$",
                                     {0.35f, 0.2f, 0.0f, 1}});
  RectTransform* icon = Panel("Coin icon", root, {340, 24}, {64, 64});
  icon->gameObject()->AddComponent<Image>()->SetSprite(coin);

  RectTransform* timer = Panel("Timer", root, {430, 24}, {64, 64});
  auto* fill = timer->gameObject()->AddComponent<Image>();
  fill->SetColor(PreviewScene::kBarFill);
  fill->SetType(Image::Type::Filled);
  fill->SetFillMethod(Image::FillMethod::Radial360);
  fill->SetFillAmount(0.5f);

  RectTransform* faded = Panel("Faded", root, {520, 24}, {64, 64});
  // The image itself is opaque white, so any see-through look in the frame comes from the group's
  // alpha.
  faded->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  faded->gameObject()->AddComponent<Image>()->SetColor(Color::white());
}

// Hangs a world-space canvas on a figure. Canvas units are scaled by 0.012, so the 240 x 40
// rectangle becomes about 2.88 x 0.48 world units, 2.6 above the figure's feet.
void BuildWorldLabel(Transform* over) {
  GameObject* go = GameObject::Create("Label canvas", over);
  auto* canvas = go->AddComponent<Canvas>();
  canvas->SetRenderMode(Canvas::RenderMode::WorldSpace);
  RectTransform* rt = RectTransform::Ensure(go);
  rt->SetSizeDelta({240, 40});
  go->transform()->SetLocalPosition({0, 2.6f, 0});
  go->transform()->SetLocalScale({0.012f, 0.012f, 0.012f});
  // Sets the world rotation, not the local one, which cancels the turn inherited from the figure;
  // without it the label would be turned by the figure's yaw of 200 degrees.
  go->transform()->SetRotation(Quaternion::identity());
  auto* text = go->AddComponent<Text>();
  text->SetFontSize(32);
  text->SetAlignment(TextAlignment::Center);
  text->SetText("Golden Bot");
  text->SetColor({1, 0.85f, 0.2f, 1});
}

// A sign turned well away from the camera, its four letters in four colours, so their shapes in the frame show
// whether the text lies in the sign's plane.
void BuildSlantedSign(Vector3 at) {
  GameObject* go = GameObject::Create("Slanted sign");
  go->AddComponent<Canvas>()->SetRenderMode(Canvas::RenderMode::WorldSpace);
  RectTransform::Ensure(go)->SetSizeDelta({300, 80});
  go->transform()->SetPosition(at);
  // At this scale the 300 x 80 rectangle measures 6 x 1.6 world units.
  go->transform()->SetLocalScale({0.02f, 0.02f, 0.02f});
  go->transform()->SetRotation(Quaternion::Euler(0, EngineProbeScene::kSignYaw, 0));
  auto* text = go->AddComponent<Text>();
  text->SetFontSize(64);
  text->SetAlignment(TextAlignment::Center);
  text->SetText(EngineProbeScene::kSignText);
}

}  // namespace

// Needs a live engine, since the objects are created without being given one. The ground height
// and the centre are worked out once, and everything placed in the world is offset from them, so
// moving the city means changing only the values derived here and the road's x.
void EngineProbeScene::Build() {
  GameObject* world = GameObject::Create("Voxel World");
  auto* env = world->AddComponent<CubelaneEnvironment>();
  env->terrainGenerator = std::make_shared<ProbeTerrain>();
  env->chunkLayer = "Default";

  auto sky = Material::Create("Skybox/Procedural", "Sky");
  sky->SetColor("_SkyTint", PreviewScene::kSky);
  RenderSettings::SetSkybox(sky);

  // Eight is half a chunk, so 4 * 8 = 32 is the middle of the 64-voxel city; the + 1 puts y on top
  // of the surface voxel instead of at its base.
  Vector3 centre{kChunks * 8.0f, PreviewScene::kSurfaceY + 1.0f, kChunks * 8.0f};
  GameObject* eye = GameObject::Create("Main Camera");
  eye->SetTag("MainCamera");
  eye->transform()->SetPosition(centre + Vector3{2.0f, 8.0f, -26.0f});
  Vector3 lookAt = centre + Vector3{1.0f, 0, -6.0f};
  // The direction is taken from the camera's position, so the position must be set before this
  // line.
  eye->transform()->SetRotation(Quaternion::LookRotation(lookAt - eye->transform()->position()));
  eye->AddComponent<Camera>()->SetFieldOfView(55);

  float road = 34.0f;
  // The camera stands at a smaller z than the figures and looks along +z, so a yaw of 180 turns
  // the walker to face it.
  Figure("walker", {road - 1.0f, centre.y, centre.z - 12.0f}, 180.0f, true);
  GameObject* golden = Figure("golden", {road + 1.0f, centre.y, centre.z - 8.0f}, 200.0f, false);
  auto* outline = golden->AddComponent<HighlightEffect>();
  outline->SetHighlighted(true);
  BuildWorldLabel(golden->transform());

  BuildSlantedSign({road - 3.0f, centre.y + 3.5f, centre.z - 16.0f});

  Vector3 crate{road + 3.5f, centre.y, centre.z - 10.0f};
  Crate(crate, Material::Create("Standard", "crate"));
  // Same position as the plain crate on purpose: the overlay material is drawn over the surface of
  // an identical box.
  Crate(crate, Material::Create("Custom/Standard_TimeColor_Overlay", "overlay"));

  GameObject* sparks = GameObject::Create("Sparks");
  sparks->transform()->SetPosition({road - 4.0f, centre.y, centre.z - 10.0f});
  auto* particles = sparks->AddComponent<ParticleSystem>();
  particles->SetEmissionRate(40);
  particles->SetStartColor({1.0f, 0.9f, 0.3f, 1});
  particles->SetStartSize(0.3f);
  particles->SetStartSpeed(1.5f);

  auto* tone = sparks->AddComponent<AudioSource>();
  Tone hum;
  tone->SetClip(ToneGenerator::Make("hum", hum));
  // Looped, so the tone goes on however long the scene is shown.
  tone->SetLoop(true);
  tone->SetVolume(0.2f);
  tone->Play();

  BuildHud();
}

}  // namespace WindowProbe
