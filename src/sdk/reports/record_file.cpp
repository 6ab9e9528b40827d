#include "sdk/reports/record_file.h"

#include <ctime>

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/log.h"

namespace qv {

void RecordFile::Append(Json record) {
  record.Set("time", std::time(nullptr));
  try {
    // A full file that cannot be set aside takes no more, or it would grow without end.
    if (const FileLook look = LookAt(m_path); look.IsFile() && look.Size >= kFullBytes) {
      MoveFile(m_path, m_path.string() + ".old");
    }
    AppendToFile(m_path, record.Dump() + '\n');
    m_failing = false;
  } catch (const DataError& error) {
    if (!m_failing.exchange(true)) Log::Warning("Records are dropped until they can be written: {}", error.what());
  }
}

}  // namespace qv
