#include "shared/appearance/HardpointMap.h"

#include "shared/core/Os.h"

HardpointMap::HardpointMap() :
	m_hardpoints()
{
}

bool HardpointMap::isEmpty() const
{
	return m_hardpoints.empty();
}

void HardpointMap::addHardpoint(int32 const type, CrcString const & name, Transform const & transform)
{
	if (m_hardpoints.find(name) != m_hardpoints.end())
		return;
	m_hardpoints.emplace(name, std::make_shared<Hardpoint>(Hardpoint{type, name, transform}));
}

Transform const * HardpointMap::findHardpoint(CrcString const & name) const
{
	auto const found = m_hardpoints.find(name);
	if (found == m_hardpoints.end())
		return nullptr;

	Hardpoint const & hardpoint = *found->second;
	switch (hardpoint.type)
	{
	case T_shared:
		return &hardpoint.transform;
	case T_client:
		return Os::isClient() ? &hardpoint.transform : nullptr;
	case T_server:
		return Os::isClient() ? nullptr : &hardpoint.transform;
	default:
		return nullptr;
	}
}

void HardpointMap::getHardpointNames(std::vector<CrcString> & names) const
{
	for (auto const & entry : m_hardpoints)
		names.push_back(entry.first);
}
