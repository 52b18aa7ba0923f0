#ifndef INCLUDED_ObjectTemplate_H
#define INCLUDED_ObjectTemplate_H

#include "shared/core/CrcString.h"

#include <memory>

class HardpointMap;
class Transform;

// What objects use of the template they were made from: its name and its hardpoints. The
// loading, the properties and the children of templates, and making objects from them,
// come with the object template list.
class ObjectTemplate
{
public:
	explicit ObjectTemplate(CrcString const & name);
	virtual ~ObjectTemplate();
	ObjectTemplate(ObjectTemplate const &) = delete;
	ObjectTemplate & operator=(ObjectTemplate const &) = delete;

	CrcString const & getName() const;

	// The hardpoint's transform in the object's frame, or null.
	Transform const * getHardpointTransform(CrcString const & name) const;
	HardpointMap const & getHardpoints() const;
	HardpointMap & getHardpoints();
	// Draws the hardpoints in the given frame while debug drawing is on.
	void debugDrawHardpoints(Transform const & transform) const;

private:
	CrcString const m_name;
	std::shared_ptr<HardpointMap> const m_hardpoints;
};

#endif
