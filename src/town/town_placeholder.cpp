// Keeps the town library non-empty until its first routine lands.
