#pragma once
// Keeps a rectangle of the HUD or of a popup out from under what covers the screen (IScreenCover) and inside its
// parent, at every screen size. The free part of the parent is the largest of the four strips of it beside the cover
// (below, above, left or right of it, each across the whole parent, kept kCoverGapPixels away from the cover); with
// nothing covering the parent, the whole parent.
//
//   Place   (a popup's window, a single control) The rectangle keeps the place its anchors, pivot, position and size
//           give it while that place lies inside the parent less `padding` and clear of the cover. Otherwise it is
//           laid out the same way in the free part less `padding` (its anchors taken as fractions of the free part),
//           and scaled down about its pivot, never up and never below kCoverMinScale, until it fits there.
//   Screen  (the area that holds a whole HUD, stretched over its parent) The rectangle becomes the free part, and its
//           content is scaled so that the free part holds at least as many canvas units each way as the parent does:
//           what is laid out inside sees a screen of the free part's shape, at least the parent's size, and keeps its
//           own spacing.
//
// Place takes the anchors the rectangle has when the fitter first lays it out as its design and from then on owns
// the anchors and the scale; Screen owns the anchors, pivot, position, size and scale. The fitter lays out when it is
// enabled and in every Update in which the cover, the screen or the parent's size changed. Only overlay canvases are
// kept clear of the cover. Main thread only.
#include <optional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Vector2.h"

namespace Platform {
class RectTransform;
}

namespace Ombrel::UI {

class CoverFitter : public Platform::Behaviour {
 public:
  enum class Mode { Place, Screen };

  Mode mode = Mode::Place;
  float padding = 0.0f;

  void OnEnable() override { Fit(); }
  void Update() override { Fit(); }

  // The part of `parent` that a cover leaves free (same space for both): the largest strip of the parent beside it.
  static Platform::Rect FreeArea(const Platform::Rect& parent, const Platform::Rect& cover);
  // The largest scale up to 1 at which a rectangle of `size` with `pivot` at `at` stays inside `area`.
  static float ScaleToFit(Platform::Vector2 at, Platform::Vector2 size, Platform::Vector2 pivot,
                          const Platform::Rect& area);

 private:
  struct Inputs {
    Platform::Rect parent;
    std::optional<Platform::Rect> cover;
    int screenWidth = 0;
    int screenHeight = 0;
    bool operator==(const Inputs&) const = default;
  };

  void Fit();
  void Place(Platform::RectTransform& rect, const Inputs& now);
  void FillFreeArea(Platform::RectTransform& rect, const Inputs& now);
  void SetScale(float scale);
  std::optional<Platform::Rect> CoverInParent() const;

  bool designed_ = false;
  Platform::Vector2 designMin_, designMax_;
  std::optional<Inputs> laidOutFor_;
};

}  // namespace Ombrel::UI
