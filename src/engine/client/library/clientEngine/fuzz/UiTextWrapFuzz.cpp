// Wraps any text at any width, 0 and negative ones included: the first four bytes give the
// width (a signed number), the rest is the text. The wrap must agree with the plain wrap of
// the same rules, measured from the start of every candidate in a font with kerning, and the
// work and output must stay bounded by the text's length.
#include "shared/graphics/Font.h"
#include "shared/userInterface/UiTextStyleTable.h"

#include "shared/core/ErrorReporter.h"

#include "clientTestSupport/TextWrapReference.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	static bool const installed = (ErrorReporter::setErrorHandler(new QuietThrowingErrorHandler), true);
	static_cast<void>(installed);
	static std::shared_ptr<Font> const font = TextWrapReference::makeKernedFont();
	if (size < 4 || size > 16 * 1024)
		return 0;

	int32 width = 0;
	memcpy(&width, data, sizeof(width));
	// Mostly widths a page could ask for, sometimes any.
	if (data[3] & 0x40)
		width = static_cast<int16>(width) / 64;
	std::string const text(reinterpret_cast<char const *>(data + 4), size - 4);

	std::vector<std::string> lines;
	UiTextStyleTable::wrapTextInFont(font.get(), text, width, lines);
	std::vector<std::string> expected;
	TextWrapReference::wrap(font.get(), text, width, expected);
	if (lines != expected)
		abort();

	// Each character adds at most one line and a colour group of at most 32 characters to a
	// line of at most one join.
	size_t total = 0;
	for (std::string const & line : lines)
		total += line.size();
	if (lines.size() > text.size() + 1 || total > (text.size() + 1) * (511 + 2 * 36))
		abort();
	return 0;
}
