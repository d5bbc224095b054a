// Keeps the games object library non-empty before any game exists.
