/*
 * Loads the defence shop's stock once and builds its popup and rows from it. Register reads the
 * file into a static Stock, then registers the row and popup builders; each popup built later
 * takes its values from that store without touching the file again. Clicks go from the buttons
 * through handles to PopupShop or to the row's view. Problems in the data are logged and the game
 * goes on with what could be read.
 */
#include "scenes/ShopPopupTemplate.h"

#include "platform/content/ContentLocation.h"
#include "platform/content/DataDocument.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Template.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/SpriteAtlas.h"
#include "scenes/ScreenParts.h"
#include "state/EnumNames.h"
#include "ui/PopupTemplates.h"
#include "ui/popups/PopupShop.h"

namespace Hoardmania::Scenes {

using namespace Platform;
using Ombrel::Popup::ItemDefensiveData;
using Ombrel::Popup::PopupShop;
using Row = Ombrel::Popup::Item::ItemDefensiveChildView;
using P = ScreenParts;

namespace {

const Color kPanel{0.13f, 0.15f, 0.24f, 1.0f};

ShopPopupTemplate::Stock& StoredStock() {
  // A function-local static is made at first use, so it exists whenever Register or a builder asks
  // for it. Before Register it holds just the defaults.
  static ShopPopupTemplate::Stock stock;
  return stock;
}

GameObject* BuildRow() {
  GameObject* root = GameObject::Create(ShopPopupTemplate::kRow);
  RectTransform* rect = RectTransform::Ensure(root);
  rect->SetSizeDelta({900.0f, 96.0f});
  auto* row = root->AddComponent<Row>();
  row->imgBg = P::Panel(rect, {0.22f, 0.25f, 0.38f, 1.0f});
  // Positions count from the left edge here: the icon takes 12 to 88, the rarity mark 96 to 124,
  // and the texts start at 132.
  row->imgIcon = P::Panel(P::Rect("Icon", rect, {0.0f, 0.5f}, {12.0f, 0.0f}, {76.0f, 76.0f}), Color::white());
  row->imgRarity = P::Panel(P::Rect("Rarity", rect, {0.0f, 0.5f}, {96.0f, 24.0f}, {28.0f, 28.0f}), Color::white());
  row->txtName = P::Label(P::Rect("TxtName", rect, {0.0f, 0.5f}, {132.0f, 18.0f}, {300.0f, 40.0f}), "", 28.0f,
                          Color::white(), TextAlignment::Left);
  row->txtInStock = P::Label(P::Rect("TxtInStock", rect, {0.0f, 0.5f}, {132.0f, -22.0f}, {300.0f, 32.0f}), "", 22.0f,
                             Color::white(), TextAlignment::Left);
  // The two buttons hang from the right edge. In a row 900 wide this one spans 530 to 700 and the
  // next 718 to 888, which leaves a gap of 18; widening either means moving this one.
  RectTransform* buy = P::Rect("BtnBuy", rect, {1.0f, 0.5f}, {-200.0f, 0.0f}, {170.0f, 64.0f});
  // No caption is given because the price label below takes its place, and the row's view needs a
  // pointer to that label to fill it.
  row->btnBuy = P::Button(buy, {0.2f, 0.6f, 0.25f, 1.0f}, "");
  row->txtCost = P::Label(P::Fill("TxtCost", buy), "", 26.0f, {1.0f, 0.9f, 0.3f, 1.0f});
  Button* byAd = P::Button(P::Rect("BtnBuyReward", rect, {1.0f, 0.5f}, {-12.0f, 0.0f}, {170.0f, 64.0f}),
                           {0.85f, 0.5f, 0.1f, 1.0f}, "Free (ad)", 24.0f);
  // The click handlers hold a handle instead of the raw pointer and test it at each click, so a
  // click that arrives after the row is gone does nothing.
  Handle<Row> handle(row);
  row->btnBuy->onClick.Add([handle] { if (handle) handle->OnClickBuy(); });
  byAd->onClick.Add([handle] { if (handle) handle->OnClickBuyReward(); });
  return root;
}

GameObject* BuildPopup() {
  GameObject* root = GameObject::Create(Ombrel::UI::PopupTemplates::kDefensive);
  RectTransform* rect = RectTransform::Ensure(root);
  rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect->SetSizeDelta({0.0f, 0.0f});
  P::Panel(rect, {0.0f, 0.0f, 0.0f, 0.6f});
  auto* shop = root->AddComponent<PopupShop>();
  const ShopPopupTemplate::Stock& stock = StoredStock();
  // Rows are referred to by template name, so kRow has to be registered by the time the shop makes
  // its first row.
  shop->rowTemplate = {ShopPopupTemplate::kRow};
  shop->timeRequireRestock = stock.timeRequireRestock;
  shop->enbleRestockEpic = stock.enbleRestockEpic;
  shop->itemDefensiveData = stock.rows;
  // The sprites are pushed in rarity order, which makes the index equal to the rarity value, 0 to
  // 6. The upper bound must follow the table in ScreenParts::RaritySprite.
  for (int rarity = 0; rarity <= 6; ++rarity) shop->raritySprites.push_back(P::RaritySprite(rarity));

  RectTransform* panel = P::Rect("Panel", rect, {0.5f, 0.5f}, {0.0f, 0.0f}, {960.0f, 640.0f});
  P::KeepClear(panel, P::kPopupPadding);
  P::Panel(panel, kPanel);
  P::Label(P::Rect("Title", panel, {0.5f, 1.0f}, {0.0f, -10.0f}, {500.0f, 50.0f}), "Defence Shop", 34.0f);
  Handle<PopupShop> handle(shop);
  Button* close = P::Button(P::Rect("BtnClose", panel, {1.0f, 1.0f}, {-10.0f, -10.0f}, {56.0f, 56.0f}),
                            {0.8f, 0.25f, 0.25f, 1.0f}, "X", 30.0f);
  close->onClick.Add([handle] { if (handle) handle->Hide(false); });
  RectTransform* timer = P::Rect("Restock", panel, {0.0f, 1.0f}, {30.0f, -70.0f}, {420.0f, 44.0f});
  P::Label(P::Rect("Caption", timer, {0.0f, 0.5f}, {0.0f, 0.0f}, {250.0f, 44.0f}), "Next restock in", 24.0f,
           Color::white(), TextAlignment::Left);
  // The countdown starts at 250, exactly where the caption before it ends, so the two read as one
  // line.
  shop->txtTimeRestock = P::Label(P::Rect("TxtTimeRestock", timer, {0.0f, 0.5f}, {250.0f, 0.0f}, {160.0f, 44.0f}),
                                  "", 28.0f, {1.0f, 0.85f, 0.2f, 1.0f}, TextAlignment::Left);
  Button* restock = P::Button(P::Rect("BtnRestock", panel, {1.0f, 1.0f}, {-80.0f, -66.0f}, {240.0f, 52.0f}),
                              {0.85f, 0.5f, 0.1f, 1.0f}, "Restock (ad)", 24.0f);
  restock->onClick.Add([handle] { if (handle) handle->OnClickReward(); });

  // The list begins 132 below the panel's top, under the timer, which ends at 114, and the restock
  // button, which ends at 118. Its width matches the row's 900. Four rows take 4 * 96 + 3 * 12 =
  // 420 of its 480 units.
  RectTransform* rows = P::Rect("Container", panel, {0.5f, 1.0f}, {0.0f, -132.0f}, {900.0f, 480.0f});
  auto* column = rows->gameObject()->AddComponent<LayoutGroup>();
  column->SetDirection(LayoutGroup::Direction::Vertical);
  column->SetSpacing(12.0f);
  shop->container = rows->transform();
  // The popup is switched off once it is complete, as PopupParts::Root does for its popups.
  root->SetActive(false);
  return root;
}

ItemDefensiveData::Range ReadRange(const DataNode& node) {
  std::vector<DataNode> ends = node.Elements();
  // Exactly two elements are accepted: [2, 5] becomes the range 2 to 5, while [2] or [2, 5, 8] is
  // reported and yields a default range.
  if (ends.size() != 2) {
    node.Report("expected two whole numbers [x, y]");
    return {};
  }
  return {ends[0].Int32(), ends[1].Int32()};
}

}  // namespace

ShopPopupTemplate::Stock ShopPopupTemplate::Read(const std::string& path) {
  Stock stock;
  DataDocument document = DataDocument::LoadFile(path);
  const DataNode root = document.root();
  // If the file did not load, the stock keeps its defaults and has no rows, and the issues are
  // still collected and logged below.
  if (document.loaded()) {
    stock.timeRequireRestock = root["timeRequireRestock"].Float(stock.timeRequireRestock);
    stock.enbleRestockEpic = root["enbleRestockEpic"].Bool(false);
    for (const DataNode& entry : root["rows"].Require().Elements()) {
      ItemDefensiveData row;
      row.idItem = entry["idItem"].Require().String();
      // An entry without a name shows its id instead.
      row.nameItem = entry["nameItem"].String(row.idItem);
      const std::string icon = entry["icon"].String();
      // An empty icon or background name leaves the row's own default in place and skips the atlas
      // lookup.
      if (!icon.empty()) row.icon = SpriteAtlas::Find(icon);
      const std::string bg = entry["bg"].String();
      if (!bg.empty()) row.bg = SpriteAtlas::Find(bg);
      row.priceItem = entry["priceItem"].Require().Int64();
      row.amountRestock = ReadRange(entry["amountRestock"].Require());
      row.rarityType = static_cast<Ombrel::Data::RarityType>(
          entry["rarityType"].Require().Enum(Ombrel::Data::EnumNames::Rarity(), 0));
      row.rateRestock = entry["rateRestock"].Require().Float();
      // The check receives the whole row, so it comes after rarity and rate have been filled in,
      // and its result replaces the range as read.
      row.amountRestock = PopupShop::CheckedRange(row);
      stock.rows.push_back(std::move(row));
    }
  }
  // Reading the fields can itself add issues, as ReadRange does, so they are collected after the
  // last entry.
  stock.issues = document.issues();
  for (const DataIssue& issue : stock.issues) Log::Error("[Shop] " + issue.Describe());
  return stock;
}

void ShopPopupTemplate::Register() {
  // The stock is stored before the builders are registered, so a popup cannot be built from an
  // unread stock.
  StoredStock() = Read(ContentLocation::PathOf(kFile));
  TemplateRegistry::Register(kRow, BuildRow);
  TemplateRegistry::Register(Ombrel::UI::PopupTemplates::kDefensive, BuildPopup);
}

}  // namespace Hoardmania::Scenes
