/*
 * Writes the material's alpha test reference and then one scroll/scale vector for each texture
 * unit it stores, inside the nested forms the header describes. Both forms and the chunk are
 * closed before returning, so the writer ends where it was.
 */
#include "shared/graphics/MaterialWriter.h"

#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/Tag.h"
#include "shared/graphics/ShaderMaterial.h"

MaterialWriter::MaterialWriter(std::shared_ptr<ShaderMaterial const> const & material, DataFileWriteInterface & writer) :
	m_material(material),
	m_writer(writer)
{
}

void MaterialWriter::write() const
{
	m_writer.insertForm(makeTag("MATL"));
	m_writer.insertForm(makeTag("0019"));
	m_writer.insertChunk(makeTag("DATA"));
	m_writer.writeFloat(m_material->getAlphaTestReference(), "alphaTestReference");
	// No count is written ahead of the vectors, so a material with no units writes the reference
	// alone.
	for (int unit = 0; unit < m_material->getNumberOfUvScrollScales(); ++unit)
		DataFileUtilities::writeVector4(m_writer, m_material->getUvScrollScale(unit));
	m_writer.exitChunk();
	m_writer.exitForm();
	m_writer.exitForm();
}
