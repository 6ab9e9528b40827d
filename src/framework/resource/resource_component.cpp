#include "framework/resource/resource_component.h"

#include "engine/core/fields.h"
#include "engine/core/log.h"

namespace qv {
namespace {

// A count rather than a time, so that progress panels move and a run does not depend on the machine.
constexpr int kLoadsPerUpdate = 96;

}  // namespace

void ResourceComponent::Describe(Fields& fields) { fields("Mode", Mode); }

void ResourceComponent::InitResources(Callback<void()> onComplete) {
  Enqueue({.Load = [onComplete]() -> Delivery { return onComplete; }});
}

void ResourceComponent::Enqueue(Request request) {
  request.Round = m_round;
  const auto place = std::ranges::upper_bound(m_requests, request.Priority, std::greater(), &Request::Priority);
  m_requests.insert(place, std::move(request));
}

void ResourceComponent::Complete(const Request& request) {
  Delivery deliver;
  try {
    deliver = request.Load();
  } catch (const std::exception& error) {
    deliver = std::bind_front(request.Fail, request.AssetName, std::string(error.what()));
  }
  Guarded(request.AssetName, deliver);
}

void ResourceComponent::UpdateModule(float, float realElapseSeconds) {
  // What the callbacks ask for belongs to the new round and waits for the next update.
  ++m_round;
  for (int loads = 0; loads < kLoadsPerUpdate; ++loads) {
    const auto next =
        std::ranges::find_if(m_requests, [this](const Request& request) { return request.Round < m_round; });
    if (next == m_requests.end()) break;
    const Request request = std::move(*next);
    m_requests.erase(next);
    Complete(request);
  }

  m_updater.Update();

  m_secondsToUnload -= realElapseSeconds;
  if (m_secondsToUnload <= 0 && AllowUnloadUnusedAssets) {
    m_secondsToUnload = kUnloadIntervalSeconds;
    Assets::Get().ReleaseUnused();
  }
}

void ResourceComponent::Shutdown() {
  m_requests.clear();
  Assets::Get().SetOverlay({});
}

}  // namespace qv
