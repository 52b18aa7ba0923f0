/*
 * Loads named text styles (font, blend mode, colours, outline and drop shadow) from one data file
 * into a process-wide table. It queues text to the renderer in a style and wraps text into lines
 * no wider than a given width. install puts load on the initialize chain and remove on the exit
 * chain. read rebuilds the table and the sorted name list, whose first entry is the default style
 * name, and a name missing from the table falls back to a default style built in code. Wrapping
 * walks the text once with a small state machine and carries colour markup across the lines it
 * breaks.
 */
#include "shared/userInterface/UiTextStyleTable.h"

#include "shared/graphics/Font.h"
#include "shared/graphics/FontList.h"
#include "shared/userInterface/UiBlendModeTable.h"
#include "shared/userInterface/UiRenderer.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/Tag.h"
#include "shared/resource/ResourceList.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

namespace UiTextStyleTableNamespace
{
	Tag const cms_textStyleFormTag = makeTag("UTST");
	Tag const cms_textStyleVersion0001 = makeTag("0001");
	Tag const cms_textStyleVersion0002 = makeTag("0002");
	Tag const cms_textStyleVersion0003 = makeTag("0003");
	Tag const cms_textStyleChunkTag = makeTag("STYL");

	std::shared_ptr<TextStyleData> ms_defaultTextStyle;
	std::map<CrcString, std::shared_ptr<TextStyleData>> ms_textStyles;
	std::vector<CrcString> ms_textStyleNames;

	std::shared_ptr<TextStyleData> makeDefaultTextStyle()
	{
		std::shared_ptr<TextStyleData> const style = std::make_shared<TextStyleData>();
		style->name = CrcString(UiTextStyleTable::cms_defaultStyleName);
		style->font = FontList::getDefaultFont();
		style->blendMode = UiBlendModeTable::getDefaultFontBlendMode();
		style->color = PackedArgb(0xffff00ffu);
		style->outline = false;
		style->outlineColor = PackedArgb(0xff000000u);
		style->dropShadow = false;
		style->dropShadowColor = PackedArgb(0xff000000u);
		style->dropShadowOffsetX = 1;
		style->dropShadowOffsetY = 1;
		return style;
	}

	// Scales a float channel by 255 and truncates it: 0.5 gives 127.5 and so 127, and 1.2 gives
	// 306, which is held at 255.
	uint32 readFloatChannel(DataFileReadInterface & reader)
	{
		float const value = reader.readFloat() * 255.0f;
		// NaN and everything below 0 give 0.
		if (!(value > 0.0f))
			return 0;
		if (value >= 255.0f)
			return 255;
		return static_cast<uint32>(value);
	}

	PackedArgb readTextStyleColor(DataFileReadInterface & reader, bool const floats)
	{
		if (!floats)
			return PackedArgb(reader.readUint32());
		uint32 const alpha = readFloatChannel(reader);
		uint32 const red = readFloatChannel(reader);
		uint32 const green = readFloatChannel(reader);
		uint32 const blue = readFloatChannel(reader);
		// Packs the channels with alpha highest: alpha 255, red 127, green 0 and blue 0 give
		// 0xff7f0000.
		return PackedArgb((alpha << 24) | (red << 16) | (green << 8) | blue);
	}

