// Localizes texts that belong to no form, such as signs in a level. A text that is no key stays as it is.
#pragma once

#include <vector>

#include "engine/ui/text/text.h"

namespace qv {

// Every active text below the object.
class TextLocalization : public Component {
 public:
  bool enableAwake = false;
  bool enableStart = true;
  bool enableOnEnable = false;

  void Describe(Fields& fields) override;

 private:
  void OnCreated() override { LocalizeIf(enableAwake); }
  void OnStarted() override { LocalizeIf(enableStart); }
  void OnEnabled() override { LocalizeIf(enableOnEnable); }
  void LocalizeIf(bool wanted);
};

// The listed texts, whenever the object is enabled.
class TextMeshLocalLanguage : public Component {
 public:
  void Describe(Fields& fields) override { fields("TextMeshs", m_textMeshs); }

 private:
  void OnEnabled() override;

  std::vector<Ref<TextMesh>> m_textMeshs;
};

}  // namespace qv
