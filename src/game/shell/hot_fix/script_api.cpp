/*
 * Registers the functions that the hot-fix script can call, each under a dotted name with a lambda
 * behind it that reads its arguments by position. Scenes, sound, settings and web requests are
 * offered here, while events, routines and objects have their own functions, which RegistAdaptor
 * calls first. A lambda reaches its service through MyGameEntry when the script calls it and not
 * at registration. Some lambdas keep references to the domain or the host, so both must live as
 * long as the script can call them.
 */
#include "game/shell/hot_fix/script_api.h"

#include "framework/base/base_component.h"
#include "framework/entity/entity_component.h"
#include "framework/net/web_request_component.h"
#include "framework/scene/scene_component.h"
#include "framework/setting/setting_component.h"
#include "framework/sound/sound_component.h"
#include "framework/table/data_table_component.h"
#include "game/services/utilities/asset_utility.h"
#include "game/services/utilities/sound_extension.h"
#include "game/shell/my_game_entry.h"
#include "game/tables/rows/scene_row.h"

namespace qv {
namespace {

// Copies the columns a script may see into a new table, so what the script writes there does not
// reach the row. An id without a row gives an empty value, which the script has to test for before
// it reads a field. A further column becomes visible only with a Set line here.
ScriptValue SceneRow(const ScriptDomain& domain, int sceneId) {
  const DRScene* scene = MyGameEntry::DataTable->GetDataRow<DRScene>(sceneId);
  if (!scene) return {};
  const ScriptValue row = domain.NewTable();
  row.Set("Id", scene->Id());
  row.Set("AssetName", scene->AssetName);
  row.Set("BackgroundMusicId", scene->BackgroundMusicId);
  return row;
}

void OfferScenes(ScriptDomain& domain, Component& host) {
  domain.Offer("MyGameEntry.DataTable.GetSceneRow",
               [&domain](ScriptArguments arguments) { return SceneRow(domain, arguments[0].AsInt()); });
  domain.Offer("AssetUtility.GetSceneAsset",
               [](ScriptArguments arguments) { return AssetUtility::GetSceneAsset(arguments[0].AsString()); });
  // Gives the script no result. It can follow the load by subscribing to the LoadScene events that
  // script_events.cpp offers.
  domain.Offer("MyGameEntry.Scene.LoadScene", [&host](ScriptArguments arguments) {
    MyGameEntry::Scene->LoadScene(arguments[0].AsString(), 0, &host);
  });
  domain.Offer("MyGameEntry.Scene.UnloadScene",
               [](ScriptArguments arguments) { MyGameEntry::Scene->UnloadScene(arguments[0].AsString()); });
  domain.Offer("MyGameEntry.Entity.HideAllLoadingEntities",
               [](ScriptArguments) { MyGameEntry::Entity->HideAllLoadingEntities(); });
  domain.Offer("MyGameEntry.Entity.HideAllLoadedEntities",
               [](ScriptArguments) { MyGameEntry::Entity->HideAllLoadedEntities(); });
  domain.Offer("MyGameEntry.Base.ResetNormalGameSpeed",
               [](ScriptArguments) { MyGameEntry::Base->ResetNormalGameSpeed(); });
}

void OfferSound(ScriptDomain& domain) {
  domain.Offer("MyGameEntry.Sound.PlayMusic",
               [](ScriptArguments arguments) { SoundExtension::PlayMusic(arguments[0].AsInt()); });
  domain.Offer("MyGameEntry.Sound.StopAllSounds", [](ScriptArguments) { MyGameEntry::Sound->StopAllSounds(); });
}

void OfferSettings(ScriptDomain& domain) {
  // Asks HasSetting first, so that a missing setting returns the script's own default unchanged:
  // with the number 5 as default, the script gets the number 5 and not a text. The declared return
  // type lets a stored string and a default of another kind leave by the same return.
  domain.Offer("MyGameEntry.Setting.GetString", [](ScriptArguments arguments) -> ScriptValue {
    const std::string name = arguments[0].AsString();
    return MyGameEntry::Setting->HasSetting(name) ? MyGameEntry::Setting->GetString(name) : arguments[1];
  });
  domain.Offer("MyGameEntry.Setting.SetString", [](ScriptArguments arguments) {
    MyGameEntry::Setting->SetString(arguments[0].AsString(), arguments[1].AsString());
  });
  domain.Offer("MyGameEntry.Setting.RemoveSetting",
               [](ScriptArguments arguments) { return MyGameEntry::Setting->RemoveSetting(arguments[0].AsString()); });
  // The lambdas for SetString and RemoveSetting do not call Save, so it is offered to the script
  // as a step of its own.
  domain.Offer("MyGameEntry.Setting.Save", [](ScriptArguments) { return MyGameEntry::Setting->Save(); });
}

}  // namespace

void RegistAdaptor(ScriptDomain& domain, Component& host) {
  OfferEventsToScript(domain, host);
  OfferRoutinesToScript(domain, host);
  OfferObjectsToScript(domain);
  OfferScenes(domain, host);
  OfferSound(domain);
  OfferSettings(domain);
  // The response does not come back from this call: its body is in the payload of
  // WebRequestSuccessEventArgs.
  domain.Offer("MyGameEntry.WebRequest.AddWebRequest", [&host](ScriptArguments arguments) {
    return MyGameEntry::WebRequest->AddWebRequest(arguments[0].AsString(), &host);
  });
}

}  // namespace qv
