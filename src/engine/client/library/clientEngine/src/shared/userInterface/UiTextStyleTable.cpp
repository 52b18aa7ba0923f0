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
		return PackedArgb((alpha << 24) | (red << 16) | (green << 8) | blue);
	}

	void readTextStyles(DataFileReadInterface & reader, Tag const version)
	{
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

			ms_textStyleNames.push_back(style->name);
			ms_textStyles[style->name] = style;
		}
		reader.exitForm();
	}

	// ======================================================================
	// Wrapping

	// Joined texts are cut here, as the fixed buffer they were once joined into.
	size_t const cms_maximumJoinLength = 511;

	void joinWithSpace(std::string const & first, std::string const & second, std::string & out)
	{
		out.assign(first);
		out.push_back(' ');
		out.append(second);
		if (out.size() > cms_maximumJoinLength)
			out.resize(cms_maximumJoinLength);
	}

	int32 measureWrapText(Font const * const font, std::string const & text)
	{
		return font ? UiRenderer::getTextWidth(*font, text.c_str()) : 0;
	}

	void appendColorGroup(std::string & out, std::string const & color)
	{
		out.append("{#");
		out.append(color);
		out.push_back('}');
	}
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

	std::sort(ms_textStyleNames.begin() + 1, ms_textStyleNames.end(), [](CrcString const & lhs, CrcString const & rhs) {
		return std::strcmp(lhs.getString(), rhs.getString()) < 0;
	});
}

std::vector<CrcString> const & UiTextStyleTable::getStyleNames()
{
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
	return found != ms_textStyles.end() ? *found->second : getDefaultStyle();
}

std::shared_ptr<Font> const & UiTextStyleTable::getFont(CrcString const & styleName)
{
	return findStyle(styleName).font;
}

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
		std::string const shadow = text.find('{') == std::string::npos ? text : removeMarkup(text);
		renderer.addText(style.font, style.blendMode, x + style.dropShadowOffsetX, y + style.dropShadowOffsetY, shadow.c_str(), style.dropShadowColor, horizontalAlignment, verticalAlignment, style.outline, style.dropShadowColor, opacity);
	}
	renderer.addText(style.font, style.blendMode, x, y, text.c_str(), style.color, horizontalAlignment, verticalAlignment, style.outline, style.outlineColor, opacity);
}

void UiTextStyleTable::wrapText(CrcString const & styleName, std::string const & text, int32 const maximumWidth, std::vector<std::string> & lines)
{
	Font const * const font = findStyle(styleName).font.get();

	enum State
	{
		S_normal,
		S_inGroup,
		S_inColorGroup
	};

	std::string line;
	std::string word;
	std::string color;
	std::string wordColor;
	std::string emittedColor;
	std::string joined;
	State state = S_normal;

	for (char const c : text)
	{
		if (state == S_inColorGroup)
		{
			if (c == '}')
				state = S_normal;
			else
				color.push_back(c);
			continue;
		}
		if (state == S_inGroup)
		{
			if (c == '#')
			{
				color.clear();
				state = S_inColorGroup;
			}
			else if (c == '}')
				state = S_normal;
			continue;
		}

		if (c == '\n')
		{
			if (!word.empty())
			{
				joinWithSpace(line, word, joined);
				lines.push_back(joined);
			}
			else
				lines.push_back(line);
			line.clear();
			word.clear();
			color.clear();
			emittedColor.clear();
		}
		else if (c == ' ')
		{
			if (!line.empty())
			{
				joinWithSpace(line, word, joined);
				line.swap(joined);
			}
			else
				line = word;
			word.clear();
		}
		else if (c == '{')
			state = S_inGroup;
		else
		{
			if (word.empty())
				wordColor = color;
			if (color != emittedColor)
			{
				appendColorGroup(word, color);
				emittedColor = color;
			}
			word.push_back(c);

			joinWithSpace(line, word, joined);
			if (measureWrapText(font, joined) > maximumWidth)
			{
				if (!line.empty())
				{
					lines.push_back(line);
					line.clear();
					if (!wordColor.empty())
					{
						std::string prefixed;
						appendColorGroup(prefixed, wordColor);
						prefixed.append(word);
						word.swap(prefixed);
					}
				}
				else
				{
					std::string broken;
					appendColorGroup(broken, wordColor);
					broken.append(word, 0, word.size() - 1);
					lines.push_back(broken);
					char const last = word.back();
					word.clear();
					appendColorGroup(word, color);
					word.push_back(last);
					wordColor = color;
				}
			}
		}
	}

	if (!line.empty())
	{
		joinWithSpace(line, word, joined);
		lines.push_back(joined);
	}
	else
		lines.push_back(word);
}

void UiTextStyleTable::validateText(CrcString const & styleName, std::string const & text, int32 const maximumWidth, int32 const maximumLines, std::string const & context, std::string const & secondContext)
{
	std::string const plain = removeMarkup(text);
	std::vector<std::string> lines;
	wrapText(styleName, plain, maximumWidth, lines);
	int const count = static_cast<int>(lines.size());
	WARNING(count > maximumLines, ("%s: %s text(%s) requires too many lines (%d/%d) at max width %d", context.c_str(), secondContext.c_str(), plain.c_str(), count, maximumLines, maximumWidth));
}
