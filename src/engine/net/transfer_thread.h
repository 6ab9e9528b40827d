// Runs every transfer on one thread of its own: name look-ups and handshakes take far longer than a frame.
#pragma once

#include <memory>
#include <thread>

#include "engine/net/transfer.h"

namespace qv {

class TransferThread {
 public:
  TransferThread();
  ~TransferThread();

  void Add(std::shared_ptr<Transfer> transfer);
  // Has cancelled transfers dropped now.
  void Wake();

 private:
  void Run(const std::stop_token& stop);
  std::vector<std::shared_ptr<Transfer>> TakeAdded();

  void* m_multi;  // libcurl's handle
  std::mutex m_addedMutex;
  std::vector<std::shared_ptr<Transfer>> m_added;
  std::jthread m_thread;
};

}  // namespace qv
