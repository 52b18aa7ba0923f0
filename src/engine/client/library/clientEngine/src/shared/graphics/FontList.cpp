#include "shared/graphics/FontList.h"

#include "shared/core/ClientEngineConfig.h"
#include "shared/graphics/Font.h"
#include "shared/graphics/FontAtlas.h"
#include "shared/graphics/FontTextureTemplate.h"
#include "shared/graphics/FreeTypeFace.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/Os.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/Tag.h"
#include "shared/file/File.h"
#include "shared/file/FileSystem.h"
#include "shared/resource/ResourceList.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace FontListNamespace
{
	typedef std::map<uint32, std::shared_ptr<Font>> FontMap;

	Tag const cms_tableFormTag = makeTag("FTAB");
	Tag const cms_version0000Tag = makeTag("0000");
	Tag const cms_version0001Tag = makeTag("0001");
	Tag const cms_dataTag = makeTag("DATA");
	Tag const cms_fontTag = makeTag("FONT");

	// Screens whose shorter side is above this get the larger atlas and glyph budget.
	int const cms_largeScreenSide = 768;
	// A glyph's kerning range is 16-bit.
	size_t const cms_maximumKerningEntries = 65535;
	// FreeType's own bound on pixel sizes; a table's size is checked against it before it is
	// multiplied by anything.
	int32 const cms_maximumSize = 65535;

	FontMap ms_fonts;
	CrcString ms_defaultFontName("font/defaultfont.fnt");
	std::shared_ptr<Font> ms_defaultFont;

	struct Limits
	{
		// The screen's shorter side; the reference height in server and tool builds.
		int shorterSide;
		int sideLimit;
		size_t glyphDataBudget;
	};

	// What a table gives before its atlas is made: every glyph of every font in one
	// packing list, their coverage one after another in the same order.
	struct AtlasInput
	{
		std::vector<std::shared_ptr<Font>> fonts;
		std::vector<FontAtlas::Size> sizes;
		std::vector<uint8> glyphData;
	};

	// A face's glyphs in the table's order, and the pairs of them it kerns at some size.
	struct FaceGlyphs
	{
		std::vector<uint32> indices;
		FreeTypeFace::KernedPairs kerned;
	};

	Limits getLimits()
	{
		Limits limits;
		limits.shorterSide = Os::isServer() || Os::isTool() ? ClientEngineConfig::getUiReferenceHeight() : std::min(Os::getScreenWidth(), Os::getScreenHeight());
		bool const large = limits.shorterSide > cms_largeScreenSide;
		limits.sideLimit = large ? 2048 : 1024;
		limits.glyphDataBudget = large ? 4194304 : 1048576;
		return limits;
	}

	int computePixelSize(DataFileReadInterface & reader, std::string const & fontName, int32 size, bool byDensity, Limits const & limits);
	void readVersion(DataFileReadInterface & reader, Tag version, Limits const & limits);
	void readFace(DataFileReadInterface & reader, Tag version, FreeTypeLibrary const & library, std::string const & characters, Limits const & limits, AtlasInput & input);
	void rasterise(DataFileReadInterface & reader, Font & font, FreeTypeFace & face, std::string const & characters, FaceGlyphs const & glyphs, Limits const & limits, AtlasInput & input);
	void makeAtlas(AtlasInput const & input, Limits const & limits);
}

using namespace FontListNamespace;

char const * const FontList::cms_fontTableName = "system/font_table.xml";

// ======================================================================
// Install and access

void FontList::install()
{
	InitializeChain::add(load, "FontList");
	ExitChain::add(clear, "FontList");
}

void FontList::clear()
{
	ms_defaultFont.reset();
	ms_fonts.clear();
}

std::shared_ptr<Font> FontList::getFont(CrcString const & name)
{
	FontMap::const_iterator const entry = ms_fonts.find(name.getCrc());
	return entry != ms_fonts.end() ? entry->second : ms_defaultFont;
}

std::shared_ptr<Font> const & FontList::getDefaultFont()
{
	return ms_defaultFont;
}

// ======================================================================
// Loading the table

