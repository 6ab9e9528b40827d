// Sets up crash reports, and adds the details of the device to each: MyGameEntry::MyBugly.
#pragma once

#include <memory>
#include <string>

#include "framework/base/framework_component.h"
#include "sdk/reports/crash_reporter.h"

namespace qv {

class BuglyComponent : public FrameworkComponent {
 public:
  // The service's ids and keys of the game, one pair per platform; configuration, never shown or logged. The reporter
  // is set up with the id of the platform that the game is built for; the keys belong to the service's console.
  std::string BuglyAppIDForiOS;
  std::string BuglyAppIDForAndroid;
  std::string BuglyAppKeyForIOS;
  std::string BuglyAppKeyForAndroid;
  // A file among the player's, unless another is put here before the component starts.
  std::unique_ptr<CrashReporter> Sdk;

  Json MyLogCallbackExtrasHandler() const;

  const std::string& BuglyAppID() const;

  void Describe(Fields& fields) override;

 private:
  void OnStarted() override;
  void OnDestroyed() override { Sdk.reset(); }
  Routine ConfigureNextFrame();
};

}  // namespace qv
