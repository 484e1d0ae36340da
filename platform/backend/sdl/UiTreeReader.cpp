/*
 * Walks each root canvas and converts its graphics to screen-space commands. Read sets up a
 * ScreenMap per canvas, works out the clip of each graphic and hands the graphic to the function
 * for its type. Images and camera views are projected point by point through ScreenMap. Labels use
 * a PlaneMap fitted once per label, so a character's corners need only a small linear evaluation
 * instead of a transform and a camera projection each. A point behind the camera comes back as an
 * empty optional, which callers must test before use.
 */
#include "platform/backend/sdl/UiTreeReader.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/CameraImage.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Platform::Sdl {

namespace {

// The extra alpha scales only the alpha channel; the colour channels are not premultiplied.
Color Tinted(Color c, Color tint, float alpha) {
  return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a * alpha};
}

// World points of one canvas to screen pixels, y down.
struct ScreenMap {
  const Camera* camera = nullptr;  // nullptr: an overlay, whose world units are pixels
  float height = 0.0f;

  std::optional<Vector2> Project(Vector3 world) const {
    // World y runs up and screen y runs down, so with a height of 1080 a world y of 100 lands on
    // row 980.
    if (!camera) return Vector2{world.x, height - world.y};
    Vector3 s = camera->WorldToScreenPoint(world);
    if (s.z <= 0.0f) return std::nullopt;
    return Vector2{s.x, height - s.y};
  }
};

// Starts inside out, so the first Add sets both corners and a box without points counts as empty.
// A box of zero width or height is empty too.
struct Box2 {
  Vector2 min{1e30f, 1e30f};
  Vector2 max{-1e30f, -1e30f};
  void Add(Vector2 p) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
  }
  bool empty() const { return max.x <= min.x || max.y <= min.y; }
};

// The screen box of a rectangle's four world corners; nothing when a corner is behind the camera.
std::optional<Box2> ScreenBox(const RectTransform* rect, const ScreenMap& map) {
  Vector3 corners[4];
  rect->GetWorldCorners(corners);
  // The result is the upright box around the four projected corners, so a rotated rectangle yields
  // a box larger than itself.
  Box2 box;
  for (const Vector3& c : corners) {
    auto p = map.Project(c);
    if (!p) return std::nullopt;
    box.Add(*p);
  }
  return box;
}

// The intersection of every clip above a graphic; nothing when it is empty.
std::optional<Box2> ClipOf(const std::vector<const RectTransform*>* clips, const ScreenMap& map) {
  // Starts practically unbounded, so a graphic without clips passes, and each mask can only shrink
  // it.
  Box2 clip{{-1e30f, -1e30f}, {1e30f, 1e30f}};
  if (!clips) return clip;
  for (const RectTransform* r : *clips) {
    auto box = ScreenBox(r, map);
    // A mask with a corner behind the camera hides everything under it, because Read skips a
    // graphic that has no clip box.
    if (!box) return std::nullopt;
    clip.min = {std::max(clip.min.x, box->min.x), std::max(clip.min.y, box->min.y)};
    clip.max = {std::min(clip.max.x, box->max.x), std::min(clip.max.y, box->max.y)};
  }
  if (clip.empty()) return std::nullopt;
  return clip;
}

// With preserveAspect, the largest rectangle of the sprite's shape centred in the image's rectangle.
Rect DrawnRect(const Image& image, Rect r) {
  if (!image.preserveAspect() || !image.sprite() || image.type() == Image::Type::Filled) return r;
  Vector2 s = image.sprite()->size;
  if (s.x <= 0 || s.y <= 0 || r.width <= 0 || r.height <= 0) return r;
  // The smaller ratio makes the sprite fit both ways. A 50 by 50 sprite in a 200 by 100 rectangle
  // gets scale 2, so it is drawn 100 by 100 with 50 units free on each side.
  float scale = std::min(r.width / s.x, r.height / s.y);
  Vector2 size = s * scale;
  return {r.x + (r.width - size.x) * 0.5f, r.y + (r.height - size.y) * 0.5f, size.x, size.y};
}