void FontList::load()
{
	CrcString const name(cms_fontTableName);
	ResourceList::AutoFetch const autoFetch(name);
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(name, false, true);
	load(*reader);
}

void FontList::load(DataFileReadInterface & reader)
{
	ms_fonts.clear();

	reader.enterForm(cms_tableFormTag);
	Tag const version = reader.getCurrentTag();
	if (version == cms_version0000Tag || version == cms_version0001Tag)
		readVersion(reader, version, getLimits());
	else
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.exitForm();

	FontMap::const_iterator const entry = ms_fonts.find(ms_defaultFontName.getCrc());
	FATAL(entry == ms_fonts.end(), ("default font %s not found.", ms_defaultFontName.getString()));
	ms_defaultFont = entry->second;
}

// Both versions: the characters and the default font's name, then one chunk "FONT" per
// TrueType file, each with its fonts; version "0001" adds a flag to each size.
void FontListNamespace::readVersion(DataFileReadInterface & reader, Tag const version, Limits const & limits)
{
	FreeTypeLibrary const library;
	AtlasInput input;
	input.glyphData.reserve(limits.glyphDataBudget);

	reader.enterForm(version);
	reader.enterChunk(cms_dataTag);
	std::string characters;
	reader.readString(characters);
	std::sort(characters.begin(), characters.end(), [](char const a, char const b) { return static_cast<signed char>(a) < static_cast<signed char>(b); });
	reader.readString(ms_defaultFontName);
	reader.exitChunk();

	while (reader.enterChunk(cms_fontTag, true))
	{
		readFace(reader, version, library, characters, limits, input);
		reader.exitChunk();
	}
	reader.exitForm();

	makeAtlas(input, limits);
}

void FontListNamespace::readFace(DataFileReadInterface & reader, Tag const version, FreeTypeLibrary const & library, std::string const & characters, Limits const & limits, AtlasInput & input)
{
	CrcString fileName;
	reader.readString(fileName);
	FileContents const contents = FileSystem::open(fileName, false)->readEntireFileAndClose();
	FreeTypeFace face(library, contents.data, contents.length);

	// The same for every size of the face: the glyphs, and for each the characters it may
	// kern with, so that each size asks only for those pairs.
	FaceGlyphs glyphs;
	glyphs.indices.reserve(characters.size());
	for (char const character : characters)
		glyphs.indices.push_back(face.getCharIndex(static_cast<signed char>(character)));
	face.findKernedPairs(glyphs.indices, glyphs.kerned);

	while (!reader.isAtEndOfChunk())
	{
		bool const byDensity = version == cms_version0001Tag && reader.readInt8() != 0;
		int32 const size = reader.readInt32();
		std::string name;
		reader.readString(name);

		std::shared_ptr<Font> const font = std::make_shared<Font>(CrcString(name));
		face.setPixelSize(computePixelSize(reader, name, size, byDensity, limits));
		rasterise(reader, *font, face, characters, glyphs, limits, input);
		input.fonts.push_back(font);
	}
}

// Sizes are for the reference height, or with the flag for the reference density; both
// divisors come from the client engine's configuration, so a zero one is refused rather than
// divided by, and so is a size that would overflow or make a glyph larger than the atlas.
int FontListNamespace::computePixelSize(DataFileReadInterface & reader, std::string const & fontName, int32 const size, bool const byDensity, Limits const & limits)
{
	char const * const tableName = reader.getFileName().getString();
	FATAL(size < 0 || size > cms_maximumSize, ("FontList: [%s] font %s has the size %d, outside 0 to %d", tableName, fontName.c_str(), size, cms_maximumSize));

	double pixelSize = 0.0;
	if (byDensity)
	{
		float const referenceDpi = ClientEngineConfig::getReferenceDpi();
		FATAL(referenceDpi == 0.0f, ("FontList: [%s] font %s is sized for a reference density of 0 dots per inch, from %s", tableName, fontName.c_str(), ClientEngineConfig::cms_platformFileName));
		pixelSize = std::floor(static_cast<float>(size) * Os::getScreenDpi() / referenceDpi + 0.5f);
	}
	else
	{
		int32 const referenceHeight = ClientEngineConfig::getUiReferenceHeight();
		FATAL(referenceHeight == 0, ("FontList: [%s] font %s is sized for a reference height of 0, from %s", tableName, fontName.c_str(), ClientEngineConfig::cms_platformFileName));
		pixelSize = static_cast<double>(static_cast<int64>(size) * limits.shorterSide / referenceHeight);
	}

	FATAL(!(pixelSize >= 0.0 && pixelSize <= limits.sideLimit), ("FontList: [%s] font %s of size %d has a pixel size outside 0 to the atlas side %d", tableName, fontName.c_str(), size, limits.sideLimit));
	return static_cast<int>(pixelSize);
}

