#pragma once
// Rebuilds the layout under a rectangle at once: children before parents, each object first fitted to its content
// (ContentSizeFitter) and then arranging its children (LayoutGroup); finally every rectangle below is synced, so
// positions read right after are final. Inactive objects and disabled components are passed over.
namespace Platform {

class RectTransform;

class LayoutRebuilder {
 public:
  static void ForceRebuildLayoutImmediate(RectTransform* root);
};

}  // namespace Platform
