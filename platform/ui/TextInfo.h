#pragma once
// A label's laid-out characters, as Text builds them. Coordinates are in the label's own local space (origin at its
// pivot, y up). Every character keeps its place in `characters` (spaces and line breaks too); the visible ones
// (everything but white space) own four vertices in `mesh`, from vertexIndex: bottom-left, top-left, top-right,
// bottom-right. Editing mesh colours recolours the characters until the label is laid out again.
#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace Platform {

struct TextCharacterInfo {
  char32_t character = 0;
  bool isVisible = false;
  int vertexIndex = -1;  // -1 for characters without vertices
  Vector2 bottomLeft;
  Vector2 topRight;
  Color color = Color::white();
  int linkIndex = -1;
  int lineNumber = 0;
};

struct TextLinkInfo {
  std::string linkId;
  std::string linkText;
  int firstCharacterIndex = 0;
  int characterCount = 0;
  const std::string& GetLinkID() const { return linkId; }
  const std::string& GetLinkText() const { return linkText; }
};

struct TextMeshInfo {
  std::vector<Vector3> vertices;
  std::vector<Color> colors;
};

struct TextInfo {
  std::vector<TextCharacterInfo> characterInfo;
  std::vector<TextLinkInfo> linkInfo;
  TextMeshInfo mesh;
  int lineCount = 0;
  int characterCount() const { return static_cast<int>(characterInfo.size()); }
  int linkCount() const { return static_cast<int>(linkInfo.size()); }
};

}  // namespace Platform
