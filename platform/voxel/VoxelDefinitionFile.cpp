/*
 * Turns JSON text into voxel definitions and optional terrain settings. Load reads the whole file
 * and hands it to Parse, which runs each entry through ReadDefinition and keeps the ones that
 * pass. Trouble inside one entry costs only that entry, while trouble with the document as a whole
 * fails the parse.
 */
#include "platform/voxel/VoxelDefinitionFile.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/engine/Log.h"
#include "platform/engine/LogText.h"

namespace Platform {

namespace {

using nlohmann::json;

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads one byte per pair of digits; alpha stays 255 unless a fourth pair is given. "#55555C"
// yields 85, 85, 92, 255.
std::optional<Color32> ParseColor(const std::string& text) {
  // The length check also ensures that text[i + 1] below is a digit position of the string and
  // that bytes gets at most four values.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  uint8_t bytes[4] = {0, 0, 0, 255};
  for (size_t i = 1, b = 0; i < text.size(); i += 2, ++b) {
    const int hi = HexDigit(text[i]);
    const int lo = HexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    bytes[b] = static_cast<uint8_t>(hi * 16 + lo);
  }
  return Color32{bytes[0], bytes[1], bytes[2], bytes[3]};
}

bool ReadDefinition(const json& entry, const std::string& source, VoxelDefinition& out) {
  if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
      entry["name"].get<std::string>().empty()) {
    Log::Warning(source + ": a voxel entry without a name was skipped");
    return false;
  }
  out.name = entry["name"].get<std::string>();
  // A missing key gives the default, but a key of the wrong type, such as a number for the colour
  // or a string for "solid", throws, and Parse then skips the entry.
  const std::string color = entry.value("color", std::string("#FFFFFF"));
  if (auto c = ParseColor(color))
    out.color = *c;
  else
    Log::Warning(source + ": voxel '" + LogText::Escape(out.name) + "' has a bad colour '" + LogText::Escape(color) +
                 "'; white is used");
  out.solid = entry.value("solid", true);
  out.walkable = entry.value("walkable", true);
  return true;
}

}  // namespace

bool VoxelDefinitionFile::Load(const std::string& path, VoxelWorldData& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Error("Voxel definitions cannot be read from " + path);
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  return Parse(text.str(), path, out);
}

bool VoxelDefinitionFile::Parse(const std::string& text, const std::string& source, VoxelWorldData& out) {
  // Clears results of an earlier call, so every false return from Parse leaves out empty.
  out = VoxelWorldData{};
  try {
    const json doc = json::parse(text);
    if (!doc.is_object() || !doc.contains("voxels") || !doc["voxels"].is_array()) {
      Log::Error(source + ": no \"voxels\" list");
      return false;
    }
    for (const json& entry : doc["voxels"]) {
      VoxelDefinition d;
      // The inner try keeps an exception from one entry from reaching the outer handler, which
      // would discard the whole file.
      try {
        if (!ReadDefinition(entry, source, d)) continue;
      } catch (const std::exception& e) {
        Log::Warning(source + ": a voxel entry was skipped: " + LogText::Escape(e.what()));
        continue;
      }
      bool duplicate = false;
      for (const auto& known : out.definitions) duplicate = duplicate || known.name == d.name;
      if (duplicate) {
        Log::Warning(source + ": voxel '" + LogText::Escape(d.name) + "' is listed twice; the first one is kept");
        continue;
      }
      out.definitions.push_back(d);
    }
    if (doc.contains("terrain") && doc["terrain"].is_object()) {
      const json& t = doc["terrain"];
      // A fractional water level such as 16.5 is ignored without a warning; maxHeight takes whole
      // and fractional numbers.
      if (t.contains("waterLevel") && t["waterLevel"].is_number_integer()) out.waterLevel = t["waterLevel"].get<int>();
      if (t.contains("maxHeight") && t["maxHeight"].is_number()) out.maxHeight = t["maxHeight"].get<float>();
    }
  } catch (const std::exception& e) {
    Log::Error(source + ": " + LogText::Escape(e.what()));
    out = VoxelWorldData{};
    return false;
  }
  return true;
}

}  // namespace Platform
