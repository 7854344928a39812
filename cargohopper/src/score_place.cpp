// The score table's folder, chosen once at start-up.
#include "score_place.h"

#include <string>

#include "asset_files.h"
#include "installed_game.h"
#include "scores.h"

namespace {

constexpr const char* DataFolder = "data";
constexpr const char* TableName = "hs.txt";

}  // namespace

void PlaceScoreTable(const std::string& folder) {
  if (folder.empty()) return;
  // The paths live as long as the program; the last placement wins.
  static std::string table, lock, temp, bad;
  table = folder + "/" + TableName;
  lock = table + ".lock";
  temp = table + ".XXXXXX";
  bad = table + ".bad";
  AssetFile::Scores = table.c_str();
  AssetFile::ScoresLock = lock.c_str();
  AssetFile::ScoresTemp = temp.c_str();
  AssetFile::ScoresBad = bad.c_str();
}

void PlaceScoreTableForPlayer() {
  const std::string folder = WritableFolder(DataFolder, "cargohopper");
  if (folder.empty() || folder == DataFolder) return;
  const std::string old = std::string(DataFolder) + "/" + TableName;
  PlaceScoreTable(folder);
  CarryScoresOver(old.c_str());
}
