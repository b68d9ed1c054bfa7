// Keeps the labyrinth library non-empty until its first routine lands.
