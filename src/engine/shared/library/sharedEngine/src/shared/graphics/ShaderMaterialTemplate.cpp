/*
 * Loads a material file into the one ShaderMaterial the template owns, and hands it out by
 * reference or as a copy. install binds the "MATL" form tag in ShaderMaterialTemplateList to
 * create, so the list builds a template whenever it meets that form. The constructor reads the
 * form at once through load, which enters "MATL", dispatches on the version tag and leaves the
 * form again. reload reopens the template's own file and runs load once more on the same material.
 */
#include "shared/graphics/ShaderMaterialTemplate.h"

#include "shared/core/CallChain.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/Tag.h"
#include "shared/graphics/MaterialWriter.h"
#include "shared/graphics/ShaderMaterialTemplateList.h"

namespace ShaderMaterialTemplateNamespace
{
	Tag const cms_materialFormTag = makeTag("MATL");
	Tag const cms_materialVersion0019 = makeTag("0019");
	Tag const cms_materialDataTag = makeTag("DATA");
}

using namespace ShaderMaterialTemplateNamespace;

void ShaderMaterialTemplate::install()
{
	ShaderMaterialTemplateList::assignBinding(cms_materialFormTag, &ShaderMaterialTemplate::create);
	ExitChain::add(&ShaderMaterialTemplate::remove, "ShaderMaterialTemplate");
}

void ShaderMaterialTemplate::remove()
{
	ShaderMaterialTemplateList::removeBinding(cms_materialFormTag);
}

std::shared_ptr<ShaderMaterialTemplate> ShaderMaterialTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<ShaderMaterialTemplate>(fileName, reader);
}

ShaderMaterialTemplate::ShaderMaterialTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	FileResource(fileName),
	m_material()
{
	load(reader);
}

std::shared_ptr<ShaderMaterial> ShaderMaterialTemplate::createShaderMaterial() const
{
	// make_shared copies m_material, so changes made through the result never reach the template
	// or any other shader's copy.
	return std::make_shared<ShaderMaterial>(m_material);
}

void ShaderMaterialTemplate::validate() const
{
}

void ShaderMaterialTemplate::save(DataFileWriteInterface & writer) const
{
	// The writer gets a const copy of the material of its own, held in a shared pointer.
	MaterialWriter(std::make_shared<ShaderMaterial const>(m_material), writer).write();
}

void ShaderMaterialTemplate::encodeData(DataEncoder & encoder) const
{
	m_material.encodeData(encoder);
}

void ShaderMaterialTemplate::decodeData(DataEncoder const & encoder)
{
	m_material.decodeData(encoder);
}

// The file that was read: the list's default file when the requested one was missing, and
// the named file when the requested one only referred to it.
void ShaderMaterialTemplate::reload()
{
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(getFileName(), false, true);
	// load0019 only appends scroll and scale entries, so without this the list would hold the old
	// entries followed by the new ones; the alpha test reference is simply overwritten.
	m_material.clearUvScrollScales();
	load(*reader);
}

void ShaderMaterialTemplate::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_materialFormTag);
	// An unknown version marks the template out of date before it is reported.
	setOutOfDate(reader.getCurrentTag() != cms_materialVersion0019);
	if (reader.getCurrentTag() == cms_materialVersion0019)
		load0019(reader);
	else
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.exitForm();
}

void ShaderMaterialTemplate::load0019(DataFileReadInterface & reader)
{
	reader.enterForm(cms_materialVersion0019);
	reader.enterChunk(cms_materialDataTag);
	m_material.setAlphaTestReference(reader.readFloat());
	// One entry per four floats that are really there.
	while (!reader.isAtEndOfChunk())
		m_material.addUvScrollScale(DataFileUtilities::readVector4(reader));
	reader.exitChunk();
	reader.exitForm();
}
