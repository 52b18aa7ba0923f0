/*
 * Loads a theme file into a map from shader template name to entry, fetches and holds every file
 * its overrides name, and applies an entry to a shader. Loading runs reload, then read, then
 * preload. The editor path runs the other way: encodeData builds one element per entry, and
 * decodeData rebuilds the map from the elements, swaps it in, preloads again and fires the changed
 * event. Encoding and decoding show only the two colour and texture choices. Any other stored type
 * value is shown as the second choice and kept as long as the editor does not switch the type.
 */
#include "shared/appearance/AppearanceTheme.h"

#include "shared/appearance/AppearanceThemeList.h"
#include "shared/appearance/ColorTable.h"
#include "shared/graphics/Shader.h"
#include "shared/graphics/ShaderPrimitive.h"
#include "shared/graphics/ShaderTemplate.h"
#include "shared/graphics/ShaderTemplateList.h"
#include "shared/graphics/StaticShader.h"
#include "shared/graphics/TextureTemplateList.h"
#include "shared/imageAtlas/ImageAtlas.h"
#include "shared/imageAtlas/ImageAtlasList.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/IconValidator.h"
#include "shared/file/FileSystem.h"

#include <algorithm>
#include <cstdio>

namespace AppearanceThemeNamespace
{
	Tag const cms_themeFormTag = makeTag("ATHM");
	Tag const cms_themeVersion0000 = makeTag("0000");
	Tag const cms_themeShaderTag = makeTag("SHAD");

	// Finds the name by linear search and fetches only on first sight, so two overrides naming one
	// file share one fetch. The returned reference points into the vector and lasts only until a
	// later append may reallocate it.
	template <typename Resource>
	Resource const & keepThemeResourceOnce(std::vector<std::pair<CrcString, Resource>> & kept, CrcString const & name, Resource (*fetch)(CrcString const &))
	{
		auto const found = std::find_if(kept.begin(), kept.end(), [&name](auto const & entry) { return entry.first == name; });
		if (found != kept.end())
			return found->second;
		kept.emplace_back(name, fetch(name));
		return kept.back().second;
	}

	// Adapters that give keepThemeResourceOnce a plain function pointer for each resource list.
	std::shared_ptr<ImageAtlas const> fetchThemeAtlas(CrcString const & name)
	{
		return ImageAtlasList::fetch(name);
	}

	std::shared_ptr<Texture> fetchThemeTexture(CrcString const & name)
	{
		return TextureTemplateList::fetchTexture(name);
	}

	// Encoding and decoding must use the same field names, or decoded fields fall back to the old
	// values.
	char const * const cms_shaderTemplatesField = "ShaderTemplates";
	char const * const cms_shaderTemplateField = "ShaderTemplate";
	char const * const cms_colorTypeField = "ColorType";
	char const * const cms_hueColorField = "Hue Color";
	char const * const cms_colorNameField = "Color Name";
	char const * const cms_textureTypeField = "TextureType";
	char const * const cms_textureField = "Texture";
	char const * const cms_imageField = "Image";

	// getChoice returns the index as the ColorType value, so index 0 must stay CT_rgb and index 1
	// CT_colorTable.
	std::vector<CrcString> const & getColorTypeChoices()
	{
		static std::vector<CrcString> const choices = {CrcString("CT_rgb"), CrcString("CT_colorTable")};
		return choices;
	}

	// The index is the TextureType value, so index 0 must stay TT_imageAtlas and index 1
	// TT_texture.
	std::vector<CrcString> const & getTextureTypeChoices()
	{
		static std::vector<CrcString> const choices = {CrcString("TT_imageAtlas"), CrcString("TT_texture")};
		return choices;
	}

	// Files may hold any non-zero type; the editor offers the two.
	int normalColorType(int const colorType)
	{
		// For example, a stored 7 shows as CT_colorTable, and getEntryColor also treats it as a
		// colour-table name.
		return colorType == AppearanceTheme::CT_rgb ? AppearanceTheme::CT_rgb : AppearanceTheme::CT_colorTable;
	}

	// Any value other than 0 maps to TT_texture, as applyShaderEntry and preload also treat it.
	int normalTextureType(int const textureType)
	{
		return textureType == AppearanceTheme::TT_imageAtlas ? AppearanceTheme::TT_imageAtlas : AppearanceTheme::TT_texture;
	}

