#ifndef INCLUDED_UiTextStyleTable_H
#define INCLUDED_UiTextStyleTable_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/math/PackedArgb.h"

#include <memory>
#include <string>
#include <vector>

class DataFileReadInterface;
class Font;
class UiRenderer;

namespace UiTextStyleTableNamespace
{
	// One named text style.
	struct TextStyleData
	{
		CrcString name;
		std::shared_ptr<Font> font;
		uint32 blendMode = 0;
		PackedArgb color;
		bool outline = false;
		PackedArgb outlineColor;
		bool dropShadow = false;
		PackedArgb dropShadowColor;
		int32 dropShadowOffsetX = 0;
		int32 dropShadowOffsetY = 0;
	};
}

// The named text styles of the user interface, read from "system/uitextstyle_table.xml"
// whenever the InitializeChain runs. Every text of a page is drawn, wrapped and checked
// through here. An unknown name falls back to the built-in style "<Default>": the default
// font in opaque magenta, so that a missing style shows on screen.
class UiTextStyleTable
{
public:
	typedef UiTextStyleTableNamespace::TextStyleData TextStyleData;

	static char const * const cms_fileName;
	static char const * const cms_defaultStyleName;

	// The loader and the remove step, both "UiTextStyleTable", on the InitializeChain and the
	// ExitChain. Install after the blend modes, colours and the renderer.
	static void install();
	// Reads the file; a missing file or an unknown version is fatal.
	static void load();
	// Reads the table from a reader at its form "UTST", replacing the styles.
	static void read(DataFileReadInterface & reader);

	// "<Default>" first, then the file's names sorted by text (a repeated name stands twice).
	static std::vector<CrcString> const & getStyleNames();
	static TextStyleData const & getDefaultStyle();
	// The style of that name, else the default style.
	static TextStyleData const & findStyle(CrcString const & styleName);
	static std::shared_ptr<Font> const & getFont(CrcString const & styleName);

	// Queues one line of text in the style: its drop shadow first (markup removed, in the
	// shadow colour), then the text, whose colour markup the renderer honours. Alignments as
	// UiRenderer's.
	static void drawText(CrcString const & styleName, UiRenderer & renderer, int32 x, int32 y, std::string const & text, int horizontalAlignment, int verticalAlignment, float opacity);
	// Appends the lines of the text no wider than the maximum width (a single word wider than
	// it is broken); each line carries the colour markup it needs to show in its colour on its
	// own. An empty text gives one empty line; NUL bytes are dropped.
	static void wrapText(CrcString const & styleName, std::string const & text, int32 maximumWidth, std::vector<std::string> & lines);
	// The same in a font of the caller's (no font: every text fits).
	static void wrapTextInFont(Font const * font, std::string const & text, int32 maximumWidth, std::vector<std::string> & lines);
	// Warns when the text, markup removed, needs more than the maximum lines at the width.
	static void validateText(CrcString const & styleName, std::string const & text, int32 maximumWidth, int32 maximumLines, std::string const & context, std::string const & secondContext);

	// The text with every "{...}" group removed; a "{" without "}" drops the rest.
	static std::string removeMarkup(std::string const & text);

private:
	static void remove();
};

#endif