// The face's pixel size is set: every character of the table becomes a glyph with its
// coverage in the atlas input, and its kerning with every character of the table.
void FontListNamespace::rasterise(DataFileReadInterface & reader, Font & font, FreeTypeFace & face, std::string const & characters, FaceGlyphs const & faceGlyphs, Limits const & limits, AtlasInput & input)
{
	int32 const baseline = face.getBaseline();
	std::vector<Font::GlyphEntry> glyphs(characters.size());
	std::vector<Font::KerningEntry> kerning;

	FreeTypeFace::Glyph rendered;
	for (size_t i = 0; i < characters.size(); ++i)
	{
		uint32 const glyphIndex = faceGlyphs.indices[i];
		face.renderGlyph(glyphIndex, rendered);

		Font::GlyphEntry & entry = glyphs[i];
		entry.code = static_cast<signed char>(characters[i]);
		entry.glyph.width = static_cast<uint16>(rendered.width);
		entry.glyph.height = static_cast<uint16>(rendered.rows);
		entry.glyph.advance = static_cast<int16>(rendered.advance);
		entry.glyph.xOffset = static_cast<int16>(rendered.left);
		entry.glyph.yOffset = static_cast<int16>(baseline + 1 - rendered.top);

		input.sizes.push_back(FontAtlas::Size{rendered.width, rendered.rows});
		FATAL(input.glyphData.size() + static_cast<size_t>(rendered.width) * static_cast<size_t>(rendered.rows) > limits.glyphDataBudget, ("Total font glyph data too large"));
		face.appendCoverage(input.glyphData);

		entry.glyph.kerningBegin = static_cast<uint16>(kerning.size());
		for (size_t k = faceGlyphs.kerned.begin[i]; k < faceGlyphs.kerned.begin[i + 1]; ++k)
		{
			size_t const next = faceGlyphs.kerned.right[k];
			int const amount = face.scaleKerning(faceGlyphs.kerned.amount[k]);
			if (amount == 0)
				continue;
			FATAL(kerning.size() >= cms_maximumKerningEntries, ("FontList: [%s] font %s has more than %zu kerning pairs", reader.getFileName().getString(), font.getName().getString(), cms_maximumKerningEntries));
			kerning.push_back(Font::KerningEntry{static_cast<signed char>(characters[next]), amount});
		}
		entry.glyph.kerningEnd = static_cast<uint16>(kerning.size());
	}
	font.setGlyphs(face.getLineHeight(), baseline, std::move(glyphs), std::move(kerning));
}

// One atlas for the glyphs of all fonts; each font then learns where its glyphs lie and is
// entered in the map, replacing a font of the same name.
void FontListNamespace::makeAtlas(AtlasInput const & input, Limits const & limits)
{
	FontAtlas::Layout layout;
	bool const packed = FontAtlas::pack(input.sizes, limits.sideLimit, layout);
	FATAL(!packed || layout.width > limits.sideLimit || layout.height > limits.sideLimit, ("Font texture too large for allowed size"));
	// The fonts' texture keeps its template alive.
	std::shared_ptr<Texture> const texture = std::make_shared<FontTextureTemplate>(FontAtlas::makeImage(layout, input.sizes, input.glyphData))->createTexture();

	size_t next = 0;
	for (std::shared_ptr<Font> const & font : input.fonts)
	{
		font->setAtlas(texture, layout.width, layout.height, layout.positions.data() + next);
		next += font->getGlyphEntries().size();
		ms_fonts[font->getName().getCrc()] = font;
	}
}
