/*
 * Reads the interface's sounds, colours and bot effect rows from JSON into a Layout. The Layout
 * starts out with its defaults, and the reads pass the current value as fallback, so a missing key
 * changes nothing. Problems gather in the document while it is read and are logged together at the
 * end. Get keeps one result for the whole run, while Read loads the file anew on each call.
 */
#include "scenes/UiContent.h"

#include "platform/content/ContentLocation.h"
#include "platform/content/DataDocument.h"
#include "platform/engine/Log.h"
#include "platform/ui/RichTextParser.h"
#include "state/EnumNames.h"

namespace Hoardmania::Scenes {

using namespace Platform;

namespace {

// An absent colour is normal and gives the fallback silently, while one that is present but
// unreadable is reported as well. Parsing goes into a separate variable, so a failed parse cannot
// leave a half-changed colour behind.
Color ReadColor(const DataNode& node, Color fallback) {
  if (!node.exists()) return fallback;
  Color color;
  if (RichTextParser::ParseHexColor(node.String(), color)) return color;
  node.Report("expected a colour \"#rrggbb\"");
  return fallback;
}

std::vector<UiContent::Effect> ReadEffects(const DataNode& rows, const char* key, std::span<const EnumName> names) {
  std::vector<UiContent::Effect> effects;
  for (const DataNode& row : rows.Elements()) {
    UiContent::Effect effect;
    effect.value = row[key].Require().Enum(names, -1);
    // In colour-grade rows "color" already names the grade, so the particle colour is read from
    // "tint" there; rarity rows use "color" for it. The std::string makes this a comparison of
    // text, as two char pointers would be compared by address.
    effect.color = ReadColor(row[key == std::string("rarity") ? "color" : "tint"], effect.color);
    effect.rate = row["rate"].Float(effect.rate);
    effect.randomColor = row["randomColor"].Bool(false);
    // A missing or unknown name gives -1, and the row is dropped so that no effect carries a value
    // outside the enum.
    if (effect.value >= 0) effects.push_back(effect);
  }
  return effects;
}

}  // namespace

UiContent::Layout UiContent::Read(const std::string& path) {
  Layout layout;
  DataDocument document = DataDocument::LoadFile(path);
  const DataNode root = document.root();
  if (document.loaded()) {
    const DataNode audio = root["audio"];
    layout.audio.clickSound = audio["clickSound"].String(layout.audio.clickSound);
    layout.audio.soundColectCoin = audio["soundColectCoin"].String(layout.audio.soundColectCoin);
    layout.audio.soundAttack = audio["soundAttack"].String(layout.audio.soundAttack);
    layout.audio.soundAttacked = audio["soundAttacked"].String(layout.audio.soundAttacked);
    layout.audio.soundColectBot = audio["soundColectBot"].String(layout.audio.soundColectBot);
    layout.audio.soundColectItem = audio["soundColectItem"].String(layout.audio.soundColectItem);
    // Strings takes no fallback, unlike String, so the key is tested first to keep the default
    // list when it is absent.
    if (audio["musicBG"].exists()) layout.audio.musicBG = audio["musicBG"].Strings();
    const DataNode fly = root["fly"];
    layout.fly.coinColor = ReadColor(fly["coinColor"], layout.fly.coinColor);
    layout.fly.gemColor = ReadColor(fly["gemColor"], layout.fly.gemColor);
    layout.fly.claimCoinSound = fly["claimCoinSound"].String(layout.fly.claimCoinSound);
    layout.fly.claimGemSound = fly["claimGemSound"].String(layout.fly.claimGemSound);
    const DataNode effects = root["effects"];
    layout.rarityBody = ReadEffects(effects["rarityBody"], "rarity", Ombrel::Data::EnumNames::Rarity());
    layout.colorGrade = ReadEffects(effects["colorGrade"], "color", Ombrel::Data::EnumNames::Color());
  }
  // This stays outside the loaded check so that a file that failed to load is reported too.
  for (const DataIssue& issue : document.issues()) Log::Error("[UiContent] " + issue.Describe());
  return layout;
}

const UiContent::Layout& UiContent::Get() {
  // The static is filled on the first call, so later edits to the file are not seen, and a failed
  // read leaves the defaults in place until the program ends.
  static const Layout layout = Read(ContentLocation::PathOf(kFile));
  return layout;
}

}  // namespace Hoardmania::Scenes
