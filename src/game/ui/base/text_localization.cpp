/*
 * Replaces text keys with their translations: one component walks the texts below it at the chosen
 * lifecycle steps, the other goes through a fixed list, and both end in LocalizeInPlace.
 */
#include "game/ui/base/text_localization.h"

#include "game/ui/base/form_text.h"

namespace qv {
namespace {

void LocalizeInPlace(Lettering& text) {
  if (MyGameEntry::Localization) text.Value = Localize(text.Value);
}

template <class Kind>
void LocalizeActive(const SceneObject& root) {
  for (Kind* text : root.FindAllInChildren<Kind>()) {
    // A text on an inactive object keeps its key and needs another walk once it is shown.
    if (text->Object().IsActiveInHierarchy()) LocalizeInPlace(*text);
  }
}

}  // namespace

void TextLocalization::Describe(Fields& fields) {
  fields("EnableAwake", enableAwake);
  fields("EnableStart", enableStart);
  fields("EnableOnEnable", enableOnEnable);
}

void TextLocalization::LocalizeIf(bool wanted) {
  if (!wanted) return;
  LocalizeActive<Text>(Object());
  LocalizeActive<TextMesh>(Object());
}

void TextMeshLocalLanguage::OnEnabled() {
  for (TextMesh* text : m_textMeshs) {
    if (text) LocalizeInPlace(*text);
  }
}

}  // namespace qv