void DrawImage(Image& image, const GraphicVisit& visit, const ScreenMap& map, SpriteTextures& textures,
               UiDrawList& out) {
  Color colour = Tinted(image.color(), visit.tint, visit.effect.alpha);
  if (colour.a <= 0.0f) return;
  Transform* t = image.transform();
  Rect whole = image.rectTransform()->rect();
  Rect r = DrawnRect(image, whole);
  if (r.width <= 0.0f || r.height <= 0.0f) return;
  uint32_t texture = textures.TextureOf(image.sprite());
  auto project = [&](Vector2 local) { return map.Project(t->TransformPoint({local.x, local.y, 0.0f})); };

  if (image.type() != Image::Type::Filled || image.fillAmount() >= 1.0f) {
    UiQuad q;
    // Local y runs up, so yMax is the top edge. Starting at the top left matches the corner order
    // of UiQuad's default uvs.
    const Vector2 local[4] = {{r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}, {r.xMin(), r.yMin()}};
    for (int i = 0; i < 4; ++i) {
      auto p = project(local[i]);
      if (!p) return;
      q.corners[i] = *p;
    }
    q.colour = colour;
    q.texture = texture;
    out.Add(q);
  } else {
    for (const std::vector<Vector2>& piece : image.FillGeometry()) {
      UiPolygon poly;
      poly.colour = colour;
      poly.texture = texture;
      for (Vector2 local : piece) {
        auto p = project(local);
        if (!p) return;
        poly.points.push_back(*p);
        // Flips v, because the picture's first row is at the top: yMax gives 0 and yMin gives 1.
        // DrawnRect returns a filled image's rectangle unchanged, so the size check above also
        // keeps these divisors above zero.
        poly.uvs.push_back({(local.x - whole.xMin()) / whole.width, 1.0f - (local.y - whole.yMin()) / whole.height});
      }
      out.Add(std::move(poly));
    }
  }

  const SpriteRef& sprite = image.sprite();
  if (!sprite || sprite->glyph.empty()) return;
  // Measures the glyph's box from the projected midpoints of the four edges. The size follows the
  // image on screen, but the text itself stays upright, since a UiText box cannot be rotated.
  auto top = project({r.center().x, r.yMax()}), bottom = project({r.center().x, r.yMin()});
  auto left = project({r.xMin(), r.center().y}), right = project({r.xMax(), r.center().y});
  if (!top || !bottom || !left || !right) return;
  float height = Vector2::Distance(*top, *bottom);
  Vector2 centre = (*top + *bottom) * 0.5f;
  float halfWidth = Vector2::Distance(*left, *right) * 0.5f;
  UiText glyph;
  glyph.boxMin = {centre.x - halfWidth, centre.y - height * 0.5f};
  glyph.boxMax = {centre.x + halfWidth, centre.y + height * 0.5f};
  // An image 100 pixels tall on screen gets a 62-pixel glyph.
  glyph.fontSize = height * 0.62f;
  glyph.horizontal = UiAlign::Center;
  glyph.vertical = UiAlign::Center;
  glyph.wrap = false;
  // The glyph keeps its own colour and takes only the alpha of the image's colour, so it fades
  // along with the image.
  glyph.runs.push_back({sprite->glyph, Tinted(sprite->glyphColour, visit.tint, visit.effect.alpha * image.color().a)});
  out.Add(std::move(glyph));
}

// A label's plane, from its local (x, y) to screen pixels. Under a perspective camera the screen point's (x z, y z, z)
// is linear in the world point, so three projected points give the whole plane's map; an overlay's map is affine.
class PlaneMap {
 public:
  static PlaneMap Of(const Transform& t, Vector2 extent, const ScreenMap& map) {
    PlaneMap plane;
    plane.height_ = map.height;
    plane.perspective_ = map.camera != nullptr && !map.camera->orthographic();
    // The probe points lie one label size from the origin, so their differences are not tiny
    // beside the coordinates. The minimum of 1 keeps the divisions below valid for a label of zero
    // width or height.
    const float x = std::max(extent.x, 1.0f), y = std::max(extent.y, 1.0f);
    const Homogeneous origin = plane.Lift(t.TransformPoint(Vector3::zero()), map);
    const Homogeneous right = plane.Lift(t.TransformPoint({x, 0.0f, 0.0f}), map);
    const Homogeneous up = plane.Lift(t.TransformPoint({0.0f, y, 0.0f}), map);
    plane.origin_ = origin;
    plane.perX_ = (right - origin) * (1.0f / x);
    plane.perY_ = (up - origin) * (1.0f / y);
    return plane;
  }

  // Nothing for a point behind the camera.
  std::optional<Vector2> Map(Vector2 local) const {
    // An overlay lifts every probe to depth 1, so its per-unit depths are 0 and the depth test
    // always passes.
    const Homogeneous h = origin_ + perX_ * local.x + perY_ * local.y;
    if (h.depth <= kMinDepth) return std::nullopt;
    // An orthographic depth serves only the behind-the-camera test and must not divide the
    // position.
    const float w = perspective_ ? h.depth : 1.0f;
    return Vector2{h.x / w, height_ - h.y / w};
  }

 private:
  static constexpr float kMinDepth = 1e-4f;
  struct Homogeneous {
    float x = 0, y = 0, depth = 0;
    Homogeneous operator+(const Homogeneous& o) const { return {x + o.x, y + o.y, depth + o.depth}; }
    Homogeneous operator-(const Homogeneous& o) const { return {x - o.x, y - o.y, depth - o.depth}; }
    Homogeneous operator*(float k) const { return {x * k, y * k, depth * k}; }
  };

  Homogeneous Lift(Vector3 world, const ScreenMap& map) const {
    if (!map.camera) return {world.x, world.y, 1.0f};
    const Vector3 s = map.camera->WorldToScreenPoint(world);
    if (!perspective_) return {s.x, s.y, s.z};
    // Undoes the perspective division so that the values can be added and scaled: screen (100, 50)
    // at depth 2 becomes (200, 100, 2), and Map divides by the depth again.
    return {s.x * s.z, s.y * s.z, s.z};
  }

