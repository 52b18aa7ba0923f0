#ifndef INCLUDED_FontAtlas_H
#define INCLUDED_FontAtlas_H

#include "shared/core/Types.h"

#include <vector>

// The one texture that holds the glyphs of every font. The glyph rectangles are packed into
// a square of side 1, 2, 4, ... by a binary tree, tallest first (equal heights in list order),
// each into the first free leaf that takes it, depth first; the atlas is then the smallest
// power-of-two rectangle around what was placed. The image is an 8-bit alpha DDS file in
// memory, which the renderer decodes like any texture file.
namespace FontAtlas
{
	struct Size
	{
		int width;
		int height;
	};

	struct Position
	{
		int x;
		int y;
	};

	struct Layout
	{
		int width = 0;
		int height = 0;
		// One per rectangle, in the order the rectangles were given.
		std::vector<Position> positions;
	};

	int const cms_ddsHeaderSize = 128;

	// False when the rectangles do not fit in a square of the side limit; the layout's sides
	// then say nothing.
	bool pack(std::vector<Size> const & sizes, int sideLimit, Layout & layout);

	// The DDS file of the layout's size: each rectangle's coverage rows (width × height bytes
	// each, one after another in rectangle order) copied to its position; the rest is 0.
	std::vector<uint8> makeImage(Layout const & layout, std::vector<Size> const & sizes, std::vector<uint8> const & coverage);
}

#endif
