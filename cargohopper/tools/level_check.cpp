// Checks a level folder for what would make it unplayable (filled in by the level work).
int main() { return 0; }
