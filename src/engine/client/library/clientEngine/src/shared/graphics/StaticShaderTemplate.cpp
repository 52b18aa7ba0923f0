/*
 * Reads "STAT" shader files into an effect, a material template and a map from tag to texture
 * template, and makes StaticShaders that share them. install registers create for the form, and
 * create builds the template, which loads its file at once. reload reads the file again into the
 * same object. The pass count, render states and effect flags are all answered by the effect, so
 * they can be asked only after a load has set it.
 */
#include "shared/graphics/StaticShaderTemplate.h"

#include "shared/graphics/ShaderEffect.h"
#include "shared/graphics/ShaderEffectList.h"
#include "shared/graphics/ShaderTemplateList.h"
#include "shared/graphics/StaticShader.h"
#include "shared/graphics/TextureTemplate.h"
#include "shared/graphics/TextureTemplateList.h"

#include "shared/core/CallChain.h"
#include "shared/core/DebugFlags.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/file/FileSystem.h"
#include "shared/graphics/ShaderMaterialTemplateList.h"
#include "shared/graphics/TextureSamplerConstants.h"

#include <set>
#include <string>

namespace StaticShaderTemplateNamespace
{
	Tag const cms_staticShaderFormTag = makeTag("STAT");
	Tag const cms_staticShaderVersion0001 = makeTag("0001");
	Tag const cms_staticShaderSourceTag = makeTag("SRC ");
	Tag const cms_staticShaderDataTag = makeTag("DATA");
	Tag const cms_staticShaderTexturesTag = makeTag("TXMS");

	char const * const cms_staticShaderSection = "ClientEngine/StaticShaderTemplate";

	// Registered for tools; nothing reads it.
	bool ms_logSourceFileName = false;
}

using namespace StaticShaderTemplateNamespace;

void StaticShaderTemplate::install()
{
	// Registers create as the maker for shader files whose form is "STAT".
	ShaderTemplateList::assignBinding(cms_staticShaderFormTag, &StaticShaderTemplate::create);
	DebugFlags::registerFlag(ms_logSourceFileName, cms_staticShaderSection, "logSourceFileName");
	ExitChain::add(&StaticShaderTemplate::remove, "StaticShaderTemplate");
}

void StaticShaderTemplate::remove()
{
	// The list may already be gone when the exit chain runs, so the binding is removed only while
	// the list is installed.
	if (ShaderTemplateList::isInstalled())
		ShaderTemplateList::removeBinding(cms_staticShaderFormTag);
	DebugFlags::unregisterFlag(ms_logSourceFileName);
}

std::shared_ptr<ShaderTemplate> StaticShaderTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<StaticShaderTemplate>(fileName, reader);
}

StaticShaderTemplate::StaticShaderTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	ShaderTemplate(fileName),
	m_materialTemplate(),
	m_textureTemplates(),
	m_effect(),
	m_sortLayer(0)
{
	load(reader);
}

StaticShaderTemplate::~StaticShaderTemplate() = default;

std::shared_ptr<Shader> StaticShaderTemplate::createShader() const
{
	// shared_from_this needs the template to be owned by a shared pointer, which create provides.
	// Each shader holds the template alive.
	return std::make_shared<StaticShader>(std::static_pointer_cast<StaticShaderTemplate const>(shared_from_this()), false);
}

std::shared_ptr<Shader> StaticShaderTemplate::createModifiableShader() const
{
	// Differs from createShader only in that the shader may take its own material and textures
	// from the start.
	return std::make_shared<StaticShader>(std::static_pointer_cast<StaticShaderTemplate const>(shared_from_this()), true);
}

bool StaticShaderTemplate::getEffectFlag0() const
{
	return m_effect->getEffectFlag0();
}

bool StaticShaderTemplate::isIntersectable() const
{
	return m_effect->isIntersectable();
}

bool StaticShaderTemplate::isDrawFirst() const
{
	return m_effect->isDrawFirst();
}

bool StaticShaderTemplate::isWorldProjection() const
{
	return m_effect->isWorldProjection();
}

int StaticShaderTemplate::getSortLayer() const
{
	return m_sortLayer;
}

std::shared_ptr<TextureTemplate const> StaticShaderTemplate::findTextureTemplate(Tag const tag) const
{
	TextureTemplateMap::const_iterator const found = m_textureTemplates.find(tag);
	// An absent tag and a placeholder both give an empty pointer here.
	return found == m_textureTemplates.end() ? std::shared_ptr<TextureTemplate const>() : found->second;
}

int StaticShaderTemplate::getNumberOfPasses() const
{
	return m_effect->getNumberOfPasses();
}