	void readTextStyles(DataFileReadInterface & reader, Tag const version)
	{
		// Version 0001 stores colours as four floats, the later versions as packed integers; only
		// 0003 stores a blend mode, and the others get the default font blend mode.
		bool const floats = version == cms_textStyleVersion0001;
		bool const blendMode = version == cms_textStyleVersion0003;
		reader.enterForm(version);
		while (reader.enterChunk(cms_textStyleChunkTag, true))
		{
			std::shared_ptr<TextStyleData> const style = std::make_shared<TextStyleData>();
			reader.readString(style->name);
			CrcString fontName;
			reader.readString(fontName);
			style->font = FontList::getFont(fontName);
			style->blendMode = blendMode ? reader.readUint32() : UiBlendModeTable::getDefaultFontBlendMode();
			style->color = readTextStyleColor(reader, floats);
			style->outline = reader.readBool();
			style->outlineColor = readTextStyleColor(reader, floats);
			style->dropShadow = reader.readBool();
			style->dropShadowColor = readTextStyleColor(reader, floats);
			style->dropShadowOffsetX = reader.readInt32();
			style->dropShadowOffsetY = reader.readInt32();
			reader.exitChunk();

			// A name read twice is listed twice, but the map keeps the style read later.
			ms_textStyleNames.push_back(style->name);
			ms_textStyles[style->name] = style;
		}
		reader.exitForm();
	}

	// ======================================================================
	// Wrapping

	// Joined texts are cut here, as the fixed buffer they were once joined into.
	size_t const cms_maximumJoinLength = 511;

	// Copies no more than the limit, however long the parts.
	void joinWithSpace(std::string const & first, std::string const & second, std::string & out)
	{
		// Example: a first part of 600 characters is cut to 511, so there is no room for the space
		// and nothing of the second part is added; "ab" and "cd" give "ab cd".
		out.assign(first, 0, std::min(first.size(), cms_maximumJoinLength));
		if (out.size() < cms_maximumJoinLength)
			out.push_back(' ');
		out.append(second, 0, std::min(second.size(), cms_maximumJoinLength - out.size()));
	}

	// A colour group's text is repeated at every line it continues on. The renderer reads at
	// most the last eight digits of its leading run of hexadecimal digits, so a longer text is
	// kept as what the renderer would read of it: the lines it is repeated on stay small.
	size_t const cms_maximumColorLength = 32;

	bool isColorDigit(char const c)
	{
		return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
	}

	void shortenColor(std::string & color)
	{
		// Example: "abcdef0123456789" followed by 20 other characters has a leading run of 16
		// digits and becomes "23456789"; a run of 5 stays whole, and no leading digit gives "0".
		if (color.size() <= cms_maximumColorLength)
			return;
		size_t run = 0;
		while (run < color.size() && isColorDigit(color[run]))
			++run;
		if (run == 0)
			color = "0";
		else
			color = color.substr(run > 8 ? run - 8 : 0, std::min<size_t>(run, 8));
	}

	void appendColorGroup(std::string & out, std::string const & color)
	{
		out.append("{#");
		out.append(color);
		out.push_back('}');
	}

	// A text being built and its width as the renderer measures it (markup not counted), kept
	// as characters arrive so that a candidate line is never measured from its start.
	// Concatenating two such texts adds their widths and the kerning where they meet, as long
	// as every markup group in them is closed.
	struct MeasuredText
	{
		std::string text;
		int32 width = 0;
		// The first and last character outside markup; 0 while there is none.
		char first = 0;
		char last = 0;

		void clear()
		{
			text.clear();
			width = 0;
			first = 0;
			last = 0;
		}

		// The kerning from the previous character is added before this one's advance, so the
		// summed width matches a measurement of the whole text. Markup groups are appended to text
		// directly, outside this method, so they never count toward width, first or last.
		void appendCharacter(Font const * const font, char const c)
		{
			text.push_back(c);
			if (font)
			{
				if (last)
					width += font->getKerning(font->getGlyph(last), c);
				width += font->getGlyph(c).advance;
			}
			if (!first)
				first = c;
			last = c;
		}
	};

	class TextWrapper
	{
	public:
		TextWrapper(Font const * const font, int32 const maximumWidth, std::vector<std::string> & lines) :
			m_font(font),
			m_maximumWidth(maximumWidth),
			m_lines(lines)
		{
		}