	// The index of the selected choice; the fallback when the field is missing or names none.
	int getChoice(DataEncoder const & encoder, char const * const field, std::vector<CrcString> const & choices, int const fallback)
	{
		CrcString selected;
		if (!encoder.getStringSelection(field, selected))
			return fallback;
		// Example: a selection of "CT_colorTable" gives index 1, and an unlisted string gives the
		// fallback.
		auto const found = std::find(choices.begin(), choices.end(), selected);
		return found == choices.end() ? fallback : static_cast<int>(found - choices.begin());
	}

	DataEncoder encodeTextureOverride(AppearanceTheme::TextureOverride const & textureOverride)
	{
		DataEncoder encoder;
		int const textureType = normalTextureType(textureOverride.textureType);
		// The normalized type indexes the choices, so an odd stored value cannot read past the
		// two-element vector.
		encoder.setStringSelection(cms_textureTypeField, getTextureTypeChoices(), getTextureTypeChoices()[static_cast<size_t>(textureType)]);
		// A texture gets a file picker; an atlas gets an icon picker that edits both the file and
		// the image name.
		if (textureType == AppearanceTheme::TT_texture)
			encoder.setFileName(cms_textureField, "Select Texture", "texture", CrcString(textureOverride.fileName.c_str()), false);
		else
			encoder.setIcon(cms_imageField, textureOverride.fileName, textureOverride.imageName);
		return encoder;
	}

	DataEncoder encodeShaderEntry(CrcString const & shaderTemplateName, AppearanceTheme::ShaderEntry const & entry)
	{
		DataEncoder encoder;
		encoder.setFileName(cms_shaderTemplateField, "Select ShaderTemplate", "shader", shaderTemplateName, false);
		int const colorType = normalColorType(entry.colorType);
		encoder.setStringSelection(cms_colorTypeField, getColorTypeChoices(), getColorTypeChoices()[static_cast<size_t>(colorType)]);
		if (colorType == AppearanceTheme::CT_rgb)
			encoder.setColor(cms_hueColorField, entry.hueColor);
		else
		{
			std::vector<CrcString> colorNames;
			// Every colour of the colour table is offered, and the entry's current name is the one
			// selected.
			for (ColorTable::Entry const & color : ColorTable::getColors())
				colorNames.push_back(color.name);
			encoder.setStringSelection(cms_colorNameField, colorNames, entry.colorName);
		}

		// The list's element template has no shader name, so it gets no per-tag sub-encoders and
		// no shader is fetched for it.
		if (shaderTemplateName.isEmpty())
			return encoder;
		// Shown for tags that have no override: atlas type with empty names. decodeShaderEntry
		// drops it again unless a file is chosen.
		static AppearanceTheme::TextureOverride const unchanged;
		// A shader is created only to list its texture tags, one sub-encoder per tag.
		std::shared_ptr<Shader> const shader = ShaderTemplateList::fetch(shaderTemplateName)->createShader();
		for (auto const & texture : shader->getTextures())
		{
			auto const textureOverride = entry.textureOverrides.find(texture.first);
			// The sub-encoder is named by the four-character tag text, and decodeShaderEntry picks
			// overrides out by exactly that length.
			encoder.setSubEncoder(TagString(texture.first).toString(), encodeTextureOverride(textureOverride == entry.textureOverrides.end() ? unchanged : textureOverride->second));
		}
		return encoder;
	}

	// The entry of an element, starting from what the theme held for that shader.
	void decodeShaderEntry(DataEncoder const & element, AppearanceTheme::ShaderEntry & entry)
	{
		int const oldColorType = normalColorType(entry.colorType);
		// A missing or unknown selection keeps the old type, so the fields below are read as
		// before.
		int const colorType = getChoice(element, cms_colorTypeField, getColorTypeChoices(), oldColorType);
		// Switching type resets the name and the hue to opaque white rather than reading the other
		// type's field. A failed read in the branches below leaves the old value.
		if (colorType != oldColorType)
		{
			entry.colorType = colorType;
			entry.colorName = CrcString();
			entry.hueColor = PackedArgb(0xffffffffu);
		}
		else if (colorType == AppearanceTheme::CT_rgb)
			static_cast<void>(element.getColor(cms_hueColorField, entry.hueColor));
		else
			static_cast<void>(element.getStringSelection(cms_colorNameField, entry.colorName));

		// Element fields such as ColorType or Color Name are longer than four characters and are
		// skipped. Overrides whose tags the element lacks stay as they were in the entry.
		for (int i = 0; i < element.getNumberOfEntries(); ++i)
		{
			std::string const & name = element.getEntryName(i);
			DataEncoder fields;
			if (name.size() != 4 || !element.getSubEncoder(name, fields))
				continue;
			Tag const tag = tagFromText(name.c_str());
			auto const existing = entry.textureOverrides.find(tag);
			// Starting from the existing override keeps any field the editor did not send.
			AppearanceTheme::TextureOverride textureOverride = existing == entry.textureOverrides.end() ? AppearanceTheme::TextureOverride() : existing->second;
			int const oldTextureType = normalTextureType(textureOverride.textureType);
			int const textureType = getChoice(fields, cms_textureTypeField, getTextureTypeChoices(), oldTextureType);
			// Example: a tag with no override whose type is switched ends with an empty file name,
			// so the rule below does not store it.
			if (textureType != oldTextureType)
			{
				textureOverride.textureType = textureType;
				textureOverride.fileName.clear();
				textureOverride.imageName.clear();
			}
			else if (textureType == AppearanceTheme::TT_texture)
			{
				CrcString fileName;
				// A missing file field leaves the old file name.
				if (fields.getFileName(cms_textureField, fileName))
					textureOverride.fileName = fileName.getStdString();
			}
			else
				static_cast<void>(fields.getIcon(cms_imageField, textureOverride.fileName, textureOverride.imageName));

			// The editor shows every tag of the shader; one never overridden and still
			// naming no file stays without an override.
			if (existing != entry.textureOverrides.end() || !textureOverride.fileName.empty())
				entry.textureOverrides[tag] = textureOverride;
		}
	}
}

