/*
 * Builds the on-screen movement stick, attack pad and jump button, and one controller on the
 * container that is given their rectangles. The stick's graphics ignore raycasts and leave the
 * touch area to that controller, whereas the attack pad has an EventTrigger and an input channel
 * of its own. The settings and home rectangles come from the caller and must already exist. The
 * attack pad and jump button are returned so that the caller can store them in its view.
 */
#include "scenes/HudTouchControls.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteAtlas.h"
#include "player/DualTouchController.h"
#include "player/InputChannelSO.h"
#include "player/JoystickMobile.h"
#include "scenes/HudParts.h"

namespace Hoardmania::Scenes {

using namespace Platform;

namespace {

const Vector2 kBottomLeft{0.0f, 0.0f};
const Vector2 kBottomRight{1.0f, 0.0f};
const Vector2 kCentre{0.5f, 0.5f};

// An empty glyph gives a ring and any other a filled circle, so the joystick pin passes a single
// space to get a disc with no visible sign. Sprites are shared by name: if the name is already in
// the atlas, the colour and glyph arguments are ignored.
SpriteRef Round(const std::string& name, Color colour, const std::string& glyph = "") {
  if (SpriteAtlas::Has(name)) return SpriteAtlas::Find(name);
  Sprite sprite;
  sprite.name = name;
  sprite.size = {128.0f, 128.0f};
  sprite.colour = colour;
  sprite.shape = glyph.empty() ? SpriteShape::Ring : SpriteShape::Circle;
  sprite.glyph = glyph;
  sprite.glyphColour = Color::white();
  return SpriteAtlas::Add(sprite);
}

}  // namespace

HudTouchControls::Built HudTouchControls::Build(RectTransform* root, RectTransform* container,
                                                RectTransform* settingArea, RectTransform* homeArea) {
  Built built;
  RectTransform* joystickArea = BuildJoystick(root, container);
  built.attackPad = BuildAttackPad(container);
  built.jump = HudParts::LabelledButton("BtnJump", container, kBottomRight, {-40.0f, 250.0f}, {130.0f, 130.0f},
                                        "JUMP", {0.25f, 0.55f, 0.9f, 0.8f});

  container->gameObject()->AddComponent<CanvasGroup>();
  // HudCanvas::Build searches the HUD's children for this component to fill the environment's
  // input slot.
  auto* touch = container->gameObject()->AddComponent<Ombrel::Controller::InputHandle::DualTouchController>();
  touch->btnJoysick = joystickArea;
  touch->btnAttack = built.attackPad->gameObject()->GetComponent<RectTransform>();
  touch->btnJump = built.jump->gameObject()->GetComponent<RectTransform>();
  touch->btnSetting = settingArea;
  touch->btnHome = homeArea;
  return built;
}

// The area the walking thumb goes down in, with the base and knob that follow it.
RectTransform* HudTouchControls::BuildJoystick(RectTransform* root, RectTransform* container) {
  // Alpha 0 makes the area invisible; it serves as the rectangle handed to the controller as
  // btnJoysick. The 300-unit base sits centred in its 340 units, leaving a margin of 20 all round.
  Image* area = HudParts::Panel("BtnJoystick", container, kBottomLeft, {30.0f, 30.0f}, {340.0f, 340.0f},
                                {1.0f, 1.0f, 1.0f, 0.0f});
  area->SetRaycastTarget(false);
  Image* base = HudParts::Panel("JoystickBase", area->rectTransform(), kCentre, {0.0f, 0.0f}, {300.0f, 300.0f},
                                {1.0f, 1.0f, 1.0f, 0.35f});
  base->SetSprite(Round("hud_joystick_base", Color::white()));
  base->SetRaycastTarget(false);
  Image* pin = HudParts::Panel("JoystickPin", base->rectTransform(), kCentre, {0.0f, 0.0f}, {110.0f, 110.0f},
                               {1.0f, 1.0f, 1.0f, 0.7f});
  pin->SetSprite(Round("hud_joystick_pin", Color::white(), " "));
  pin->SetRaycastTarget(false);
  auto* picture = base->gameObject()->AddComponent<Pellor::Joystick::JoystickMobile>();
  picture->pin = pin->rectTransform();
  picture->rect = base->rectTransform();
  // This is the canvas root, not the local `container` that holds the buttons.
  picture->container = root;
  return area->rectTransform();
}

// The pad takes its own pointer events; its background dims while pressed and the icon swaps.
Ombrel::Joystick::UIJoystick* HudTouchControls::BuildAttackPad(RectTransform* container) {
  // The pad is transparent too, but its raycasts are not switched off as the joystick area's are,
  // because the EventTrigger on it needs the pointer hits.
  Image* pad = HudParts::Panel("JoystickAttack", container, kBottomRight, {-200.0f, 40.0f}, {200.0f, 200.0f},
                               {1.0f, 1.0f, 1.0f, 0.0f});
  RectTransform* background = HudParts::Rect("Background", pad->rectTransform(), kCentre, {0, 0}, {180, 180});
  auto* group = background->gameObject()->AddComponent<CanvasGroup>();
  Image* knob = HudParts::Panel("Knob", background, kCentre, {0.0f, 0.0f}, {180.0f, 180.0f},
                                {0.85f, 0.25f, 0.2f, 0.85f});
  knob->SetSprite(Round("hud_attack_idle", {0.85f, 0.25f, 0.2f, 1.0f}, "ATK"));
  // The knob covers most of the pad, so it lets hits through to the pad beneath.
  knob->SetRaycastTarget(false);

  auto* joystick = pad->gameObject()->AddComponent<Ombrel::Joystick::UIJoystick>();
  joystick->_background = group;
  joystick->_inputChannelSO =
      Ombrel::ScriptableObjects::InputChannelSO::Asset(Ombrel::ScriptableObjects::InputChannelSO::kAttackChannel);
  joystick->eventTrigger = pad->gameObject()->AddComponent<EventTrigger>();
  joystick->iconJoystick = knob;
  // Index 0 is the idle icon and index 1 the pressed one. The idle call returns the atlas entry
  // that the knob already shows, so its colour has to be changed in the earlier call, which
  // creates it.
  joystick->lstSpriteIcon = {Round("hud_attack_idle", {0.85f, 0.25f, 0.2f, 1.0f}, "ATK"),
                             Round("hud_attack_pressed", {1.0f, 0.45f, 0.3f, 1.0f}, "ATK")};
  return joystick;
}

}  // namespace Hoardmania::Scenes
