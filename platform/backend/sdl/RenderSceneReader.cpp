/*
 * Translates the render world into the plain data of a FrameScene. Read picks the camera and takes
 * the sky from the settings, while ReadView is given a camera and uses its background; both leave
 * the rest to ReadCamera. That collects the visible renderers and their poses first, builds the
 * box models from them, then marks outlines on those models and adds particles. Models and
 * particles are appended to what the scene already holds.
 */
#include "platform/backend/sdl/RenderSceneReader.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "platform/anim/Animator.h"
#include "platform/backend/sdl/AnimatorPoser.h"
#include "platform/backend/sdl/ParticleEmitter.h"
#include "platform/backend/sdl/PosedTransforms.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/HighlightEffect.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/Renderer.h"

namespace Platform::Sdl {

namespace {

constexpr const char* kOverlayShader = "Custom/Standard_TimeColor_Overlay";
constexpr const char* kUnlitShader = "Unlit/Color";
constexpr const char* kSkyShader = "Skybox/Procedural";

// A box's colour under its renderer's material: tinted by the main colour, and covered by it as far as "_Cover" says.
struct MaterialLook {
  Color tint = Color::white();
  float cover = 0.0f;

  static MaterialLook Of(const MaterialRef& material) {
    // Without a material, the white tint and zero cover leave the box colours as they are.
    if (!material) return {};
    return {material->color(), std::clamp(material->GetFloat(Material::kCover), 0.0f, 1.0f)};
  }
  Color Apply(Color box) const {
    const float keep = 1.0f - cover;
    // A box red of 0.5 under a main red of 0.8 with cover 0.25 gives 0.5 * 0.8 * 0.75 + 0.8 * 0.25
    // = 0.5. At cover 1 only the main colour is left. Alpha is the plain product whatever the
    // cover.
    auto mix = [&](float own, float main) { return own * main * keep + main * cover; };
    return {mix(box.r, tint.r), mix(box.g, tint.g), mix(box.b, tint.b), box.a * tint.a};
  }
};

bool Shows(const Component* c) { return c->gameObject()->activeInHierarchy(); }

Camera* PickCamera() {
  if (Camera* main = Camera::main()) return main;
  std::vector<Camera*> all = Camera::allCameras();
  return all.empty() ? nullptr : all.front();
}

Color SkyColour(const Camera& camera) {
  MaterialRef sky = RenderSettings::skybox();
  // With a sky material set, the camera's background is not used, even when the material's shader
  // is not the procedural one; its main colour serves then.
  if (!sky) return camera.backgroundColor();
  if (sky->shader() && sky->shader()->name() == kSkyShader && sky->HasProperty("_SkyTint"))
    return sky->GetColor("_SkyTint");
  return sky->color();
}

// Shaders are matched by their exact name; a missing material, a missing shader or any other name
// gives the standard look.
BoxLook LookOf(const MaterialRef& material) {
  if (!material || !material->shader()) return BoxLook::Standard;
  const std::string& shader = material->shader()->name();
  if (shader == kOverlayShader) return BoxLook::TimeColorOverlay;
  if (shader == kUnlitShader) return BoxLook::Unlit;
  return BoxLook::Standard;
}

// The animator that moves a renderer: the nearest enabled, active one on its object or above it.
const Animator* AnimatorOf(const Renderer& r) { return AnimatorPoser::NearestAnimator(r.transform()); }

// The boxes of a renderer with its bones (or its object) where the pose puts them.
std::vector<WorldBox> PosedBoxes(const Renderer& r, PosedTransforms& posed) {
  const Mesh* mesh = nullptr;
  std::vector<Transform*> bones;
  if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&r)) {
    mesh = skinned->sharedMesh().get();
    bones = skinned->bones();
  } else if (dynamic_cast<const MeshRenderer*>(&r)) {
    const auto* filter = r.GetComponent<MeshFilter>();
    mesh = filter ? filter->sharedMesh().get() : nullptr;
  } else {
    // Other kinds of renderer are not posed here and answer with their own world boxes.
    return r.WorldBoxes();
  }
  std::vector<WorldBox> out;
  if (!mesh) return out;
  out.reserve(mesh->boxes.size());
  for (const MeshBox& box : mesh->boxes) {
    // A box whose bone index is out of range, or whose bone is null, hangs on the renderer's own
    // transform. A MeshRenderer leaves the bone list empty, so this covers all of its boxes.
    Transform* bone = box.bone >= 0 && box.bone < static_cast<int>(bones.size()) ? bones[box.bone] : nullptr;
    Matrix4x4 space = posed.WorldOf(bone ? bone : r.transform());
    // The inner matrix places and sizes the box in its bone's space, and the posed matrix carries
    // it into the world.
    out.push_back({space * Matrix4x4::TRS(box.center, box.rotation, box.size), box.color});
  }
  return out;
}

}  // namespace

