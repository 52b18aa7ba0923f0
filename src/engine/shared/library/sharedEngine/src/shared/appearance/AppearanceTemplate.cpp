#include "shared/appearance/AppearanceTemplate.h"

#include "shared/appearance/HardpointMap.h"
#include "shared/extent/Extent.h"

AppearanceTemplate::AppearanceTemplate(CrcString const & name) :
	m_name(name),
	m_extent(),
	m_hardpoints()
{
}

AppearanceTemplate::~AppearanceTemplate() = default;

CrcString const & AppearanceTemplate::getName() const
{
	return m_name;
}

std::shared_ptr<Extent const> AppearanceTemplate::getExtent() const
{
	return m_extent;
}

void AppearanceTemplate::setExtent(std::shared_ptr<Extent const> const & extent)
{
	m_extent = extent;
}

Transform const * AppearanceTemplate::findHardpoint(CrcString const & name) const
{
	return m_hardpoints ? m_hardpoints->findHardpoint(name) : nullptr;
}

std::shared_ptr<HardpointMap const> const & AppearanceTemplate::getHardpoints() const
{
	return m_hardpoints;
}

void AppearanceTemplate::setHardpoints(std::shared_ptr<HardpointMap const> const & hardpoints)
{
	m_hardpoints = hardpoints;
}