using namespace AppearanceThemeNamespace;

// Reads and preloads during construction, so a fetched theme already holds its entries and
// resources.
AppearanceTheme::AppearanceTheme(CrcString const & fileName) :
	FileResource(fileName),
	m_shaderEntries(),
	m_preloaded()
{
	reload();
}

AppearanceTheme::~AppearanceTheme() = default;

void AppearanceTheme::reload()
{
	// A theme standing in for a missing file keeps that file's name; reading that name with
	// failure not allowed would end a reset, so it reads its own file until the name exists.
	CrcString const & name = getName();
	CrcString const & fileName = !name.isEmpty() && name != getFileName() && FileSystem::exists(name) ? name : getFileName();
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(fileName, false, true);
	// read fills the map through operator[] and does not clear it first, so an entry from an
	// earlier read remains unless the file has the same shader.
	read(*reader);
	preload();
}

void AppearanceTheme::read(DataFileReadInterface & reader)
{
	reader.enterForm(cms_themeFormTag);
	// Only version 0000 is known; any other version tag is reported through DataFileUtilities.
	if (reader.getCurrentTag() != cms_themeVersion0000)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(cms_themeVersion0000);
	// Each chunk up to the end of the form is one shader.
	while (!reader.isAtEndOfForm())
	{
		reader.enterChunk(cms_themeShaderTag);
		CrcString shaderTemplateName;
		reader.readString(shaderTemplateName);
		// operator[] creates a default entry for a new name. A repeated name has its colour fields
		// overwritten and its overrides merged by tag.
		readShaderEntryFields(reader, m_shaderEntries[shaderTemplateName]);
		reader.exitChunk();
	}
	reader.exitForm();
	reader.exitForm();
}

void AppearanceTheme::readShaderEntryFields(DataFileReadInterface & reader, ShaderEntry & entry)
{
	// The order must match writeShaderEntryFields exactly: uint8 type, uint32 hue, string name,
	// then overrides until the chunk ends, with no count stored.
	entry.colorType = reader.readUint8();
	entry.hueColor = PackedArgb(reader.readUint32());
	reader.readString(entry.colorName);
	while (!reader.isAtEndOfChunk())
	{
		std::string tagText;
		reader.readString(tagText);
		// Tags are stored as text, which the writer produces with TagString, so a round trip gives
		// the same Tag key.
		TextureOverride & textureOverride = entry.textureOverrides[DataFileUtilities::convertStringToTag(tagText)];
		textureOverride.textureType = reader.readUint8();
		reader.readString(textureOverride.fileName);
		// An image name is present only for type 0. Any other type reads just the file, as the
		// writer writes it.
		if (textureOverride.textureType == TT_imageAtlas)
			reader.readString(textureOverride.imageName);
	}
}

void AppearanceTheme::writeShaderEntryFields(DataFileWriteInterface & writer, ShaderEntry const & entry)
{
	writer.writeUint8(static_cast<uint8>(entry.colorType), "ColorType");
	writer.writeUint32(entry.hueColor.getArgb(), "Hue Color");
	writer.writeString(entry.colorName, "Color Name");
	// Overrides are written in the map's Tag order. The end of the chunk marks where they stop.
	for (auto const & [tag, textureOverride] : entry.textureOverrides)
	{
		writer.writeString(TagString(tag).toString(), nullptr);
		writer.writeUint8(static_cast<uint8>(textureOverride.textureType), "TextureType");
		writer.writeString(textureOverride.fileName, nullptr);
		if (textureOverride.textureType == TT_imageAtlas)
			writer.writeString(textureOverride.imageName, nullptr);
	}
}

