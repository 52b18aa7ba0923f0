#include "shared/object/ObjectTemplate.h"

#include "shared/appearance/HardpointMap.h"

ObjectTemplate::ObjectTemplate(CrcString const & name) :
	m_name(name),
	m_hardpoints(std::make_shared<HardpointMap>())
{
}

ObjectTemplate::~ObjectTemplate() = default;

CrcString const & ObjectTemplate::getName() const
{
	return m_name;
}

Transform const * ObjectTemplate::getHardpointTransform(CrcString const & name) const
{
	return m_hardpoints->findHardpoint(name);
}

HardpointMap const & ObjectTemplate::getHardpoints() const
{
	return *m_hardpoints;
}

HardpointMap & ObjectTemplate::getHardpoints()
{
	return *m_hardpoints;
}

void ObjectTemplate::debugDrawHardpoints(Transform const &) const
{
}
