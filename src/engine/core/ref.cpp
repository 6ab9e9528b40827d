/*
 * Lends each tracked object a life record and takes it back at death, raising its generation so
 * that older handles no longer match.
 */
#include "engine/core/ref.h"

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

namespace qv {
namespace {

struct LifeRecords {
  // A deque, as growing at the end leaves the addresses of earlier records valid.
  std::deque<LifeRecord> All;
  std::vector<LifeRecord*> Free;
};

// Never destroyed: objects with static storage may die after it would.
LifeRecords& Records() {
  static auto& records = *new LifeRecords;
  return records;
}

}  // namespace

Tracked::Tracked() {
  auto& [all, free] = Records();
  if (free.empty()) free.push_back(&all.emplace_back());
  m_life = free.back();
  free.pop_back();
}

void Tracked::MarkDead() {
  // The destructor calls this again after an early death; freeing twice would give two objects one
  // record.
  if (!m_life) return;
  ++m_life->Generation;
  Records().Free.push_back(m_life);
  m_life = nullptr;
}

void ThrowDeadHandle(const char* function) {
  const std::string_view signature = function;
  const std::size_t type = signature.rfind('[');
  throw std::logic_error("an empty or dead handle was used " +
                         std::string(signature.substr(type == signature.npos ? 0 : type)));
}

}  // namespace qv