const Camera* RenderSceneReader::Read(const RenderWorld& world, float gameTime, FrameScene& out) {
  Camera* camera = PickCamera();
  if (!camera) {
    // Nothing else in the scene is touched, so the lighting keeps the caller's sky colour, which
    // Renderer::DrawWorld still clears the window with.
    out.drawWorld = false;
    return nullptr;
  }
  ReadCamera(world, *camera, gameTime, out);
  out.lighting.skyColour = SkyColour(*camera);
  // Fog in the sky's colour lets distant geometry fade into the background instead of standing out
  // against it.
  out.lighting.fogColour = out.lighting.skyColour;
  return camera;
}

void RenderSceneReader::ReadView(const RenderWorld& world, const Camera& camera, float gameTime, FrameScene& out) {
  ReadCamera(world, camera, gameTime, out);
  // These settings follow ReadCamera, which leaves the lighting and drawChunks alone.
  out.drawChunks = false;
  out.lighting.skyColour = camera.backgroundColor();
  out.lighting.fogColour = out.lighting.skyColour;
  out.lighting.fog = false;
}

void RenderSceneReader::ReadCamera(const RenderWorld& world, const Camera& cameraRef, float gameTime,
                                   FrameScene& out) {
  const Camera* camera = &cameraRef;
  out.drawWorld = true;
  Transform* eye = camera->transform();
  out.camera.position = eye->position();
  out.camera.rotation = eye->rotation();
  out.camera.fieldOfView = camera->fieldOfView();
  out.camera.nearClip = camera->nearClipPlane();
  out.camera.farClip = camera->farClipPlane();
  out.camera.orthographic = camera->orthographic();
  out.camera.orthographicSize = camera->orthographicSize();

  // Every pose first, so a model carried on another model's bone sits where that bone is posed.
  std::vector<Renderer*> visible;
  PoseOffsets pose;
  std::unordered_set<const Animator*> posers;
  for (Renderer* r : world.renderers()) {
    // Renderers rejected here add no pose either, so an animator with nothing visible below it
    // costs nothing.
    if (!r->enabled() || !Shows(r) || !camera->DrawsLayer(r->gameObject()->layer())) continue;
    visible.push_back(r);
    const Animator* animator = AnimatorOf(*r);
    // insert reports true only the first time, so an animator that moves several renderers, such
    // as the parts of one character, adds its pose once.
    if (animator && posers.insert(animator).second) AnimatorPoser::AddPose(*animator, gameTime, pose);
  }

  // Holds the pose by reference and caches what it derives from it, so the pose must be complete
  // by now and stay unchanged until the models are built.
  PosedTransforms posed(pose);
  std::unordered_map<const Renderer*, size_t> modelOf;
  for (Renderer* r : visible) {
    // With no offsets at all there is nothing to recompute, and the renderers' own boxes serve.
    std::vector<WorldBox> boxes = pose.empty() ? r->WorldBoxes() : PosedBoxes(*r, posed);
    if (boxes.empty()) continue;
    MaterialRef material = r->sharedMaterial();
    const MaterialLook look = MaterialLook::Of(material);
    BoxModel model;
    model.look = LookOf(material);
    model.boxes.reserve(boxes.size());
    for (const WorldBox& b : boxes) model.boxes.push_back({b.matrix, look.Apply(b.color)});
    // Taken before the push, the size is the index the new model will get. An index stays valid
    // when the vector grows, where a pointer would not.
    modelOf[r] = out.models.size();
    out.models.push_back(std::move(model));
  }

  for (HighlightEffect* h : world.highlights()) {
    if (!h->highlighted() || !h->enabled() || !Shows(h)) continue;
    for (Renderer* r : h->renderers()) {
      auto it = modelOf.find(r);
      // A renderer that was filtered out or had no boxes has no model to outline.
      if (it == modelOf.end()) continue;
      BoxModel& m = out.models[it->second];
      if (m.look == BoxLook::TimeColorOverlay) continue;
      // If several highlights name the same renderer, the last one in the world's list decides the
      // colour and width.
      m.outline = true;
      m.outlineColour = h->outlineColor();
      m.outlineWidth = h->outlineWidth();
    }
  }

  for (ParticleSystem* p : world.particleSystems()) {
    if (!p->enabled() || !Shows(p) || !camera->DrawsLayer(p->gameObject()->layer())) continue;
    ParticleEmitterState s;
    s.origin = p->transform()->position();
    s.time = p->time();
    s.playing = p->isPlaying();
    s.rate = p->emissionRate();
    s.lifetime = p->startLifetime();
    s.speed = p->startSpeed();
    s.size = p->startSize();
    s.colour = p->startColor();
    s.loop = p->loop();
    s.duration = p->duration();
    // Stopped effects are passed on as well; AppendSprites adds nothing for them.
    ParticleEmitter::AppendSprites(s, out.particles);
  }
}

}  // namespace Platform::Sdl