  Homogeneous origin_, perX_, perY_;
  float height_ = 0.0f;
  bool perspective_ = false;
};

// Each character's em square in the label's plane: one font size tall, centred in its line cell, from its pen.
// Overlay squares start on whole pixels, as upright screen text does, so small HUD text stays sharp.
void DrawLabel(Text& text, const GraphicVisit& visit, const ScreenMap& map, UiDrawList& out) {
  if (visit.effect.alpha <= 0.0f) return;
  const TextInfo& info = text.textInfo();
  Transform* t = text.transform();
  const Rect bounds = text.rectTransform()->rect();
  const PlaneMap plane = PlaneMap::Of(*t, {std::fabs(bounds.width), std::fabs(bounds.height)}, map);
  UiGlyphs glyphs;
  for (const TextCharacterInfo& c : info.characterInfo) {
    if (!c.isVisible) continue;
    Color colour = c.color;
    size_t corner = static_cast<size_t>(c.vertexIndex) + 1;  // the cell's top-left vertex
    // The mesh colour wins when the vertex exists; otherwise the character's own colour stands.
    if (c.vertexIndex >= 0 && corner < info.mesh.colors.size()) colour = info.mesh.colors[corner];
    colour = Tinted(colour, visit.tint, visit.effect.alpha);
    if (colour.a <= 0.0f) continue;
    // The cell is kLineSpacing font sizes tall, so a 36-unit cell gives a size of 30, and the
    // square starts 3 units below the cell's top.
    const float cell = c.topRight.y - c.bottomLeft.y;
    const float size = cell / UiTreeReader::kLineSpacing;
    const float top = c.topRight.y - (cell - size) * 0.5f, left = c.bottomLeft.x;
    const Vector2 square[4] = {{left, top}, {left + size, top}, {left + size, top - size}, {left, top - size}};
    UiGlyph glyph{{}, colour, c.character};
    bool shown = true;
    for (int i = 0; i < 4 && shown; ++i) {
      auto p = plane.Map(square[i]);
      shown = p.has_value();
      if (shown) glyph.corners[i] = *p;
    }
    // Only this character is dropped, so a label passing through the camera's plane still shows
    // the rest.
    if (!shown) continue;
    if (!map.camera) {
      // One shift moves all four corners, so the square keeps its size. A top left at (10.7, 20.6)
      // moves to (10, 21).
      const Vector2 snap{std::floor(glyph.corners[0].x) - glyph.corners[0].x,
                         std::round(glyph.corners[0].y) - glyph.corners[0].y};
      for (Vector2& p : glyph.corners) p = p + snap;
    }
    glyphs.glyphs.push_back(glyph);
  }
  if (!glyphs.glyphs.empty()) out.Add(std::move(glyphs));
}

void DrawCameraView(const CameraImage& view, const GraphicVisit& visit, const ScreenMap& map, UiDrawList& out) {
  if (view.camera() == nullptr || !view.camera()->isActiveAndEnabled() || visit.effect.alpha <= 0.0f) return;
  auto box = ScreenBox(view.rectTransform(), map);
  if (!box || box->empty()) return;
  // The index 0 is only a starting value; the camera pointer identifies which view belongs in this
  // box.
  out.Add(UiCameraView{box->min, box->max, view.camera(), 0});
}

}  // namespace

void UiTreeReader::Read(const CanvasRegistry& registry, Vector2Int screen, UiDrawList& out) {
  for (Canvas* canvas : registry.RootCanvasesInDrawOrder()) {
    ScreenMap map{nullptr, static_cast<float>(screen.y)};
    if (canvas->renderMode() == Canvas::RenderMode::WorldSpace) {
      // A world canvas without its own camera uses the main one, and is skipped when there is
      // none. A null camera must not go further, because ScreenMap would treat the canvas as an
      // overlay.
      map.camera = canvas->worldCamera() ? canvas->worldCamera() : Camera::main();
      if (!map.camera) continue;
    }
    canvas->Walk([&](const GraphicVisit& visit) {
      auto clip = ClipOf(visit.clips, map);
      if (!clip) return;
      bool clipped = visit.clips && !visit.clips->empty();
      // All masks are already merged into one rectangle, so a single push is enough. The early
      // return comes before it, and each push is popped after its graphic, which keeps the list
      // balanced.
      if (clipped) out.PushClip(clip->min, clip->max);
      if (auto* image = dynamic_cast<Image*>(visit.graphic))
        DrawImage(*image, visit, map, textures_, out);
      else if (auto* view = dynamic_cast<CameraImage*>(visit.graphic))
        DrawCameraView(*view, visit, map, out);
      else if (auto* text = dynamic_cast<Text*>(visit.graphic))
        DrawLabel(*text, visit, map, out);
      if (clipped) out.PopClip();
    });
  }
}

}  // namespace Platform::Sdl
