// The score file (filled in by the scores work).
#include "scores.h"

ScoreRecord scoreTable[ScoreCount] = {};

void ReadScores() {}
void AddScore(const char*, int, float) {}
