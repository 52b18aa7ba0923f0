#ifndef INCLUDED_TextWrapReference_H
#define INCLUDED_TextWrapReference_H

#include "shared/core/Types.h"

#include <memory>
#include <string>
#include <vector>

class Font;

// The text-style wrap written out plainly, for the tests to hold the engine's faster one
// against: every candidate line is joined and measured from its start with the renderer's
// width, and every colour compared at every character.
namespace TextWrapReference
{
	void wrap(Font const * font, std::string const & text, int32 maximumWidth, std::vector<std::string> & lines);

	// A measuring font of the printable characters with advances from 3 to 9 and kerning
	// pairs, the space's among them, so that widths are no plain sums.
	std::shared_ptr<Font> makeKernedFont();
}

#endif
