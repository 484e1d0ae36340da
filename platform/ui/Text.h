#pragma once
// A rich-text label (see RichTextParser for the tags). Characters take the label's colour, or a tag's colour whose
// alpha is multiplied by the label's alpha; with enableVertexGradient the four gradient colours further multiply
// each character's corners. The label is laid out in its rectangle by its alignment: lines break at '\n' and, with
// word wrapping and a rectangle width above 0, at spaces (a word longer than the line breaks between characters);
// widths and line heights come from TextMetrics.
// Layout is kept until the text, a setting, the rectangle or the metrics change; textInfo() lays out when needed and
// ForceMeshUpdate always does (discarding edited mesh colours). UpdateVertexData marks edited mesh colours for the
// drawer. FindIntersectingLink returns the index of the link whose characters (spaces included) contain the
// screen point, or -1; pass the canvas camera (nullptr for an overlay canvas).
#include <cstdint>
#include <string>

#include "platform/engine/Rect.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextInfo.h"

namespace Platform {

class Camera;

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

struct VertexGradient {
  Color topLeft = Color::white();
  Color topRight = Color::white();
  Color bottomLeft = Color::white();
  Color bottomRight = Color::white();
};

class Text : public Graphic {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text);
  void SetColor(Color c) override;
  float fontSize() const { return fontSize_; }
  void SetFontSize(float size);  // at least 1
  TextAlignment alignment() const { return alignment_; }
  void SetAlignment(TextAlignment a);
  bool richText() const { return richText_; }
  bool enableWordWrapping() const { return wrap_; }
  void SetEnableWordWrapping(bool on);
  bool enableVertexGradient() const { return gradientOn_; }
  void SetEnableVertexGradient(bool on);
  const VertexGradient& colorGradient() const { return gradient_; }
  void SetColorGradient(const VertexGradient& g);

  TextInfo& textInfo();
  void ForceMeshUpdate();
  void UpdateVertexData() { ++meshVersion_; }
  int meshVersion() const { return meshVersion_; }  // grows with every layout and colour edit

  // The text without its tags.
  std::string GetParsedText();
  // Width of the longest line and height of all lines, breaking only at '\n'.
  Vector2 preferredSize();
  int FindIntersectingLink(Vector2 screenPoint, const Camera* camera);

 private:
  void MarkDirty() { dirty_ = true; }
  void Layout();

  std::string text_;
  float fontSize_ = 36.0f;
  TextAlignment alignment_ = TextAlignment::TopLeft;
  bool richText_ = true;
  bool wrap_ = true;
  bool gradientOn_ = false;
  VertexGradient gradient_;
  TextInfo info_;
  bool dirty_ = true;
  Rect laidOutRect_;
  uint64_t laidOutMetrics_ = 0;  // TextMetrics::version() of the layout
  int meshVersion_ = 0;
};

}  // namespace Platform
