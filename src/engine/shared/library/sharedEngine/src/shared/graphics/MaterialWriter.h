#ifndef INCLUDED_MaterialWriter_H
#define INCLUDED_MaterialWriter_H

#include <memory>

class DataFileWriteInterface;
class ShaderMaterial;

// Writes a material as the form "MATL" that material templates read:
//
//   FORM "MATL" > FORM "0019" > CHUNK "DATA": float alphaTestReference, then four unnamed
//   floats per texture unit (u scroll, v scroll, u scale, v scale)
//
// The constants set at run time are not written.
class MaterialWriter
{
public:
	MaterialWriter(std::shared_ptr<ShaderMaterial const> const & material, DataFileWriteInterface & writer);
	MaterialWriter(MaterialWriter const &) = delete;
	MaterialWriter & operator=(MaterialWriter const &) = delete;

	void write() const;

private:
	std::shared_ptr<ShaderMaterial const> const m_material;
	DataFileWriteInterface & m_writer;
};

#endif
