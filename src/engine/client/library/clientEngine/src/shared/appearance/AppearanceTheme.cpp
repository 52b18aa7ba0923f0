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

	template <typename Resource>
	Resource const & keepThemeResourceOnce(std::vector<std::pair<CrcString, Resource>> & kept, CrcString const & name, Resource (*fetch)(CrcString const &))
	{
		auto const found = std::find_if(kept.begin(), kept.end(), [&name](auto const & entry) { return entry.first == name; });
		if (found != kept.end())
			return found->second;
		kept.emplace_back(name, fetch(name));
		return kept.back().second;
	}

	std::shared_ptr<ImageAtlas const> fetchThemeAtlas(CrcString const & name)
	{
		return ImageAtlasList::fetch(name);
	}

	std::shared_ptr<Texture> fetchThemeTexture(CrcString const & name)
	{
		return TextureTemplateList::fetchTexture(name);
	}
}

using namespace AppearanceThemeNamespace;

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
	read(*reader);
	preload();
}

void AppearanceTheme::read(DataFileReadInterface & reader)
{
	reader.enterForm(cms_themeFormTag);
	if (reader.getCurrentTag() != cms_themeVersion0000)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(cms_themeVersion0000);
	while (!reader.isAtEndOfForm())
	{
		reader.enterChunk(cms_themeShaderTag);
		CrcString shaderTemplateName;
		reader.readString(shaderTemplateName);
		readShaderEntryFields(reader, m_shaderEntries[shaderTemplateName]);
		reader.exitChunk();
	}
	reader.exitForm();
	reader.exitForm();
}

void AppearanceTheme::readShaderEntryFields(DataFileReadInterface & reader, ShaderEntry & entry)
{
	entry.colorType = reader.readUint8();
	entry.hueColor = PackedArgb(reader.readUint32());
	reader.readString(entry.colorName);
	while (!reader.isAtEndOfChunk())
	{
		std::string tagText;
		reader.readString(tagText);
		TextureOverride & textureOverride = entry.textureOverrides[DataFileUtilities::convertStringToTag(tagText)];
		textureOverride.textureType = reader.readUint8();
		reader.readString(textureOverride.fileName);
		if (textureOverride.textureType == TT_imageAtlas)
			reader.readString(textureOverride.imageName);
	}
}

void AppearanceTheme::writeShaderEntryFields(DataFileWriteInterface & writer, ShaderEntry const & entry)
{
	writer.writeUint8(static_cast<uint8>(entry.colorType), "ColorType");
	writer.writeUint32(entry.hueColor.getArgb(), "Hue Color");
	writer.writeString(entry.colorName, "Color Name");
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
	m_preloaded = Fetched();
	for (auto const & shaderEntry : m_shaderEntries)
		for (auto const & textureOverride : shaderEntry.second.textureOverrides)
		{
			CrcString const fileName(textureOverride.second.fileName.c_str());
			if (textureOverride.second.textureType == TT_imageAtlas)
				keepThemeResourceOnce(m_preloaded.imageAtlases, fileName, &fetchThemeAtlas);
			else
				keepThemeResourceOnce(m_preloaded.textures, fileName, &fetchThemeTexture);
		}
}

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

void AppearanceTheme::validate() const
{
	char const * const themeName = getName().getString();
	WARNING(m_shaderEntries.empty() && getName() != AppearanceThemeList::getDefaultFileName(), ("AppearanceTheme::validate(%s): theme doesn't customize anything", themeName));

	for (auto const & [shaderTemplateName, entry] : m_shaderEntries)
	{
		if (entry.colorType == CT_colorTable)
			ColorTable::verifyColor(entry.colorName, getName());

		std::shared_ptr<Shader> const shader = ShaderTemplateList::fetch(shaderTemplateName)->createShader();
		Shader::TextureMap const & textures = shader->getTextures();
		for (auto const & texture : textures)
			WARNING(entry.textureOverrides.find(texture.first) == entry.textureOverrides.end(), ("%s has shader %s with tag %s which is not overridden", themeName, shaderTemplateName.getString(), TagString(texture.first).c_str()));

		for (auto const & [tag, textureOverride] : entry.textureOverrides)
		{
			WARNING(textures.find(tag) == textures.end(), ("%s overrides tag %s which doesn't exist in shader template %s", themeName, TagString(tag).c_str(), shaderTemplateName.getString()));
			char reference[127];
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
	return entry.colorType == CT_rgb ? entry.hueColor : ColorTable::findColor(entry.colorName).color;
}

void AppearanceTheme::applyShaderEntry(ShaderEntry const & entry, Shader & shader, PackedArgb & color, Rectangle2d & textureRectangle, Fetched * const fetched)
{
	color = getEntryColor(entry);

	Shader::TextureMap const & textures = shader.getTextures();
	StaticShader * const staticShader = shader.asStaticShader();
	if (textures.empty() || !staticShader)
		return;
	// From here on the shader's texture bindings are its own.
	staticShader->setModifiable();

	Fetched local;
	Fetched & keep = fetched ? *fetched : local;
	for (auto const & [tag, textureOverride] : entry.textureOverrides)
	{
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
		textureRectangle = atlas->findImage(CrcString(textureOverride.imageName.c_str()));
	}
}

void AppearanceTheme::apply(ShaderTemplate const & shaderTemplate, Shader & shader, PackedArgb & color, Rectangle2d & textureRectangle) const
{
	ShaderEntries::const_iterator const found = m_shaderEntries.find(shaderTemplate.getName());
	if (found != m_shaderEntries.end())
		applyShaderEntry(found->second, shader, color, textureRectangle, nullptr);
}

void AppearanceTheme::apply(ShaderPrimitive & primitive) const
{
	PackedArgb color(0xffffffffu);
	Rectangle2d textureRectangle(0.0f, 0.0f, 1.0f, 1.0f);
	std::shared_ptr<Shader> const & shader = primitive.getShader();
	if (shader && shader->getTemplate())
		apply(*shader->getTemplate(), *shader, color, textureRectangle);
	primitive.setColorAndTextureRectangle(textureRectangle, color);
}
