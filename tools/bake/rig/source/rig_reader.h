// Reads a .rig file, and the .kit files that it uses, into a Rig.
#pragma once

#include "bake/driver/job.h"
#include "bake/rig/source/statement.h"

namespace qv::bake::rig {

// ReadUse puts this before the name of a kit.
inline constexpr std::string_view kCharacterFolder = "characters";

// One reader serves a single Read call and goes through the rig and its kits, so that all of them
// share the state below.
class RigReader {
 public:
  static Rig Read(Job& job, const std::string& path);

 private:
  explicit RigReader(Job& job) : m_job(job) {}

  // rig_reader.cpp
  void ReadFile(const std::string& path);
  // Methods that handle a verb have the same signature, since ReadFile keeps pointers to them in
  // one table.
  void ReadCharacter(Statement& line);
  void ReadUse(Statement& line);
  void ReadVariables(Statement& line);
  void ReadColors(Statement& line);
  void ReadSkin(Statement& line);
  void ReadRequire(Statement& line);

  // read_body.cpp
  int OneBone(Statement& line, const std::string& name) const;
  void AddBone(Statement& line, Bone bone);
  void ReadBone(Statement& line);
  void ReadLimb(Statement& line);
  void ReadChain(Statement& line);
  void ReadGroup(Statement& line);
  void ReadDrop(Statement& line);
  void ReadPart(Statement& line);
  void ReadTube(Statement& line);
  void ReadEdge(Statement& line);

  // read_clips.cpp
  static void ReadPoseEdit(Statement& line, const std::string& word, PoseEdits& edits);
  // Static like ReadPoseEdit: it changes just the key it is given, whether new or already in a
  // clip.
  static void ReadKeyWords(Statement& line, Key& key);
  Clip& OpenClip(Statement& line);
  void Play(Statement& line, Clip& clip, const std::string& motion);
  void ReadPose(Statement& line);
  void ReadClip(Statement& line);
  void ReadClips(Statement& line);
  void ReadKey(Statement& line);
  void ReadPlay(Statement& line);
  void ReadOn(Statement& line);
  void ReadAll(Statement& line);
  void ReadCycle(Statement& line);
  void CloseBlock();

  Job& m_job;
  Rig m_rig;
  Variables m_variables;
  std::set<std::string> m_filesRead;
  std::map<std::string, Clip> m_motions;  // every clip too, for others to play

  // What the indented lines belong to.
  std::string m_group;
  // Empty outside a clip or motion, which is how OpenClip notices a stray indented line.
  std::optional<Clip> m_clip;
  // Counts only while m_clip is set; CloseBlock uses it to keep motions out of the Rig.
  bool m_clipIsMotion = false;
};

}  // namespace qv::bake::rig
