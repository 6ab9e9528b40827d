// Records each RequestCollectEventEventArgs with the analytics service: MyGameEntry::MyTapDB.
#pragma once

#include <memory>
#include <string>

#include "framework/base/framework_component.h"
#include "sdk/reports/analytics.h"

namespace qv {

class TapDBComponent : public FrameworkComponent {
 public:
  std::string Channel = "TapTap";
  // A file among the player's, unless another is put here before the component starts.
  std::unique_ptr<Analytics> Sdk;

  void FireEvent(const std::string& eventName, const std::string& properties) {
    Sdk->TrackEvent(eventName, properties);
  }

  void Describe(Fields& fields) override { fields("Channel", Channel); }

 private:
  void OnStarted() override;
  void OnInitGameDataFinished();
};

}  // namespace qv
