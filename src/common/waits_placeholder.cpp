// Keeps the common library non-empty until its first procedure lands.
