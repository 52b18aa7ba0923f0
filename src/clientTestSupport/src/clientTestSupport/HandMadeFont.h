#ifndef INCLUDED_HandMadeFont_H
#define INCLUDED_HandMadeFont_H

#include <memory>
#include <string>

class Font;
class Texture;

// A font whose glyphs a test lays down by hand instead of rasterising a face: every character
// of the drawn set has one box size and advance, a space (when given an advance) moves the pen
// and draws nothing, there is no kerning, so widths are plain sums. With a texture the glyphs
// sit on a grid of a 64 × 64 atlas; without one the font only measures and writes quads.
namespace HandMadeFont
{
	struct Layout
	{
		std::string drawnCharacters;
		int glyphWidth = 5;
		int glyphHeight = 8;
		int advance = 6;
		// 0: no glyph for the space.
		int spaceAdvance = 0;
		int lineHeight = 12;
	};

	std::shared_ptr<Font> make(Layout const & layout, std::shared_ptr<Texture> const & texture = std::shared_ptr<Texture>());
	// The lower-case letters.
	std::string lowerCaseLetters();
}

#endif
