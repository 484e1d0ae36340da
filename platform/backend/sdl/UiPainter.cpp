/*
 * Replays a draw list into ImGui's background draw list and renders it with OpenGL, all within one
 * Draw call. Shapes and text become ImGui vertices at once, while camera views are queued in
 * views_ and drawn later by a callback, when the renderer reaches their place among the recorded
 * commands. The constructor builds the font atlas and starts the backends. Text drawing and
 * Advance measure with that same font, so layout done elsewhere with Advance agrees with what
 * appears on screen.
 */
#include "platform/backend/sdl/UiPainter.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>
#include <imgui_internal.h>

#include <cmath>
#include <fstream>
#include <type_traits>

#include "platform/backend/sdl/Gl.h"
#include "platform/backend/sdl/TextLayout.h"
#include "platform/engine/Log.h"

namespace Platform::Sdl {

namespace {

// The atlas is baked at this size; smaller and larger text scales from it.
constexpr float kAtlasFontSize = 32.0f;

ImU32 ToImColour(Color c) {
  return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
}

ImVec2 ToIm(Vector2 v) { return {v.x, v.y}; }

// Widened to pointer size first, because ImTextureID may be a pointer; the OpenGL backend turns it
// back into the GL texture name.
ImTextureID ToTextureId(uint32_t texture) { return reinterpret_cast<ImTextureID>(static_cast<intptr_t>(texture)); }

bool FileExists(const std::string& path) { return std::ifstream(path).good(); }

}  // namespace

UiPainter::UiPainter(SDL_Window* window, void* glContext, const std::string& fontPath) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
  // Inclusive first/last pairs ended by 0. The array is static because ImGui keeps only the
  // pointer and reads it when the atlas is built.
  static const ImWchar kRanges[] = {0x0020, 0x024F, 0x2000, 0x206F, 0x20A0, 0x20CF, 0x2190, 0x21FF, 0x25A0, 0x25FF,
                                    0x2600, 0x26FF, 0};
  // The file is tested first because ImGui asserts on a font file it cannot open, which would keep
  // the fallback below from being reached.
  if (FileExists(fontPath)) font_ = io.Fonts->AddFontFromFileTTF(fontPath.c_str(), kAtlasFontSize, nullptr, kRanges);
  usingFontFile_ = font_ != nullptr;
  if (!font_) {
    Log::Warning("UI font not found at " + fontPath + "; using the built-in font");
    ImFontConfig config;
    config.SizePixels = kAtlasFontSize;
    font_ = io.Fonts->AddFontDefault(&config);
  }
  // Built now, not at the first frame: labels are laid out with the font's advances before anything is drawn.
  io.Fonts->Build();
  ImGui_ImplSDL2_InitForOpenGL(window, glContext);
  ImGui_ImplOpenGL3_Init("#version 330 core");
}

