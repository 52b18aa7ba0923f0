#ifndef INCLUDED_CollisionEdgePropertyTemplate_H
#define INCLUDED_CollisionEdgePropertyTemplate_H

#include "shared/core/CrcString.h"
#include "shared/math/Vector2d.h"
#include "shared/property/PropertyTemplate.h"

#include <utility>

class DataFileReadInterface;
class Transform;

namespace CollisionEdgePropertyTemplateNamespace
{
	extern char const * const ms_className;
}

// A gate: a wall along the object's local x axis, length long and centred on it, that cuts the
// zone collision while its zone flag is set (CollisionEdgeProperty). Each end attaches to a
// polygon corner within cornerTolerance of it.
//
//   FORM "CLSN" > CHUNK "0000": float length, float cornerTolerance, string zoneFlag
class CollisionEdgePropertyTemplate
	: public PropertyTemplateTemplate<makeTag("CLSN"), &CollisionEdgePropertyTemplateNamespace::ms_className, makeTag("0000")>
{
public:
	// Binds "CLSN"; the exit chain unbinds it.
	static void install();
	static std::shared_ptr<PropertyTemplate> create();
	static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	// Length and tolerance 0; the zone flag table's first name (empty when it has none).
	explicit CollisionEdgePropertyTemplate(CrcString const & fileName);
	CollisionEdgePropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader);

	Tag getBasePropertyTag() const override;
	std::shared_ptr<Property> createProperty(Object & owner) const override;
	// Reads the file again by name when it opens.
	void reload() override;

	float getLength() const;
	float getCornerTolerance() const;
	CrcString const & getZoneFlag() const;
	// The wall's two ends on the ground, (x, z) of (−length/2, 0, 0) and (length/2, 0, 0)
	// under the transform.
	std::pair<Vector2d, Vector2d> getEndPoints(Transform const & objectToWorld) const;

private:
	struct Fields
	{
		float length = 0.0f;
		float cornerTolerance = 0.0f;
		CrcString zoneFlag;
	};

	void load(DataFileReadInterface & reader);

	Fields m_fields;
};

#endif
