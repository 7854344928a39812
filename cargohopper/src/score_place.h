// Where the score table lives: data/hs.txt where the game may write into data/, else the
// player's own folder for the game (an installed game), with a table from data/ carried over.
#pragma once

#include <string>

// Puts the table and the files beside it (lock, new copies, a table moved aside) in
// `folder`; an empty folder keeps them where they are.
void PlaceScoreTable(const std::string& folder);

// Chooses the table's folder with the platform's rule and places it there; a table left in
// data/ is carried over when the folder is another. Before the first read of the table.
void PlaceScoreTableForPlayer();
