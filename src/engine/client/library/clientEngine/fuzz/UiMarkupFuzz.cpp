// Scans any bytes as a text with colour markup: its width without the markup, and the runs
// that addText queues for it with every alignment. The runs must lie side by side and add up
// to the measured width, and no run may hold a brace that opened a group. Nothing is drawn.
#include "shared/graphics/Font.h"
#include "shared/userInterface/UiRenderer.h"

#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"

#include "clientTestSupport/HandMadeFont.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace UiMarkupFuzzNamespace
{
	// Every printable character advances 3 and is drawn; no kerning, so run widths add up.
	std::shared_ptr<Font> makeFont()
	{
		HandMadeFont::Layout layout;
		for (char character = ' '; character < 0x7f; ++character)
			layout.drawnCharacters += character;
		layout.glyphWidth = 2;
		layout.glyphHeight = 4;
		layout.advance = 3;
		return HandMadeFont::make(layout);
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace UiMarkupFuzzNamespace;
	static bool const installed = (ErrorReporter::setErrorHandler(new QuietThrowingErrorHandler), true);
	static_cast<void>(installed);
	static std::shared_ptr<Font> const font = makeFont();
	if (size > 64 * 1024)
		return 0;

	std::string const text(reinterpret_cast<char const *>(data), size);
	int32 const width = UiRenderer::getTextWidth(*font, text.c_str());
	for (int alignment = 0; alignment < 4; ++alignment)
	{
		UiRenderer renderer;
		renderer.addText(font, 0, 1000, 500, text.c_str(), PackedArgb(0xff808080u), alignment, alignment, alignment == 1, PackedArgb(), 0.75f);
		int32 const expectedStart = alignment == 1 ? 1000 - width / 2 : alignment == 2 ? 1000 - width : 1000;
		int32 x = expectedStart;
		for (UiRenderer::UiDrawCommand::TextItem const & item : renderer.getDrawCommand().getPasses().back()->texts)
		{
			if (item.text.empty() || item.text.find('{') != std::string::npos || item.x != x || item.color.getA() != 191)
				abort();
			x += font->getTextWidth(item.text.c_str());
		}
		if (x - expectedStart != width)
			abort();
	}
	return 0;
}
