// Sets up crash reports, and adds the details of the device to each: MyGameEntry::MyBugly.
#pragma once

#include <memory>
#include <string>

#include "framework/base/framework_component.h"
#include "sdk/reports/crash_reporter.h"

namespace qv {

class BuglyComponent : public FrameworkComponent {
 public:
  std::string BuglyAppIDForAndroid;
  // A file among the player's, unless another is put here before the component starts.
  std::unique_ptr<CrashReporter> Sdk;

  Json MyLogCallbackExtrasHandler() const;

  void Describe(Fields& fields) override { fields("BuglyAppIDForAndroid", BuglyAppIDForAndroid); }

 private:
  void OnStarted() override;
  void OnDestroyed() override { Sdk.reset(); }
  Routine ConfigureNextFrame();
};

}  // namespace qv
