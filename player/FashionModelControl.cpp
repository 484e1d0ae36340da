/*
 * Makes each listed piece from its template and hands it to its attach point, skipping an entry
 * that lacks the point or whose template makes nothing.
 */
#include "player/FashionModelControl.h"

namespace Ombrel::Fashion {

void FashionModelControl::InitFashion() {
  for (const FashionInfo& info : lstAttachFashion) EquipFashion(&info);
}

void FashionModelControl::EquipFashion(const FashionInfo* info) {
  // Tested before the piece is made, so none is left without an attach point.
  if (info == nullptr || !info->fashionSlot) return;
  Platform::Transform* parent = model ? model->transform() : transform();
  Platform::GameObject* piece = Platform::Instantiate(info->fashion, parent);
  if (piece == nullptr) return;
  info->fashionSlot->SetAttachRenderer(piece);
}

}  // namespace Ombrel::Fashion
