#include "shared/userInterface/UiBlendModeTable.h"

#include "shared/graphics/Shader.h"
#include "shared/graphics/ShaderTemplate.h"
#include "shared/graphics/ShaderTemplateList.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/Tag.h"
#include "shared/event/EventContext.h"
#include "shared/resource/FileResource.h"
#include "shared/resource/ResourceList.h"

#include <unordered_map>

namespace UiBlendModeTableNamespace
{
	Tag const cms_formTag = makeTag("UBMT");
	Tag const cms_versionTag = makeTag("0000");
	Tag const cms_fontTag = makeTag("FONT");
	Tag const cms_imageTag = makeTag("IMAG");

	struct Kind
	{
		std::vector<CrcString> names;
		std::unordered_map<uint32, std::shared_ptr<Shader>> shaders;
		uint32 defaultId = 0;

		void clear()
		{
			names.clear();
			shaders.clear();
			defaultId = 0;
		}
	};

	Kind ms_fonts;
	Kind ms_images;
	std::unique_ptr<LocalEventContext> ms_eventContext;

	// A later entry of the same name replaces the earlier shader; the names keep both.
	void readKind(DataFileReadInterface & reader, Tag const tag, Kind & kind)
	{
		reader.enterChunk(tag);
		while (!reader.isAtEndOfChunk())
		{
			CrcString name;
			std::string shaderFileName;
			reader.readString(name);
			reader.readString(shaderFileName);
			kind.names.push_back(name);
			std::shared_ptr<Shader> shader;
			if (!shaderFileName.empty())
				shader = ShaderTemplateList::fetch(CrcString(shaderFileName))->createModifiableShader();
			kind.shaders[name.getCrc()] = shader;
		}
		reader.exitChunk();
		kind.defaultId = kind.names.empty() ? 0 : kind.names.front().getCrc();
	}

	std::shared_ptr<Shader> findShader(Kind const & kind, uint32 const id)
	{
		auto const found = kind.shaders.find(id);
		return found == kind.shaders.end() ? std::shared_ptr<Shader>() : found->second;
	}
}

using namespace UiBlendModeTableNamespace;

char const * const UiBlendModeTable::cms_fileName = "system/uiblendmode_table.xml";

void UiBlendModeTable::install()
{
	ms_eventContext = std::make_unique<LocalEventContext>();
	InitializeChain::add(load, "UiBlendModeTable");
	ExitChain::add(remove, "UiBlendModeTable");
}

void UiBlendModeTable::remove()
{
	ms_eventContext.reset();
	ms_fonts.clear();
	ms_images.clear();
}

void UiBlendModeTable::load()
{
	CrcString const name(cms_fileName);
	ResourceList::AutoFetch const autoFetch(name);
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(name, false, true);
	read(*reader);
}

void UiBlendModeTable::read(DataFileReadInterface & reader)
{
	ms_fonts.clear();
	ms_images.clear();
	reader.enterForm(cms_formTag);
	if (reader.getCurrentTag() == cms_versionTag)
	{
		reader.enterForm(cms_versionTag);
		readKind(reader, cms_fontTag, ms_fonts);
		readKind(reader, cms_imageTag, ms_images);
		reader.exitForm();
	}
	else
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.exitForm();

	if (ms_eventContext)
		FileResource::getChangedEvent().fire(*ms_eventContext);
}

std::vector<CrcString> const & UiBlendModeTable::getImageBlendModeNames()
{
	return ms_images.names;
}

std::vector<CrcString> const & UiBlendModeTable::getFontBlendModeNames()
{
	return ms_fonts.names;
}

CrcString const & UiBlendModeTable::getImageBlendModeName(uint32 const id)
{
	static CrcString const none;
	for (CrcString const & name : ms_images.names)
		if (name.getCrc() == id)
			return name;
	return none;
}

uint32 UiBlendModeTable::getDefaultImageBlendMode()
{
	return ms_images.defaultId;
}

uint32 UiBlendModeTable::getDefaultFontBlendMode()
{
	return ms_fonts.defaultId;
}

void UiBlendModeTable::validateImageBlendMode(uint32 const id, CrcString const & a, CrcString const & b)
{
	WARNING(ms_images.shaders.find(id) == ms_images.shaders.end(), ("%s (%s) uses invalid image blend mode (0x%08x)", a.getString(), b.getString(), id));
}

std::shared_ptr<Shader> UiBlendModeTable::getImageBlendModeShader(uint32 const id)
{
	return findShader(ms_images, id);
}

std::shared_ptr<Shader> UiBlendModeTable::getFontBlendModeShader(uint32 const id)
{
	return findShader(ms_fonts, id);
}

LocalEventContext * UiBlendModeTable::getLocalEventContext()
{
	return ms_eventContext.get();
}