void AppearanceTheme::preload()
{
	// Drops everything held before fetching again, so resources of removed overrides are released.
	// Example: three overrides naming two distinct files leave two entries.
	m_preloaded = Fetched();
	for (auto const & shaderEntry : m_shaderEntries)
		for (auto const & textureOverride : shaderEntry.second.textureOverrides)
		{
			CrcString const fileName(textureOverride.second.fileName.c_str());
			// Any type other than TT_imageAtlas is fetched as a texture, matching
			// applyShaderEntry.
			if (textureOverride.second.textureType == TT_imageAtlas)
				keepThemeResourceOnce(m_preloaded.imageAtlases, fileName, &fetchThemeAtlas);
			else
				keepThemeResourceOnce(m_preloaded.textures, fileName, &fetchThemeTexture);
		}
}

// Mirrors read, with one chunk per entry in map order, so a saved file names each shader once.
void AppearanceTheme::save(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_themeFormTag);
	writer.insertForm(cms_themeVersion0000);
	for (auto const & [shaderTemplateName, entry] : m_shaderEntries)
	{
		writer.insertChunk(cms_themeShaderTag);
		writer.writeString(shaderTemplateName, nullptr);
		writeShaderEntryFields(writer, entry);
		writer.exitChunk();
	}
	writer.exitForm();
	writer.exitForm();
}

void AppearanceTheme::encodeData(DataEncoder & encoder) const
{
	// The template element comes from an empty name and a default entry: colour-table type, white
	// hue and no tag sub-encoders.
	DataEncoder elementTemplate = encodeShaderEntry(CrcString(), ShaderEntry());
	std::vector<DataEncoder> elements;
	elements.reserve(m_shaderEntries.size());
	for (auto const & [shaderTemplateName, entry] : m_shaderEntries)
		elements.push_back(encodeShaderEntry(shaderTemplateName, entry));
	encoder.setList(cms_shaderTemplatesField, elementTemplate, elements);
}

void AppearanceTheme::decodeData(DataEncoder const & encoder)
{
	std::vector<DataEncoder> elements;
	// With no list field, the entries and preloaded resources stay as they are, but the changed
	// event still fires.
	if (encoder.getList(cms_shaderTemplatesField, elements))
	{
		ShaderEntries decoded;
		for (DataEncoder const & element : elements)
		{
			CrcString shaderTemplateName;
			// Elements without a shader template are dropped. If two elements name one template,
			// the later one wins, and both start from the old entry.
			if (!element.getFileName(cms_shaderTemplateField, shaderTemplateName) || shaderTemplateName.isEmpty())
				continue;
			auto const existing = m_shaderEntries.find(shaderTemplateName);
			// Starting from the old entry keeps stored type values and overrides the editor did
			// not show.
			ShaderEntry entry = existing == m_shaderEntries.end() ? ShaderEntry() : existing->second;
			decodeShaderEntry(element, entry);
			decoded[shaderTemplateName] = std::move(entry);
		}
		// Swapping in the decoded map removes shaders the list no longer names before preload
		// refetches.
		m_shaderEntries.swap(decoded);
		preload();
	}
	FileResource::getChangedEvent().fire(*this);
}

void AppearanceTheme::validate() const
{
	char const * const themeName = getName().getString();
	// The default theme may be empty without a warning; any other empty theme is flagged.
	WARNING(m_shaderEntries.empty() && getName() != AppearanceThemeList::getDefaultFileName(), ("AppearanceTheme::validate(%s): theme doesn't customize anything", themeName));

	for (auto const & [shaderTemplateName, entry] : m_shaderEntries)
	{
		if (entry.colorType == CT_colorTable)
			ColorTable::verifyColor(entry.colorName, getName());

		std::shared_ptr<Shader> const shader = ShaderTemplateList::fetch(shaderTemplateName)->createShader();
		Shader::TextureMap const & textures = shader->getTextures();
		// Warns once for each shader tag that the entry leaves without an override.
		for (auto const & texture : textures)
			WARNING(entry.textureOverrides.find(texture.first) == entry.textureOverrides.end(), ("%s has shader %s with tag %s which is not overridden", themeName, shaderTemplateName.getString(), TagString(texture.first).c_str()));

		for (auto const & [tag, textureOverride] : entry.textureOverrides)
		{
			// Warns for overrides of tags the shader lacks, which applyShaderEntry skips.
			WARNING(textures.find(tag) == textures.end(), ("%s overrides tag %s which doesn't exist in shader template %s", themeName, TagString(tag).c_str(), shaderTemplateName.getString()));
			char reference[127];
			// The "theme|shader|tag" text names the place in the warnings and in the icon check.
			snprintf(reference, sizeof(reference), "%s|%s|%s", themeName, shaderTemplateName.getString(), TagString(tag).c_str());
			WARNING(textureOverride.fileName.empty(), ("Missing image atlas entry for tag %s", reference));
			if (textureOverride.textureType == TT_imageAtlas)
				IconValidator::validate(textureOverride.fileName, textureOverride.imageName, CrcString(reference));
		}
	}
}

