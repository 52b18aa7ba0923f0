/*
 * Reads three on/off switches of a fixed-function vertex shader from a "VSFF" file and lets
 * VertexShaderList build it for that tag. install binds create to the tag, the constructor sets
 * defaults and calls load, which overwrites all three, and reload reads them again from the same
 * file in place.
 */
#include "shared/graphics/FixedFunctionVertexShader.h"

#include "shared/graphics/ShaderStageList.h"

#include "shared/core/CallChain.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/Tag.h"

namespace FixedFunctionVertexShaderNamespace
{
	Tag const cms_vertexShaderFormTag = makeTag("VSFF");
	Tag const cms_vertexShaderVersion0001 = makeTag("0001");
	Tag const cms_vertexShaderDataTag = makeTag("DATA");
}

using namespace FixedFunctionVertexShaderNamespace;

void FixedFunctionVertexShader::install()
{
	VertexShaderList::assignBinding(cms_vertexShaderFormTag, &FixedFunctionVertexShader::create);
	ExitChain::add(&FixedFunctionVertexShader::remove, "FixedFunctionVertexShader");
}

void FixedFunctionVertexShader::remove()
{
	// Unbinds only while VertexShaderList is still installed, since the exit chain may run this
	// after the list is gone.
	if (VertexShaderList::isInstalled())
		VertexShaderList::removeBinding(cms_vertexShaderFormTag);
}

std::shared_ptr<VertexShader> FixedFunctionVertexShader::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<FixedFunctionVertexShader>(fileName, reader);
}

// These defaults hold only until load, which sets every switch from the file.
FixedFunctionVertexShader::FixedFunctionVertexShader(CrcString const & fileName, DataFileReadInterface & reader) :
	VertexShader(fileName),
	m_screenSpace(true),
	m_vertexFlag1(false),
	m_blackFog(false)
{
	load(reader);
}

FixedFunctionVertexShader::~FixedFunctionVertexShader() = default;

void FixedFunctionVertexShader::prepare() const
{
}

void FixedFunctionVertexShader::reload()
{
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(getFileName(), false, true);
	// When the file cannot be opened the previous switches stay as they were.
	if (reader)
		load(*reader);
}

void FixedFunctionVertexShader::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_vertexShaderFormTag);
	if (reader.getCurrentTag() != cms_vertexShaderVersion0001)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(cms_vertexShaderVersion0001);
	reader.enterChunk(cms_vertexShaderDataTag);
	// Read in file order; swapping these lines would swap the meaning of the switches.
	m_screenSpace = reader.readBool();
	m_vertexFlag1 = reader.readBool();
	m_blackFog = reader.readBool();
	reader.exitChunk();
	reader.exitForm();
	reader.exitForm();
}
