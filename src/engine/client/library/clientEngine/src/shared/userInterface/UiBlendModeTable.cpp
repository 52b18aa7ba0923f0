/*
 * Keeps two static tables of blend modes, one for fonts and one for images, filled by read from
 * form "UBMT" version "0000" with chunk "FONT" then chunk "IMAG". Each kind holds its names in
 * file order, a map from each name's CRC to a shader made from the named template, and a default
 * id taken from its first entry. install creates the event context and puts load on the
 * InitializeChain; read fires the file-changed event on that context after each read, and remove
 * drops the context and empties both kinds. Shader lookups and validation go through the maps,
 * while the image name lookup scans the names.
 */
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
	Tag const cms_blendModeFormTag = makeTag("UBMT");
	Tag const cms_blendModeVersionTag = makeTag("0000");
	Tag const cms_fontBlendModeTag = makeTag("FONT");
	Tag const cms_imageBlendModeTag = makeTag("IMAG");

	// One kind's table: names may hold the same name twice, while shaders holds one entry per CRC.
	struct BlendModeKind
	{
		std::vector<CrcString> names;
		std::unordered_map<uint32, std::shared_ptr<Shader>> shaders;
		// 0 is the default while the kind has no names; clear returns it to 0.
		uint32 defaultId = 0;

		void clear()
		{
			names.clear();
			shaders.clear();
			defaultId = 0;
		}
	};

	BlendModeKind ms_fontBlendModes;
	BlendModeKind ms_imageBlendModes;
	std::unique_ptr<LocalEventContext> ms_blendModeEventContext;

	// A later entry of the same name replaces the earlier shader; the names keep both.
	void readBlendModes(DataFileReadInterface & reader, Tag const tag, BlendModeKind & kind)
	{
		reader.enterChunk(tag);
		// Each entry is a pair of strings, the name and then the shader file name, read until the
		// chunk ends; an empty chunk leaves the kind without names and with default 0.
		while (!reader.isAtEndOfChunk())
		{
			CrcString name;
			std::string shaderFileName;
			reader.readString(name);
			reader.readString(shaderFileName);
			kind.names.push_back(name);
			std::shared_ptr<Shader> shader;
			// An empty shader file name stores a null shader under the name, so the mode counts as
			// known to validateImageBlendMode but yields an empty shader.
			if (!shaderFileName.empty())
				shader = ShaderTemplateList::fetch(CrcString(shaderFileName))->createModifiableShader();
			kind.shaders[name.getCrc()] = shader;
		}
		reader.exitChunk();
		// The default is the first name in file order, even when a later entry of that name
		// replaced its shader.
		kind.defaultId = kind.names.empty() ? 0 : kind.names.front().getCrc();
	}

	std::shared_ptr<Shader> findBlendModeShader(BlendModeKind const & kind, uint32 const id)
	{
		auto const found = kind.shaders.find(id);
		// An unknown id and a known id with a null shader both give an empty pointer.
		return found == kind.shaders.end() ? std::shared_ptr<Shader>() : found->second;
	}
}

using namespace UiBlendModeTableNamespace;

char const * const UiBlendModeTable::cms_fileName = "system/uiblendmode_table.xml";

void UiBlendModeTable::install()
{
	ms_blendModeEventContext = std::make_unique<LocalEventContext>();
	InitializeChain::add(load, "UiBlendModeTable");
	ExitChain::add(remove, "UiBlendModeTable");
}

void UiBlendModeTable::remove()
{
	// With the context gone, a later read fires no changed event until install runs again.
	ms_blendModeEventContext.reset();
	ms_fontBlendModes.clear();
	ms_imageBlendModes.clear();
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
	// Both kinds are emptied before the form is entered, so a version other than "0000" keeps
	// nothing from an earlier read.
	ms_fontBlendModes.clear();
	ms_imageBlendModes.clear();
	reader.enterForm(cms_blendModeFormTag);
	if (reader.getCurrentTag() == cms_blendModeVersionTag)
	{
		reader.enterForm(cms_blendModeVersionTag);
		readBlendModes(reader, cms_fontBlendModeTag, ms_fontBlendModes);
		readBlendModes(reader, cms_imageBlendModeTag, ms_imageBlendModes);
		reader.exitForm();
	}
	else
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.exitForm();

	// The event also fires after an unknown version; it is skipped only when no context exists.
	if (ms_blendModeEventContext)
		FileResource::getChangedEvent().fire(*ms_blendModeEventContext);
}

std::vector<CrcString> const & UiBlendModeTable::getImageBlendModeNames()
{
	return ms_imageBlendModes.names;
}

std::vector<CrcString> const & UiBlendModeTable::getFontBlendModeNames()
{
	return ms_fontBlendModes.names;
}

CrcString const & UiBlendModeTable::getImageBlendModeName(uint32 const id)
{
	// Returned by reference when nothing matches, so it must outlive every call.
	static CrcString const none;
	// Linear scan that returns the first name whose CRC matches.
	for (CrcString const & name : ms_imageBlendModes.names)
		if (name.getCrc() == id)
			return name;
	return none;
}

uint32 UiBlendModeTable::getDefaultImageBlendMode()
{
	return ms_imageBlendModes.defaultId;
}

uint32 UiBlendModeTable::getDefaultFontBlendMode()
{
	return ms_fontBlendModes.defaultId;
}

void UiBlendModeTable::validateImageBlendMode(uint32 const id, CrcString const & a, CrcString const & b)
{
	// Checks the shader map, so a mode listed with an empty shader file name raises no warning.
	WARNING(ms_imageBlendModes.shaders.find(id) == ms_imageBlendModes.shaders.end(), ("%s (%s) uses invalid image blend mode (0x%08x)", a.getString(), b.getString(), id));
}

std::shared_ptr<Shader> UiBlendModeTable::getImageBlendModeShader(uint32 const id)
{
	return findBlendModeShader(ms_imageBlendModes, id);
}

std::shared_ptr<Shader> UiBlendModeTable::getFontBlendModeShader(uint32 const id)
{
	return findBlendModeShader(ms_fontBlendModes, id);
}

LocalEventContext * UiBlendModeTable::getLocalEventContext()
{
	return ms_blendModeEventContext.get();
}
