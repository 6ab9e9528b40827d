// What a script can do with the objects that adaptors hand it: find the parts that a template's reference boxes name,
// change a text, show or hide an object, close a form or adopt one whose class was left empty; open forms and show
// entities whose class is its own; and show the game's own characters.
#include "engine/ui/text/text.h"
#include "framework/ui/ui_component.h"
#include "game/characters/character_kinds.h"
#include "game/services/entities/entity_extension.h"
#include "game/services/utilities/asset_utility.h"
#include "game/shell/hot_fix/hot_fix_logic.h"
#include "game/shell/hot_fix/script_api.h"
#include "game/shell/my_game_entry.h"
#include "game/world/game_scene_setting_component.h"

namespace qv {
namespace {

// The boxes of a script's form, or of a tool box on the object or its component's object.
const HotFixUITools& ToolsOf(const ScriptValue& self) {
  if (const auto* form = self.FindObject<HotFixFramixForm>()) return form->m_hotFixUITools;
  SceneObject* object = self.FindObject<SceneObject>();
  if (const auto* component = self.FindObject<Component>()) object = &component->Object();
  if (const HotFixUIToolBox* box = object ? object->Find<HotFixUIToolBox>() : nullptr) return box->MyHotFixUITools;
  throw ScriptError("the object has no reference boxes");
}

SceneObject& ObjectOf(const ScriptValue& self) {
  if (auto* object = self.FindObject<SceneObject>()) return *object;
  return self.AsObject<Component>().Object();
}

template <class T>
ScriptValue Handle(T* target) {
  return target ? ScriptValue(target) : ScriptValue();
}

}  // namespace

void OfferObjectsToScript(ScriptDomain& domain) {
  domain.OfferMethod("GetGameObject",
                     [](ScriptArguments a) { return Handle(ToolsOf(a[0]).GetGameObject(a[1].AsString())); });
  domain.OfferMethod("GetButton", [](ScriptArguments a) { return Handle(ToolsOf(a[0]).GetButton(a[1].AsString())); });
  domain.OfferMethod("GetText", [](ScriptArguments a) { return Handle(ToolsOf(a[0]).GetText(a[1].AsString())); });
  domain.OfferMethod("GetImage", [](ScriptArguments a) { return Handle(ToolsOf(a[0]).GetImage(a[1].AsString())); });
  domain.OfferMethod("SetText", [](ScriptArguments a) { a[0].AsObject<Text>().Value = a[1].AsString(); });
  domain.OfferMethod("SetActive", [](ScriptArguments a) { ObjectOf(a[0]).SetActive(a[1].IsTrue()); });
  domain.OfferMethod("GetName", [](ScriptArguments a) { return ScriptValue(ObjectOf(a[0]).Name); });
  domain.OfferMethod("Close", [](ScriptArguments a) { a[0].AsObject<FramixForm>().Close(true); });
  domain.OfferMethod("OnHotfixInit", [](ScriptArguments a) {
    a[0].AsObject<HotFixFramixForm>().OnHotfixInit(a[1].AsString(), HotFixUIFormData{.UserData = a[2]});
  });

  domain.Offer("MyGameEntry.UI.OpenUIForm", [](ScriptArguments a) -> ScriptValue {
    return MyGameEntry::UI->OpenUIForm(AssetUtility::GetUIFormAsset(a[0].AsString()), a[1].AsString(),
                                       {.Data = HotFixUIFormData{.UserData = a[2]}});
  });
  // Shows the template of that Entity row with the script class of that name behind it, beside the given point.
  domain.Offer("MyGameEntry.Entity.ShowHotFixEntity", [](ScriptArguments a) -> ScriptValue {
    auto data = std::make_shared<HotFixEntityData>();
    data->Id = EntityExtension::GenerateSerialId();
    data->TypeId = a[0].AsInt();
    data->HotFixEntityName = a[1].AsString();
    data->Position = {a[2].IsNil() ? 0 : a[2].AsFloat(), a[3].IsNil() ? 0 : a[3].AsFloat()};
    data->UserData = a[4];
    if (!EntityExtension::ShowEntity(EntityLogicType::Of<HotFixEntity>(), "NPC", data)) return {};
    return data->Id;
  });
  // Every kind of character, under its own name, at a point: MyGameEntry.Entity.ShowRatEntity(3, 4) gives the new id.
  for (const auto& [typeId, kind] : CharacterKinds::All()) {
    if (kind.ShowOperation.empty()) continue;
    domain.Offer(fmt::format("MyGameEntry.Entity.{}", kind.ShowOperation), [typeId](ScriptArguments a) {
      const int id = EntityExtension::GenerateSerialId();
      const Vec2 position{a[0].IsNil() ? 0 : a[0].AsFloat(), a[1].IsNil() ? 0 : a[1].AsFloat()};
      MyGameEntry::MyGameSceneSetting->SpawnObjectEntity(typeId, id, position);
      return ScriptValue(id);
    });
  }
}

}  // namespace qv
