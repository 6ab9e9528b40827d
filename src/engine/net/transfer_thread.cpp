/*
 * Runs a single loop that turns added transfers into Exchanges, drops cancelled ones, lets libcurl
 * work and closes what has completed. Other threads reach it through the locked m_added list, the
 * Cancelled flags and Wake. The Exchanges live inside Run, so libcurl's easy handles are used on
 * that thread alone.
 */
#include "engine/net/transfer_thread.h"

#include <list>

#include "engine/net/exchange_internal.h"

namespace qv {
namespace {

constexpr int kLongestSleepMilliseconds = 1000;

void FinishCompleted(CURLM* multi, std::list<Exchange>& exchanges) {
  int left = 0;
  while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    const auto done = std::ranges::find(exchanges, message->easy_handle, &Exchange::Handle);
    done->Finish(message->data.result);
    // Comes after the result is read: erasing removes the handle, and libcurl's message is invalid
    // from then on.
    exchanges.erase(done);
  }
}

}  // namespace

TransferThread::TransferThread() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  m_multi = curl_multi_init();
  // Started last, because Run uses m_multi at once.
  m_thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

TransferThread::~TransferThread() {
  m_thread.request_stop();
  Wake();
  // Joined by hand: Run must have destroyed its Exchanges before the multi handle they belong to
  // is cleaned up.
  m_thread.join();
  curl_multi_cleanup(m_multi);
  curl_global_cleanup();
}

void TransferThread::Add(std::shared_ptr<Transfer> transfer) {
  const std::scoped_lock lock(m_addedMutex);
  m_added.push_back(std::move(transfer));
  Wake();
}

void TransferThread::Wake() { curl_multi_wakeup(m_multi); }

std::vector<std::shared_ptr<Transfer>> TransferThread::TakeAdded() {
  const std::scoped_lock lock(m_addedMutex);
  return std::exchange(m_added, {});
}

void TransferThread::Run(const std::stop_token& stop) {
  std::list<Exchange> exchanges;
  while (!stop.stop_requested()) {
    for (auto& transfer : TakeAdded()) exchanges.emplace_back(m_multi, std::move(transfer));
    exchanges.remove_if(std::mem_fn(&Exchange::IsCancelled));
    int running = 0;
    curl_multi_perform(m_multi, &running);
    FinishCompleted(m_multi, exchanges);
    // A wake-up sent before the poll begins makes it return at once, so a transfer added since
    // TakeAdded does not wait out the second.
    curl_multi_poll(m_multi, nullptr, 0, kLongestSleepMilliseconds, nullptr);
  }
}

}  // namespace qv