UiPainter::~UiPainter() {
  // Both backends keep their state in the ImGui context, so they must shut down before it is
  // destroyed.
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

// ImGui calls back here while it renders, between the commands drawn before and after the view; the callback after
// it lets ImGui set its own GL state again.
void UiPainter::DrawViewCallback(const ImDrawList*, const ImDrawCmd* command) {
  auto* painter = static_cast<UiPainter*>(command->UserCallbackData);
  if (painter == nullptr || painter->views_.empty() || !painter->drawView_) return;
  // Callbacks run in the order they were recorded and views_ was filled in that same order, so the
  // front entry belongs to this callback. Erasing it afterwards leaves the next callback's view in
  // front.
  const UiCameraView& view = painter->views_.front();
  painter->drawView_(view.view, view.min, view.max);
  painter->views_.erase(painter->views_.begin());
}

void UiPainter::Draw(const UiDrawList& list, const ViewDrawer& drawView) {
  // Held in members because the callback receives only a pointer to this painter. It runs inside
  // RenderDrawData below, before both are cleared.
  drawView_ = drawView;
  views_.clear();
  // The backends go before ImGui::NewFrame: the SDL one supplies the display size and time, and
  // the OpenGL one uploads the font atlas on its first frame, giving it the texture id that
  // DrawGlyphs reads.
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  ImDrawList* dl = ImGui::GetBackgroundDrawList();
  for (const UiCommand& command : list.commands()) {
    std::visit(
        [&](const auto& c) {
          using T = std::decay_t<decltype(c)>;
          if constexpr (std::is_same_v<T, UiQuad>) {
            if (c.texture == 0) {
              dl->AddQuadFilled(ToIm(c.corners[0]), ToIm(c.corners[1]), ToIm(c.corners[2]), ToIm(c.corners[3]),
                                ToImColour(c.colour));
            } else {
              dl->AddImageQuad(ToTextureId(c.texture), ToIm(c.corners[0]), ToIm(c.corners[1]), ToIm(c.corners[2]),
                               ToIm(c.corners[3]), ToIm(c.uvs[0]), ToIm(c.uvs[1]), ToIm(c.uvs[2]), ToIm(c.uvs[3]),
                               ToImColour(c.colour));
            }
          } else if constexpr (std::is_same_v<T, UiPolygon>) {
            DrawPolygon(c);
          } else if constexpr (std::is_same_v<T, UiText>) {
            DrawText(c);
          } else if constexpr (std::is_same_v<T, UiGlyphs>) {
            DrawGlyphs(c);
          } else if constexpr (std::is_same_v<T, UiClipPush>) {
            dl->PushClipRect(ToIm(c.min), ToIm(c.max), true);
          } else if constexpr (std::is_same_v<T, UiClipPop>) {
            // The first entry is ImGui's own full-screen clip, so a pop without a matching push is
            // ignored rather than removing it.
            if (dl->_ClipRectStack.Size > 1) dl->PopClipRect();
          } else if constexpr (std::is_same_v<T, UiCameraView>) {
            // Without a drawer neither a queue entry nor a callback is added, so the two stay one
            // to one.
            if (!drawView) return;
            views_.push_back(c);
            dl->AddCallback(&UiPainter::DrawViewCallback, this);
            dl->AddCallback(ImDrawCallback_ResetRenderState, nullptr);
          }
        },
        command);
  }
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  views_.clear();
  drawView_ = nullptr;
}

void UiPainter::DrawPolygon(const UiPolygon& c) {
  if (c.points.size() < 3) return;
  ImDrawList* dl = ImGui::GetBackgroundDrawList();
  // A texture whose uvs do not match the points one to one is ignored, and the polygon is filled
  // with its plain colour.
  bool textured = c.texture != 0 && c.uvs.size() == c.points.size();
  if (!textured) {
    ImVector<ImVec2> points;
    for (Vector2 p : c.points) points.push_back(ToIm(p));
    // ImGui fills anti-aliased polygons correctly only when they run clockwise on screen.
    float area = 0.0f;
    // Sums twice the signed area. With y down a positive sum means clockwise: (0,0), (10,0),
    // (10,10) gives 100. A negative sum reverses the points below.
    for (int i = 0; i < points.Size; ++i) {
      const ImVec2& a = points[i];
      const ImVec2& b = points[(i + 1) % points.Size];
      area += a.x * b.y - b.x * a.y;
    }
    if (area < 0.0f)
      for (int i = 0, j = points.Size - 1; i < j; ++i, --j) std::swap(points[i], points[j]);
    dl->AddConvexPolyFilled(points.Data, points.Size, ToImColour(c.colour));
    return;
  }
  // A textured fan: ImGui has no textured polygon call, so the vertices are written directly.
  auto n = static_cast<int>(c.points.size());
  ImU32 colour = ToImColour(c.colour);
  dl->PushTextureID(ToTextureId(c.texture));
  // Reserves exactly what is written below: 5 points take 5 vertices and 9 indices.
  dl->PrimReserve((n - 2) * 3, n);
  // Read after PrimReserve, which may start a new vertex offset and reset this index, and before
  // PrimWriteVtx, which advances it.
  ImDrawIdx base = static_cast<ImDrawIdx>(dl->_VtxCurrentIdx);
  for (int i = 0; i < n; ++i) dl->PrimWriteVtx(ToIm(c.points[i]), ToIm(c.uvs[i]), colour);
  // Every triangle shares point 0, which covers the shape only because it is convex. Five points
  // give 0-1-2, 0-2-3 and 0-3-4.
  for (int i = 1; i + 1 < n; ++i) {
    dl->PrimWriteIdx(base);
    dl->PrimWriteIdx(static_cast<ImDrawIdx>(base + i));
    dl->PrimWriteIdx(static_cast<ImDrawIdx>(base + i + 1));
  }
  dl->PopTextureID();
}

// Each glyph is a textured quad placed inside its em square by the font's own offsets, so it takes the square's
// slant and perspective; ImGui's text calls could only draw it upright.
void UiPainter::DrawGlyphs(const UiGlyphs& glyphs) {
  ImDrawList* dl = ImGui::GetBackgroundDrawList();
  dl->PushTextureID(font_->ContainerAtlas->TexID);
  // Turns the font's own pixel offsets into fractions of the em square: at font size 32, an X0 of
  // 4 becomes 0.125.
  const float unit = 1.0f / font_->FontSize;
  for (const UiGlyph& g : glyphs.glyphs) {
    if (g.colour.a <= 0.0f) continue;
    // Larger codes must not reach the cast, since a 16-bit ImWchar would turn 0x1F600 into 0xF600,
    // a different character.
    const ImFontGlyph* glyph = g.character > 0xFFFF ? font_->FallbackGlyph
                                                    : font_->FindGlyph(static_cast<ImWchar>(g.character));
    if (glyph == nullptr || !glyph->Visible) continue;
    const Vector2* c = g.corners;
    // Interpolates along the top and bottom edges by u, then between those two points by v, so
    // (0,0) is the top-left corner and (1,1) the bottom-right.
    auto at = [c](float u, float v) {
      Vector2 top = c[0] + (c[1] - c[0]) * u;
      Vector2 bottom = c[3] + (c[2] - c[3]) * u;
      return ToIm(top + (bottom - top) * v);
    };
    const float u0 = glyph->X0 * unit, u1 = glyph->X1 * unit, v0 = glyph->Y0 * unit, v1 = glyph->Y1 * unit;
    dl->PrimReserve(6, 4);
    dl->PrimQuadUV(at(u0, v0), at(u1, v0), at(u1, v1), at(u0, v1), ImVec2(glyph->U0, glyph->V0),
                   ImVec2(glyph->U1, glyph->V0), ImVec2(glyph->U1, glyph->V1), ImVec2(glyph->U0, glyph->V1),
                   ToImColour(g.colour));
  }
  dl->PopTextureID();
}

void UiPainter::DrawText(const UiText& text) {
  if (text.fontSize <= 0.0f) return;
  std::string joined;
  std::vector<TextGlyph> glyphs = TextLayout::Decode(text.runs, joined);
  if (glyphs.empty()) return;
  float scale = text.fontSize / font_->FontSize;
  // Used both to lay out the lines and to move the pen below, so colour stretches start where the
  // layout counted them.
  auto advance = [&](char32_t c) {
    return c > 0xFFFF ? font_->FallbackAdvanceX * scale : font_->GetCharAdvance(static_cast<ImWchar>(c)) * scale;
  };
  std::vector<TextLine> lines = TextLayout::Lay(glyphs, advance, text, text.fontSize);
  ImDrawList* dl = ImGui::GetBackgroundDrawList();
  for (const TextLine& line : lines) {
    // Lines start on whole pixels, which keeps small text sharp; the pen may become fractional
    // after the first stretch.
    float x = std::round(line.origin.x);
    float y = std::round(line.origin.y);
    // One AddText per stretch of equal colour.
    for (size_t i = line.first; i < line.last;) {
      size_t j = i + 1;
      while (j < line.last && glyphs[j].colour == glyphs[i].colour) ++j;
      // Glyphs follow one another without gaps in the joined string, so the first glyph's begin
      // and the last one's end bound the whole stretch.
      const char* begin = joined.data() + glyphs[i].byteBegin;
      const char* end = joined.data() + glyphs[j - 1].byteEnd;
      dl->AddText(font_, text.fontSize, ImVec2(x, y), ToImColour(glyphs[i].colour), begin, end);
      for (size_t k = i; k < j; ++k) x += advance(glyphs[k].code);
      i = j;
    }
  }
}

// The caller owns the returned id and must pass it to DestroyTexture; the destructor does not
// delete textures made here.
uint32_t UiPainter::CreateTexture(const RgbaImage& image) {
  if (image.empty()) return 0;
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // Only level 0 is uploaded, and GL's default minifying filter expects mipmaps, without which the
  // texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Pixel rows are read as tightly packed. Unpack settings are context-wide state, so they are set
  // here rather than assumed.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image.pixels.data());
  glBindTexture(GL_TEXTURE_2D, 0);
  return texture;
}

void UiPainter::DestroyTexture(uint32_t texture) {
  if (texture == 0) return;
  GLuint t = texture;
  glDeleteTextures(1, &t);
}

// Applies the same scale and the same fallback above 0xFFFF as DrawText, and gives a line break no
// width.
float UiPainter::Advance(char32_t character, float fontSize) const {
  if (character == U'\n') return 0.0f;
  float scale = fontSize / font_->FontSize;
  if (character > 0xFFFF) return font_->FallbackAdvanceX * scale;
  return font_->GetCharAdvance(static_cast<ImWchar>(character)) * scale;
}

}  // namespace Platform::Sdl