bool AppearanceTheme::hasShader(CrcString const & shaderTemplateName) const
{
	return m_shaderEntries.find(shaderTemplateName) != m_shaderEntries.end();
}

AppearanceTheme::ShaderEntries const & AppearanceTheme::getShaderEntries() const
{
	return m_shaderEntries;
}

// This counts distinct files held after preload, not overrides. Example: two tags using one atlas
// count as 1.
int AppearanceTheme::getNumberOfPreloadedImageAtlases() const
{
	return static_cast<int>(m_preloaded.imageAtlases.size());
}

int AppearanceTheme::getNumberOfPreloadedTextures() const
{
	return static_cast<int>(m_preloaded.textures.size());
}

PackedArgb AppearanceTheme::getEntryColor(ShaderEntry const & entry)
{
	// Only CT_rgb uses the stored hue. Every other type looks up the colour name.
	return entry.colorType == CT_rgb ? entry.hueColor : ColorTable::findColor(entry.colorName).color;
}

void AppearanceTheme::applyShaderEntry(ShaderEntry const & entry, Shader & shader, PackedArgb & color, Rectangle2d & textureRectangle, Fetched * const fetched)
{
	// The tint is set before the early return, so a shader with no textures, or one that is not
	// static, still gets the colour.
	color = getEntryColor(entry);

	Shader::TextureMap const & textures = shader.getTextures();
	StaticShader * const staticShader = shader.asStaticShader();
	// Returning here leaves textureRectangle as the caller set it.
	if (textures.empty() || !staticShader)
		return;
	// From here on the shader's texture bindings are its own.
	staticShader->setModifiable();

	Fetched local;
	// With no Fetched, resources are held in local only for this call. Each file is still fetched
	// once within the call.
	Fetched & keep = fetched ? *fetched : local;
	for (auto const & [tag, textureOverride] : entry.textureOverrides)
	{
		// Overrides with no file, or with tags the shader lacks, change nothing.
		if (textureOverride.fileName.empty() || textures.find(tag) == textures.end())
			continue;
		CrcString const fileName(textureOverride.fileName.c_str());
		if (textureOverride.textureType != TT_imageAtlas)
		{
			staticShader->setTexture(tag, keepThemeResourceOnce(keep.textures, fileName, &fetchThemeTexture));
			continue;
		}
		std::shared_ptr<ImageAtlas const> const & atlas = keepThemeResourceOnce(keep.imageAtlases, fileName, &fetchThemeAtlas);
		staticShader->setTexture(tag, atlas->getTexture());
		// Each atlas override overwrites the rectangle, so with several the one with the greatest
		// Tag in map order wins.
		textureRectangle = atlas->findImage(CrcString(textureOverride.imageName.c_str()));
	}
}

void AppearanceTheme::apply(ShaderTemplate const & shaderTemplate, Shader & shader, PackedArgb & color, Rectangle2d & textureRectangle) const
{
	// Looked up by the template's name, which must equal the name stored in the theme file.
	ShaderEntries::const_iterator const found = m_shaderEntries.find(shaderTemplate.getName());
	if (found != m_shaderEntries.end())
		applyShaderEntry(found->second, shader, color, textureRectangle, nullptr);
}

void AppearanceTheme::apply(ShaderPrimitive & primitive) const
{
	PackedArgb color(0xffffffffu);
	Rectangle2d textureRectangle(0.0f, 0.0f, 1.0f, 1.0f);
	std::shared_ptr<Shader> const & shader = primitive.getShader();
	// A primitive with no shader or no template still receives the defaults set above.
	if (shader && shader->getTemplate())
		apply(*shader->getTemplate(), *shader, color, textureRectangle);
	primitive.setColorAndTextureRectangle(textureRectangle, color);
}