		void wrap(std::string const & text)
		{
			// Outside a group, "{" opens one; inside it, characters are dropped until a "}" or a
			// "#". A "#" clears the colour and collects everything up to "}" as the new colour, so
			// "{x#ff0000}" sets ff0000 and "{x}" is dropped.
			enum State
			{
				S_normal,
				S_inGroup,
				S_inColorGroup
			};
			State state = S_normal;

			for (char const c : text)
			{
				// A NUL is not text: lines are measured and drawn as C strings, which it would
				// end, so another player's NUL is dropped wherever it stands.
				if (c == '\0')
					continue;
				if (state == S_inColorGroup)
				{
					// The group is not copied out here: addCharacter writes it before the next
					// visible character, so a colour that is set back to the one already emitted
					// adds no markup.
					if (c == '}')
					{
						state = S_normal;
						shortenColor(m_color);
						m_colorDiffers = m_color != m_emittedColor;
					}
					else
						m_color.push_back(c);
				}
				else if (state == S_inGroup)
				{
					if (c == '#')
					{
						m_color.clear();
						state = S_inColorGroup;
					}
					else if (c == '}')
						state = S_normal;
				}
				else if (c == '\n')
					endLine();
				else if (c == ' ')
					endWord();
				else if (c == '{')
					state = S_inGroup;
				else
					addCharacter(c);
			}

			// The last word joins the line if there is one; otherwise the word stands alone, so an
			// empty text yields one empty line.
			if (!m_line.text.empty())
				emitJoined();
			else
				m_lines.push_back(m_word.text);
		}

	private:
		// A line feed ends the line however short it is, and clears all colour state, so the next
		// line starts with no markup.
		void endLine()
		{
			if (!m_word.text.empty())
				emitJoined();
			else
				m_lines.push_back(m_line.text);
			m_line.clear();
			m_lineCut = false;
			m_word.clear();
			m_color.clear();
			m_emittedColor.clear();
			m_colorDiffers = false;
		}

		void endWord()
		{
			if (!m_line.text.empty())
			{
				// Measured before joining, because measureJoined reads the line and the word
				// separately. The line keeps its first character, and its last becomes the word's
				// last, or the space when the word is empty.
				int32 const width = measureJoined();
				char const last = m_word.last ? m_word.last : ' ';
				joinWithSpace(m_line.text, m_word.text, m_joined);
				// Once a join has been longer than the limit, the line stays marked, and later
				// widths come from the renderer measuring the real text instead of summed widths.
				m_lineCut = m_lineCut || m_line.text.size() + 1 + m_word.text.size() > cms_maximumJoinLength;
				m_line.text.swap(m_joined);
				m_line.width = width;
				m_line.last = last;
			}
			else
				m_line = m_word;
			m_word.clear();
		}

		// m_wordColor is the colour in force where the word began, so a word that moves to a new
		// line can be reopened in it.
		void addCharacter(char const c)
		{
			if (m_word.text.empty())
				m_wordColor = m_color;
			if (m_colorDiffers)
			{
				appendColorGroup(m_word.text, m_color);
				m_emittedColor = m_color;
				m_colorDiffers = false;
			}
			m_word.appendCharacter(m_font, c);

			// While the line, a space and this word still fit, nothing more happens.
			if (measureJoined() <= m_maximumWidth)
				return;
			// Too wide with a line pending: the line goes out alone and the word starts the next
			// one, prefixed with its starting colour. A word that is still too wide is broken only
			// at its next character.
			if (!m_line.text.empty())
			{
				m_lines.push_back(m_line.text);
				m_line.clear();
				m_lineCut = false;
				if (!m_wordColor.empty())
				{
					std::string prefixed;
					appendColorGroup(prefixed, m_wordColor);
					prefixed.append(m_word.text);
					m_word.text.swap(prefixed);
				}
			}
			else
			{
				// Too wide with no line: all of the word but its last character becomes a line,
				// opened in the word's starting colour. Example: glyphs 10 wide, a space of 10, no
				// kerning and a width of 40 turn "abcd" into the line "{#}abc" and the new word
				// "{#}d".
				std::string & broken = m_lines.emplace_back();
				appendColorGroup(broken, m_wordColor);
				broken.append(m_word.text, 0, m_word.text.size() - 1);
				m_word.clear();
				appendColorGroup(m_word.text, m_color);
				m_word.appendCharacter(m_font, c);
				m_wordColor = m_color;
			}
		}

