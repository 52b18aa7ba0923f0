/*
 * Defines the named colours, each opaque with alpha 0xff, and formats a colour as a text markup
 * code from its red, green and blue bytes.
 */
#include "shared/math/PackedArgb.h"

#include "shared/core/StringUtilities.h"

PackedArgb const PackedArgb::black(0xff000000u);
PackedArgb const PackedArgb::blue(0xff0000ffu);
PackedArgb const PackedArgb::cyan(0xff00ffffu);
PackedArgb const PackedArgb::gray(0xff808080u);
PackedArgb const PackedArgb::green(0xff00ff00u);
PackedArgb const PackedArgb::magenta(0xffff00ffu);
PackedArgb const PackedArgb::red(0xffff0000u);
PackedArgb const PackedArgb::white(0xffffffffu);
PackedArgb const PackedArgb::yellow(0xffffff00u);

std::string PackedArgb::getColorCode() const
{
	char buffer[StringUtilities::cms_smallBufferSize];
	// Example: red gives "{#ff0000}"; the text is formatted into the stack buffer and returned as
	// a std::string.
	return StringUtilities::formatSmall(buffer, "{#%02x%02x%02x}", getR(), getG(), getB());
}
