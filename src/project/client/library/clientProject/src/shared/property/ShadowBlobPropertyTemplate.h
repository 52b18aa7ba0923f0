#ifndef INCLUDED_ShadowBlobPropertyTemplate_H
#define INCLUDED_ShadowBlobPropertyTemplate_H

#include "shared/property/PropertyTemplate.h"

class DataFileReadInterface;

namespace ShadowBlobPropertyTemplateNamespace
{
	extern char const * const ms_className;
}

// Marks the objects of a template as casting a blob shadow of its size (world units along the
// object's right and forward axes); the property made from it answers "GetShadowBlobQuery".
//
//   FORM "SBLP" > CHUNK "0000": float half width, float half depth
class ShadowBlobPropertyTemplate
	: public PropertyTemplateTemplate<makeTag("SBLP"), &ShadowBlobPropertyTemplateNamespace::ms_className, makeTag("0000")>
{
public:
	// Binds "SBLP" in the property template list; the exit chain unbinds it.
	static void install();
	// Half width and half depth 1.
	static std::shared_ptr<PropertyTemplate> create();
	static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	explicit ShadowBlobPropertyTemplate(CrcString const & fileName);
	ShadowBlobPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader);
	~ShadowBlobPropertyTemplate() override;

	Tag getBasePropertyTag() const override;
	std::shared_ptr<Property> createProperty(Object & owner) const override;
	// Reads the file again by name.
	void reload() override;

	// The two floats, half width then half depth: what the query answers.
	float const * getHalfExtents() const;
	float getHalfWidth() const;
	float getHalfDepth() const;

private:
	void load(DataFileReadInterface & reader);

	float m_halfExtents[2];
};

#endif
