/*
 * Measures and places the children of a layout object. ContentSize and Arrange use the same child
 * list and column count, so the measured block matches the one placed. Setters only store a value
 * and mark the registry; children move when Arrange runs. Arrange works with y growing downwards
 * from the top-left corner and flips the sign when it writes each position.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

namespace {

// Inactive children leave no gap. Only activeSelf is tested, so a group under an inactive parent
// can still be measured.
std::vector<RectTransform*> LaidOutChildren(const GameObject* node) {
  std::vector<RectTransform*> out;
  for (Transform* child : node->transform()->children()) {
    if (!child->gameObject()->activeSelf()) continue;
    if (auto* rt = child->gameObject()->GetComponent<RectTransform>()) out.push_back(rt);
  }
  return out;
}

float AcrossFactor(TextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
float DownFactor(TextAnchor a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

}  // namespace

template <class V>
void LayoutGroup::Store(V& field, const V& value) {
  field = value;
  CanvasRegistry::MarkChanged(this);
}

void LayoutGroup::SetDirection(Direction d) { Store(direction_, d); }
void LayoutGroup::SetPadding(const RectOffset& p) { Store(padding_, p); }
void LayoutGroup::SetSpacing(Vector2 s) { Store(spacing_, s); }
void LayoutGroup::SetChildAlignment(TextAnchor a) { Store(alignment_, a); }
void LayoutGroup::SetCellSize(Vector2 s) { Store(cellSize_, s); }
void LayoutGroup::SetConstraintCount(int n) { Store(constraintCount_, n < 0 ? 0 : n); }

int LayoutGroup::Columns(float innerWidth, int count) const {
  if (constraintCount_ > 0) return constraintCount_;
  // The last column needs no spacing after it, so one spacing is added to the width: 320 wide with
  // cells of 100 and spacing 10 gives 330 / 110 = 3.
  int fit = static_cast<int>(std::floor((innerWidth + spacing_.x) / (cellSize_.x + spacing_.x)));
  // At least one column, even when the width is too small or there are no children, because
  // callers divide by the result.
  return std::max(1, std::min(fit, std::max(count, 1)));
}

Vector2 LayoutGroup::ContentSize() const {
  std::vector<RectTransform*> children = LaidOutChildren(gameObject());
  int n = static_cast<int>(children.size());
  Vector2 block;
  if (direction_ == Direction::Grid) {
    auto* own = GetComponent<RectTransform>();
    float innerWidth = (own != nullptr ? own->size().x : 0.0f) - padding_.left - padding_.right;
    int cols = Columns(innerWidth, n);
    // Rounds up, so a partly filled row counts: 7 children in 3 columns give 9 / 3 = 3 rows.
    int rows = n == 0 ? 0 : (n + cols - 1) / cols;
    // Two children under a constraint of five columns take up two, so alignment works on the width
    // really used.
    int usedCols = std::min(cols, n);
    block = {usedCols * cellSize_.x + std::max(usedCols - 1, 0) * spacing_.x,
             rows * cellSize_.y + std::max(rows - 1, 0) * spacing_.y};
  } else {
    bool row = direction_ == Direction::Horizontal;
    for (RectTransform* c : children) {
      Vector2 s = c->size();
      if (row) {
        block.x += s.x;
        block.y = std::max(block.y, s.y);
      } else {
        block.y += s.y;
        block.x = std::max(block.x, s.x);
      }
    }
    if (n > 1) (row ? block.x : block.y) += (row ? spacing_.x : spacing_.y) * static_cast<float>(n - 1);
  }
  return {block.x + padding_.left + padding_.right, block.y + padding_.top + padding_.bottom};
}

void LayoutGroup::Arrange() {
  auto* own = GetComponent<RectTransform>();
  if (own == nullptr) return;
  std::vector<RectTransform*> children = LaidOutChildren(gameObject());
  Vector2 size = own->size();
  Vector2 inner{size.x - padding_.left - padding_.right, size.y - padding_.top - padding_.bottom};
  Vector2 content = ContentSize();
  Vector2 block{content.x - padding_.left - padding_.right, content.y - padding_.top - padding_.bottom};
  float ax = AcrossFactor(alignment_);
  float ay = DownFactor(alignment_);
  // The spare space is shared out by alignment: inner width 300, block 200 and a factor of 0.5
  // shift it by 50. If the block is larger than the space, the shift is negative and the block
  // overflows.
  float left = padding_.left + (inner.x - block.x) * ax;
  float top = padding_.top + (inner.y - block.y) * ay;
  int cols = Columns(inner.x, static_cast<int>(children.size()));
  float along = 0.0f;
  for (size_t i = 0; i < children.size(); ++i) {
    RectTransform* c = children[i];
    // Read before the anchors change below, because a stretched child's size depends on them.
    Vector2 s = direction_ == Direction::Grid ? cellSize_ : c->size();
    float x = left;
    float y = top;
    switch (direction_) {
      case Direction::Horizontal:
        x += along;
        y += (block.y - s.y) * ay;
        along += s.x + spacing_.x;
        break;
      case Direction::Vertical:
        y += along;
        x += (block.x - s.x) * ax;
        along += s.y + spacing_.y;
        break;
      case Direction::Grid:
        // With 3 columns, child 4 lands in column 1 of row 1, both counted from 0.
        x += static_cast<float>(static_cast<int>(i) % cols) * (cellSize_.x + spacing_.x);
        y += static_cast<float>(static_cast<int>(i) / cols) * (cellSize_.y + spacing_.y);
        break;
    }
    // With both anchors on one point the parent adds nothing to the size, so the size delta is the
    // size itself.
    c->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    c->SetSizeDelta(s);
    Vector2 pivot = c->pivot();
    // The anchored position places the pivot, which is measured from the bottom. A 100 by 40 child
    // at x 10, y 20 with a centred pivot gets (60, -40).
    c->SetAnchoredPosition({x + pivot.x * s.x, -(y + (1.0f - pivot.y) * s.y)});
  }
}

}  // namespace Platform