		// The width of the line and the word joined with a space, the line empty or not.
		int32 measureJoined()
		{
			// Without a font every width is 0, so only line feeds break lines.
			if (!m_font)
				return 0;
			// A cut join may have cut a markup group open: measure what is really there.
			if (m_lineCut || m_line.text.size() + 1 + m_word.text.size() > cms_maximumJoinLength)
			{
				joinWithSpace(m_line.text, m_word.text, m_joined);
				return UiRenderer::getTextWidth(*m_font, m_joined.c_str());
			}
			Font::Glyph const & space = m_font->getGlyph(' ');
			int32 width = space.advance;
			if (m_line.last)
				width += m_line.width + m_font->getKerning(m_font->getGlyph(m_line.last), ' ');
			if (m_word.first)
				width += m_font->getKerning(space, m_word.first) + m_word.width;
			return width;
		}

		void emitJoined()
		{
			joinWithSpace(m_line.text, m_word.text, m_lines.emplace_back());
		}

		Font const * const m_font;
		int32 const m_maximumWidth;
		// Lines are appended to the caller's vector; nothing already in it is removed.
		std::vector<std::string> & m_lines;
		MeasuredText m_line;
		// Whether the line was ever cut at the join limit.
		bool m_lineCut = false;
		MeasuredText m_word;
		// The text of the last colour group read; empty for "{#}".
		std::string m_color;
		// The colour in force at the current word's first character.
		std::string m_wordColor;
		// The last colour written into the current line's output.
		std::string m_emittedColor;
		// Whether the colour differs from the emitted colour; both change only at the end of a
		// colour group, at an emission and at a line feed.
		bool m_colorDiffers = false;
		// Scratch space for joins, reused so that repeated joins keep its storage.
		std::string m_joined;
	};
}

using namespace UiTextStyleTableNamespace;

char const * const UiTextStyleTable::cms_fileName = "system/uitextstyle_table.xml";
char const * const UiTextStyleTable::cms_defaultStyleName = "<Default>";

void UiTextStyleTable::install()
{
	InitializeChain::add(load, "UiTextStyleTable");
	ExitChain::add(remove, "UiTextStyleTable");
}

void UiTextStyleTable::remove()
{
	ms_defaultTextStyle.reset();
	ms_textStyles.clear();
	ms_textStyleNames.clear();
}

void UiTextStyleTable::load()
{
	CrcString const name(cms_fileName);
	ResourceList::AutoFetch const autoFetch(name);
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(name, false, true);
	read(*reader);
}

void UiTextStyleTable::read(DataFileReadInterface & reader)
{
	// The table is rebuilt from scratch: a fresh default style, no earlier names or styles, and
	// the default name first.
	ms_defaultTextStyle = makeDefaultTextStyle();
	ms_textStyleNames.clear();
	ms_textStyles.clear();
	ms_textStyleNames.emplace_back(cms_defaultStyleName);

	reader.enterForm(cms_textStyleFormTag);
	Tag const version = reader.getCurrentTag();
	if (version == cms_textStyleVersion0001 || version == cms_textStyleVersion0002 || version == cms_textStyleVersion0003)
		readTextStyles(reader, version);
	else
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.exitForm();

	// Sorted from the second entry by the names' bytes, so the default name stays first whatever
	// its characters.
	std::sort(ms_textStyleNames.begin() + 1, ms_textStyleNames.end(), [](CrcString const & lhs, CrcString const & rhs) {
		return std::strcmp(lhs.getString(), rhs.getString()) < 0;
	});
}

