/*
 * Reads an effect file into its flags and a list of passes. Each pass pairs render states with
 * vertex and pixel shaders fetched from their lists, plus the renderer's data for that pair.
 * Construction and reload both run load, which checks the version and reads only the first
 * implementation the installed renderer meets. applyPass hands a pass's renderer data to the
 * graphics facade; the other accessors index the passes unchecked.
 */
#include "shared/graphics/ShaderEffect.h"

#include "shared/graphics/Graphics.h"
#include "shared/graphics/GraphicsResourceInterface.h"
#include "shared/graphics/PixelShader.h"
#include "shared/graphics/ShaderStageList.h"
#include "shared/graphics/VertexShader.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/graphics/RenderStateConstants.h"
#include "shared/graphics/TextureSamplerConstants.h"

namespace ShaderEffectNamespace
{
	Tag const cms_effectFormTag = makeTag("EFFE");
	Tag const cms_effectVersion0004 = makeTag("0004");
	Tag const cms_effectDataTag = makeTag("DATA");
	Tag const cms_effectImplementationTag = makeTag("IMPL");
	Tag const cms_effectCapabilityTag = makeTag("SCAP");
	Tag const cms_effectPassTag = makeTag("PASS");
	Tag const cms_effectVertexShaderTag = makeTag("VSHD");
	Tag const cms_effectPixelShaderTag = makeTag("PSHD");

	// Enters the named chunk, which must be the next one, and returns its one string.
	CrcString readEffectShaderName(DataFileReadInterface & reader, Tag const chunk)
	{
		reader.enterChunk(chunk);
		CrcString name;
		reader.readString(name);
		reader.exitChunk();
		return name;
	}
}

using namespace ShaderEffectNamespace;

ShaderEffect::ShaderEffect(CrcString const & fileName) :
	FileResource(fileName),
	m_effectFlag0(false),
	m_intersectable(false),
	m_drawFirst(true),
	m_effectFlag3(false),
	m_worldProjection(false),
	m_passes()
{
	load();
}

ShaderEffect::~ShaderEffect() = default;

void ShaderEffect::applyPass(Shader const & shader, int const pass) const
{
	// Negative indices are caught as well as ones past the last pass.
	FATAL(pass < 0 || pass >= getNumberOfPasses(), ("pass %d out of range (>= 0, < %d)", pass, getNumberOfPasses()));
	ShaderEffectPass const & entry = m_passes[static_cast<size_t>(pass)];
	// A pass has no effect data when no renderer made any, and then nothing is applied.
	if (entry.effectData)
		Graphics::applyShaderEffectData(*entry.effectData, shader, pass);
}

int ShaderEffect::getNumberOfPasses() const
{
	return static_cast<int>(m_passes.size());
}

RenderStateConstants const & ShaderEffect::getRenderStateConstants(int const pass) const
{
	return *m_passes[static_cast<size_t>(pass)].renderStateConstants;
}

TextureSamplerConstants const & ShaderEffect::getTextureSamplerConstants(int const pass) const
{
	return *m_passes[static_cast<size_t>(pass)].pixelShader->getTextureSamplerConstants();
}

ShaderEffectPass const & ShaderEffect::getPass(int const pass) const
{
	return m_passes[static_cast<size_t>(pass)];
}

bool ShaderEffect::usesTextureTag(Tag const tag) const
{
	// Stops at the first pass whose pixel shader's samplers hold the tag; an effect with no passes
	// answers false.
	for (ShaderEffectPass const & pass : m_passes)
		if (pass.pixelShader->getTextureSamplerConstants()->hasTag(tag))
			return true;
	return false;
}

// The file that was read: the list's default file when the requested one was missing.
void ShaderEffect::reload()
{
	load();
}

void ShaderEffect::load()
{
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(getFileName(), false, true);
	// A file that cannot be opened leaves the current passes and flags unchanged.
	if (!reader)
		return;
	// Cleared only once the file has opened, so a reload replaces the passes instead of appending
	// to them.
	m_passes.clear();
	reader->enterForm(cms_effectFormTag);
	if (reader->getCurrentTag() == cms_effectVersion0004)
		load0004(*reader);
	else
		DataFileUtilities::reportUnknownVersionTag(*reader);
	reader->exitForm();
}

void ShaderEffect::load0004(DataFileReadInterface & reader)
{
	reader.enterForm(cms_effectVersion0004);
	reader.enterChunk(cms_effectDataTag);
	m_effectFlag0 = reader.readBool();
	m_intersectable = reader.readBool();
	m_drawFirst = reader.readBool();
	m_effectFlag3 = reader.readBool();
	m_worldProjection = reader.readBool();
	reader.exitChunk();

	ShaderCapability const capability = Graphics::getShaderCapability();
	// Example: a renderer at {2, 0} reading implementations for {3, 0} then {2, 0} skips the
	// first, reads the second and stops. At {-1, -1} every one is skipped and the effect keeps no
	// passes.
	while (reader.enterForm(cms_effectImplementationTag, true))
	{
		reader.enterChunk(cms_effectCapabilityTag);
		int32 const major = reader.readInt8();
		int32 const minor = reader.readInt8();
		reader.exitChunk();
		if (!capability.meets(ShaderCapability(major, minor)))
		{
			reader.exitFormSkipping();
			continue;
		}
		loadImplementation(reader);
		reader.exitForm();
		break;
	}
	// Leaves the version form, skipping any implementations not yet read.
	reader.exitFormSkipping();
}

void ShaderEffect::loadImplementation(DataFileReadInterface & reader)
{
	while (!reader.isAtEndOfForm())
	{
		reader.enterForm(cms_effectPassTag);
		ShaderEffectPass pass;
		// The render states read their own chunk first; the two shader-name chunks must follow in
		// this order because the reader moves forward only.
		pass.renderStateConstants = std::make_shared<RenderStateConstants>(reader);
		pass.vertexShader = VertexShaderList::fetch(readEffectShaderName(reader, cms_effectVertexShaderTag));
		pass.pixelShader = PixelShaderList::fetch(readEffectShaderName(reader, cms_effectPixelShaderTag));
		reader.exitForm();
		// Made after the pass form is left, from the pair of fetched shaders.
		pass.effectData = Graphics::getResourceInterface().createShaderEffectData(pass.vertexShader, pass.pixelShader);
		m_passes.push_back(std::move(pass));
	}
}
