#include "sdk/reports/record_file.h"

#include <ctime>
#include <fstream>

namespace qv {

void RecordFile::Append(Json record) const {
  std::error_code failure;
  std::filesystem::create_directories(m_path.parent_path(), failure);
  const std::uintmax_t size = std::filesystem::file_size(m_path, failure);
  if (!failure && size >= kFullBytes) std::filesystem::rename(m_path, m_path.string() + ".old", failure);
  record.Set("time", std::time(nullptr));
  std::ofstream(m_path, std::ios::app) << record.Dump() << '\n';
}

}  // namespace qv