std::vector<CrcString> const & UiTextStyleTable::getStyleNames()
{
	// Before any read, or after remove, the list holds only the default name.
	if (ms_textStyleNames.empty())
		ms_textStyleNames.emplace_back(cms_defaultStyleName);
	return ms_textStyleNames;
}

UiTextStyleTable::TextStyleData const & UiTextStyleTable::getDefaultStyle()
{
	// Before the first load (or after the remove) a fresh one, so that callers always draw.
	if (!ms_defaultTextStyle)
		ms_defaultTextStyle = makeDefaultTextStyle();
	return *ms_defaultTextStyle;
}

UiTextStyleTable::TextStyleData const & UiTextStyleTable::findStyle(CrcString const & styleName)
{
	auto const found = ms_textStyles.find(styleName);
	// An unknown name gives the default style, and so does the default name itself unless the file
	// defines a style under it.
	return found != ms_textStyles.end() ? *found->second : getDefaultStyle();
}

std::shared_ptr<Font> const & UiTextStyleTable::getFont(CrcString const & styleName)
{
	return findStyle(styleName).font;
}

// Drops every brace group together with its braces, and an unclosed "{" drops the rest:
// "a{#ff0000}b{c" gives "ab".
std::string UiTextStyleTable::removeMarkup(std::string const & text)
{
	std::string plain;
	plain.reserve(text.size());
	size_t position = 0;
	while (position < text.size())
	{
		size_t const open = text.find('{', position);
		if (open == std::string::npos)
		{
			plain.append(text, position, std::string::npos);
			break;
		}
		plain.append(text, position, open - position);
		size_t const close = text.find('}', open + 1);
		if (close == std::string::npos)
			break;
		position = close + 1;
	}
	return plain;
}

void UiTextStyleTable::drawText(CrcString const & styleName, UiRenderer & renderer, int32 const x, int32 const y, std::string const & text, int const horizontalAlignment, int const verticalAlignment, float const opacity)
{
	TextStyleData const & style = findStyle(styleName);
	if (style.dropShadow)
	{
		// The shadow is queued first so that it draws beneath the text. Its markup is removed so
		// that colour groups cannot recolour it, and its outline also takes the shadow colour.
		std::string const shadow = text.find('{') == std::string::npos ? text : removeMarkup(text);
		renderer.addText(style.font, style.blendMode, x + style.dropShadowOffsetX, y + style.dropShadowOffsetY, shadow.c_str(), style.dropShadowColor, horizontalAlignment, verticalAlignment, style.outline, style.dropShadowColor, opacity);
	}
	renderer.addText(style.font, style.blendMode, x, y, text.c_str(), style.color, horizontalAlignment, verticalAlignment, style.outline, style.outlineColor, opacity);
}

void UiTextStyleTable::wrapText(CrcString const & styleName, std::string const & text, int32 const maximumWidth, std::vector<std::string> & lines)
{
	wrapTextInFont(findStyle(styleName).font.get(), text, maximumWidth, lines);
}

void UiTextStyleTable::wrapTextInFont(Font const * const font, std::string const & text, int32 const maximumWidth, std::vector<std::string> & lines)
{
	TextWrapper(font, maximumWidth, lines).wrap(text);
}

void UiTextStyleTable::validateText(CrcString const & styleName, std::string const & text, int32 const maximumWidth, int32 const maximumLines, std::string const & context, std::string const & secondContext)
{
	// Markup is removed before wrapping, so the count covers plain lines of this text alone, and
	// the warning quotes the plain text.
	std::string const plain = removeMarkup(text);
	std::vector<std::string> lines;
	wrapText(styleName, plain, maximumWidth, lines);
	int const count = static_cast<int>(lines.size());
	WARNING(count > maximumLines, ("%s: %s text(%s) requires too many lines (%d/%d) at max width %d", context.c_str(), secondContext.c_str(), plain.c_str(), count, maximumLines, maximumWidth));
}
