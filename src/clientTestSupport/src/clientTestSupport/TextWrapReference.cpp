/*
 * Wraps styled text into lines the slow, direct way, and builds a kerned measuring font for tests.
 * wrap reads the text once through a three-state scanner for brace groups while it gathers a word
 * and a line. At each printable character it rejoins and measures the whole candidate line,
 * breaking before the word, or inside a word that is too wide on its own. Colour groups go into
 * the word whenever the colour changes, and are repeated at the start of a line begun by a width
 * break.
 */
#include "clientTestSupport/TextWrapReference.h"

#include "shared/graphics/Font.h"
#include "shared/userInterface/UiRenderer.h"

#include "shared/core/CrcString.h"

#include <algorithm>

namespace TextWrapReferenceNamespace
{
	// Joins with one space and keeps at most 511 characters, so an overlong line is cut rather
	// than grown; with an empty first part the result starts with the space.
	std::string join(std::string const & first, std::string const & second)
	{
		std::string joined = first + " " + second;
		if (joined.size() > 511)
			joined.resize(511);
		return joined;
	}

	// Without a font every width is zero, so wrap breaks only at newlines.
	int32 measure(Font const * const font, std::string const & text)
	{
		return font ? UiRenderer::getTextWidth(*font, text.c_str()) : 0;
	}

	std::string group(std::string const & color)
	{
		return "{#" + color + "}";
	}

	// Colours over 32 characters become the last eight digits of their leading hexadecimal
	// run, "0" without one: what the renderer reads of them.
	void shorten(std::string & color)
	{
		if (color.size() <= 32)
			return;
		size_t run = 0;
		while (run < color.size() && isxdigit(static_cast<unsigned char>(color[run])))
			++run;
		// For a 40-character all-hex colour the run is 40 and substr(32, 8) keeps the last eight
		// digits; for "12" followed by 31 non-hex characters only "12" remains.
		color = run == 0 ? std::string("0") : color.substr(run > 8 ? run - 8 : 0, std::min<size_t>(run, 8));
	}
}

using namespace TextWrapReferenceNamespace;

void TextWrapReference::wrap(Font const * const font, std::string const & text, int32 const maximumWidth, std::vector<std::string> & lines)
{
	std::string line;
	std::string word;
	std::string color;
	std::string wordColor;
	std::string emitted;
	// 0 is plain text, 1 follows a '{' and 2 is inside "{#...}"; in state 1 every character but
	// '#' or '}' is dropped, so "{x}" leaves nothing.
	int state = 0;
	for (char const c : text)
	{
		// Dropped: a line is a C string.
		if (c == '\0')
			continue;
		if (state == 2)
		{
			if (c == '}')
			{
				state = 0;
				shorten(color);
			}
			else
				color += c;
			continue;
		}
		if (state == 1)
		{
			if (c == '#')
			{
				color.clear();
				state = 2;
			}
			else if (c == '}')
				state = 0;
			continue;
		}
		if (c == '\n')
		{
			lines.push_back(word.empty() ? line : join(line, word));
			line.clear();
			word.clear();
			color.clear();
			// The next line starts in the default colour, so no colour carries over a newline.
			emitted.clear();
		}
		else if (c == ' ')
		{
			line = line.empty() ? word : join(line, word);
			word.clear();
		}
		else if (c == '{')
			state = 1;
		else
		{
			if (word.empty())
				wordColor = color;
			// emitted is the colour last written into the output and survives width breaks, so a
			// colour change writes one group and further characters in the same colour write none.
			if (color != emitted)
			{
				word += group(color);
				emitted = color;
			}
			word += c;
			if (measure(font, join(line, word)) > maximumWidth)
			{
				if (!line.empty())
				{
					lines.push_back(line);
					line.clear();
					if (!wordColor.empty())
						word = group(wordColor) + word;
				}
				else
				{
					// A word too wide for a line of its own is cut before its last character, and
					// that character opens the next piece behind the current colour's group.
					lines.push_back(group(wordColor) + word.substr(0, word.size() - 1));
					word = group(color) + c;
					wordColor = color;
				}
			}
		}
	}
	lines.push_back(line.empty() ? word : join(line, word));
}

std::shared_ptr<Font> TextWrapReference::makeKernedFont()
{
	std::vector<Font::GlyphEntry> glyphs;
	std::vector<Font::KerningEntry> kerning;
	std::vector<FontAtlas::Position> positions;
	for (int code = ' '; code < 0x7f; ++code)
	{
		Font::GlyphEntry entry;
		entry.code = code;
		entry.glyph.width = code == ' ' ? 0 : 6;
		entry.glyph.height = 10;
		entry.glyph.advance = static_cast<int16>(3 + code % 7);
		entry.glyph.kerningBegin = static_cast<uint16>(kerning.size());
		// Sorted by the next character's code.
		kerning.push_back(Font::KerningEntry{' ', code % 3 - 1});
		kerning.push_back(Font::KerningEntry{'A', -1});
		kerning.push_back(Font::KerningEntry{'a', code % 2 ? -2 : 1});
		entry.glyph.kerningEnd = static_cast<uint16>(kerning.size());
		glyphs.push_back(entry);
		positions.push_back(FontAtlas::Position{0, 0});
	}
	std::shared_ptr<Font> const font = std::make_shared<Font>(CrcString("font/kerned.fnt"));
	font->setGlyphs(12, 10, std::move(glyphs), std::move(kerning));
	font->setAtlas(std::shared_ptr<Texture>(), 64, 64, positions.data());
	return font;
}