RenderStateConstants const & StaticShaderTemplate::getRenderStateConstants(int const pass) const
{
	return m_effect->getRenderStateConstants(pass);
}

void StaticShaderTemplate::validate() const
{
	// Tags beginning with "_" are the facade's global textures.
	std::set<Tag> sampled;
	for (int pass = 0; pass < m_effect->getNumberOfPasses(); ++pass)
	{
		TextureSamplerConstants const & samplers = m_effect->getTextureSamplerConstants(pass);
		for (int i = 0; i < samplers.getNumberOfConstants(); ++i)
		{
			Tag const tag = samplers.getConstant(i).tag;
			// Tags whose lowest byte is '_' are skipped. The set drops tags repeated across
			// passes, so each tag the template lacks warns once.
			if ((tag & 0xffu) != static_cast<Tag>('_'))
				sampled.insert(tag);
		}
	}
	for (Tag const tag : sampled)
		WARNING(m_textureTemplates.find(tag) == m_textureTemplates.end(), ("StaticShaderTemplate::validate(%s): ShaderEffect %s specifies tag %s which is not specified by the ShaderTemplate", getName().getString(), m_effect->getName().getString(), TagString(tag).c_str()));

	// Placeholders have no template and so no file to check.
	for (auto const & entry : m_textureTemplates)
		WARNING(entry.second && !FileSystem::exists(entry.second->getName()), ("%s specifies %s which does not exist", getName().getString(), entry.second->getName().getString()));
}

// The file that was read: the list's default file when the requested one was missing.
void StaticShaderTemplate::reload()
{
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(getFileName(), false, true);
	// A file that cannot be opened leaves the template as it was.
	if (!reader)
		return;
	// The map must be emptied because loadTextures treats a tag already present as a fatal repeat.
	// The effect, material and sort layer are simply overwritten.
	m_textureTemplates.clear();
	load(*reader);
}

void StaticShaderTemplate::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_staticShaderFormTag);
	// Only version "0001" is read; any other tag is reported as an unknown version.
	if (reader.getCurrentTag() == cms_staticShaderVersion0001)
		load0001(reader);
	else
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.exitForm();
}

void StaticShaderTemplate::load0001(DataFileReadInterface & reader)
{
	reader.enterForm(cms_staticShaderVersion0001);
	// The source chunk may be absent; when present it is skipped unread.
	if (reader.enterChunk(cms_staticShaderSourceTag, true))
		reader.exitChunkSkipping();

	reader.enterChunk(cms_staticShaderDataTag);
	CrcString effectName;
	reader.readString(effectName);
	m_sortLayer = reader.readInt32();
	reader.exitChunk();

	// The effect must be fetched before the textures, because loadTextures asks it which tags its
	// passes use.
	m_effect = ShaderEffectList::fetch(effectName);
	// The material is read from the reader at its current position, just after the "DATA" chunk,
	// whether it is embedded or given by reference.
	m_materialTemplate = ShaderMaterialTemplateList::fetch(reader);
	loadTextures(reader);
	reader.exitForm();
}

void StaticShaderTemplate::loadTextures(DataFileReadInterface & reader)
{
	reader.enterChunk(cms_staticShaderTexturesTag);
	int32 const count = reader.readInt32();
	// Each entry is read from the chunk's bytes, so a count larger than they hold ends in
	// the reader's error, not in memory reserved for it.
	for (int32 i = 0; i < count; ++i)
	{
		std::string tagText;
		reader.readString(tagText);
		bool const placeholder = reader.readInt8() != 0;
		CrcString textureName;
		reader.readString(textureName);

		// An entry with an empty tag has already been read in full, which keeps the reader in step
		// for the next entry, and is then ignored.
		if (tagText.empty())
			continue;
		FATAL(tagText.size() != 4, ("Invalid string passed to ConvertTagToString(%s).", tagText.c_str()));
		Tag const tag = tagFromText(tagText.c_str());
		FATAL(m_textureTemplates.find(tag) != m_textureTemplates.end(), ("%s: texture tag %s already specified", reader.getFileName().getString(), tagText.c_str()));

		// A placeholder is kept even when no pass uses its tag. A texture entry is kept, and its
		// file fetched, only when the effect uses the tag, so files of unused tags are never
		// fetched.
		if (placeholder)
			m_textureTemplates.emplace(tag, std::shared_ptr<TextureTemplate const>());
		else if (m_effect->usesTextureTag(tag))
			m_textureTemplates.emplace(tag, TextureTemplateList::fetch(textureName));
	}
	reader.exitChunk();
}
