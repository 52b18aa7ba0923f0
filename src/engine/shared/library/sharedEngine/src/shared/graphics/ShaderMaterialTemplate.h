#ifndef INCLUDED_ShaderMaterialTemplate_H
#define INCLUDED_ShaderMaterialTemplate_H

#include "shared/graphics/ShaderMaterial.h"
#include "shared/resource/FileResource.h"

#include <memory>

class DataFileReadInterface;

// A material file (".mat", form "MATL"), fetched through ShaderMaterialTemplateList:
//
//   FORM "MATL" > FORM "0019" > CHUNK "DATA": float alpha test reference, then four floats
//   per texture unit until the chunk ends (u scroll, v scroll, u scale, v scale)
//
// A shader reads the template's material, or takes a copy of its own to change. Any other
// version is fatal; saving writes the current version through MaterialWriter.
class ShaderMaterialTemplate : public FileResource
{
public:
	// Binds "MATL" in ShaderMaterialTemplateList; the exit chain unbinds it.
	static void install();
	static std::shared_ptr<ShaderMaterialTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	ShaderMaterialTemplate(CrcString const & fileName, DataFileReadInterface & reader);

	ShaderMaterial const & getShaderMaterial() const { return m_material; }
	// A copy of the material, constants included, for a shader that changes its own.
	std::shared_ptr<ShaderMaterial> createShaderMaterial() const;

	void validate() const override;
	void save(DataFileWriteInterface & writer) const override;
	void encodeData(DataEncoder & encoder) const override;
	void decodeData(DataEncoder const & encoder) override;
	// Reads the file again; the constants set at run time stay.
	void reload() override;

private:
	static void remove();

	void load(DataFileReadInterface & reader);
	void load0019(DataFileReadInterface & reader);

	ShaderMaterial m_material;
};

#endif
