/*
 * Describes a gate wall as data and makes the property that raises it. Values start at defaults,
 * and load replaces them from the versioned chunk whenever a file is read, at construction or on
 * reload. The getters serve both the live property and the collision generator, which reads the
 * end points and the corner tolerance.
 */
#include "shared/collision/CollisionEdgePropertyTemplate.h"

#include "shared/collision/CollisionEdgeProperty.h"
#include "shared/core/PropertyTemplateKind.h"
#include "shared/player/ZoneFlagTable.h"

#include "shared/math/Transform.h"
#include "shared/math/Vector.h"

namespace CollisionEdgePropertyTemplateNamespace
{
	char const * const ms_className = "CollisionEdgePropertyTemplate";
}

void CollisionEdgePropertyTemplate::install()
{
	PropertyTemplateKind::installBinding<CollisionEdgePropertyTemplate>(CollisionEdgePropertyTemplateNamespace::ms_className);
}

std::shared_ptr<PropertyTemplate> CollisionEdgePropertyTemplate::create()
{
	// An empty file name: a template built in code rather than read from a file.
	return std::make_shared<CollisionEdgePropertyTemplate>(CrcString());
}

std::shared_ptr<PropertyTemplate> CollisionEdgePropertyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<CollisionEdgePropertyTemplate>(fileName, reader);
}

CollisionEdgePropertyTemplate::CollisionEdgePropertyTemplate(CrcString const & fileName) :
	PropertyTemplateTemplate(fileName),
	m_fields()
{
	// The flag defaults to the table's first name rather than to an empty one.
	m_fields.zoneFlag = ZoneFlagTable::getFirstName();
}

CollisionEdgePropertyTemplate::CollisionEdgePropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	CollisionEdgePropertyTemplate(fileName)
{
	// The delegated constructor sets the defaults first; load then overwrites them from the file.
	load(reader);
}

Tag CollisionEdgePropertyTemplate::getBasePropertyTag() const
{
	return cms_tag;
}

std::shared_ptr<Property> CollisionEdgePropertyTemplate::createProperty(Object & owner) const
{
	// shared_from_this requires this template to be owned by a shared_ptr; the property holds the
	// template through this pointer.
	std::shared_ptr<PropertyTemplate const> const self = std::static_pointer_cast<PropertyTemplate const>(shared_from_this());
	return std::shared_ptr<Property>(new CollisionEdgeProperty(owner, self));
}

void CollisionEdgePropertyTemplate::reload()
{
	PropertyTemplateKind::reload(getName(), [this](DataFileReadInterface & reader) { load(reader); });
}

void CollisionEdgePropertyTemplate::load(DataFileReadInterface & reader)
{
	// Read whole before replacing: a file that fails part-way leaves the values as they were.
	Fields fields = m_fields;
	PropertyTemplateKind::readVersionChunk(reader, cms_tag, cms_version, [&reader, &fields] {
		// Read in file order: length, then cornerTolerance, then zoneFlag. This order must match
		// the chunk.
		fields.length = reader.readFloat();
		fields.cornerTolerance = reader.readFloat();
		reader.readString(fields.zoneFlag);
	});
	m_fields = std::move(fields);
}

float CollisionEdgePropertyTemplate::getLength() const
{
	return m_fields.length;
}

float CollisionEdgePropertyTemplate::getCornerTolerance() const
{
	return m_fields.cornerTolerance;
}

CrcString const & CollisionEdgePropertyTemplate::getZoneFlag() const
{
	return m_fields.zoneFlag;
}

std::pair<Vector2d, Vector2d> CollisionEdgePropertyTemplate::getEndPoints(Transform const & objectToWorld) const
{
	// Example: length 4 and a transform that only translates to (10, 0, 5) give ends (8, 5) and
	// (12, 5); the height is dropped.
	float const half = m_fields.length * 0.5f;
	return {Vector2d::fromXZ(objectToWorld.rotateTranslate_l2p(Vector(-half, 0.0f, 0.0f))), Vector2d::fromXZ(objectToWorld.rotateTranslate_l2p(Vector(half, 0.0f, 0.0f)))};
}
