"""The game's own artwork, drawn with Pillow."""
