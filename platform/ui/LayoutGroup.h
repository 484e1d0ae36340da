#pragma once
// Arranges the active children (with RectTransforms) of its object, in sibling order, inside its rectangle less the
// padding: in a row (Horizontal), a column (Vertical) or a grid of cellSize cells filled row by row (Grid, with
// constraintCount columns, or as many as fit when 0). Children keep their own sizes (grid cells set theirs to
// cellSize); each child's anchors go to the top-left corner and its anchored position is set, its pivot kept. The
// block of children sits in the rectangle by childAlignment; in a row or column each child is also aligned across.
// It acts when layouts are rebuilt: by the canvas registry when its tree changed (setters here mark it), or at once
// by LayoutRebuilder.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector2.h"

namespace Platform {

class RectTransform;

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                        LowerCenter, LowerRight };

struct RectOffset {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;
};

class LayoutGroup : public Behaviour {
 public:
  enum class Direction { Horizontal, Vertical, Grid };

  Direction direction() const { return direction_; }
  void SetDirection(Direction d);
  const RectOffset& padding() const { return padding_; }
  void SetPadding(const RectOffset& p);
  Vector2 spacing() const { return spacing_; }  // x between columns, y between rows; rows and columns use their axis
  void SetSpacing(Vector2 s);
  void SetSpacing(float s) { SetSpacing(Vector2{s, s}); }
  TextAnchor childAlignment() const { return alignment_; }
  void SetChildAlignment(TextAnchor a);
  Vector2 cellSize() const { return cellSize_; }
  void SetCellSize(Vector2 s);
  int constraintCount() const { return constraintCount_; }
  void SetConstraintCount(int n);

  void Arrange();
  // The size the children need, padding included (what a ContentSizeFitter on this object fits to).
  Vector2 ContentSize() const;

 private:
  int Columns(float innerWidth, int count) const;
  template <class V>
  void Store(V& field, const V& value);

  Direction direction_ = Direction::Vertical;
  RectOffset padding_;
  Vector2 spacing_;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  Vector2 cellSize_{100.0f, 100.0f};
  int constraintCount_ = 0;
};

}  // namespace Platform
