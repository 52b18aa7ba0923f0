/*
 * Holds the tunables of a projectile activation and reads them from a PROJ form; versions 0000 and
 * 0001 differ only by a leading wait time. Reading fetches the named object template right away.
 * Both reading and setHardpoints drop empty hardpoint names, so the list never holds an empty one.
 */
#include "shared/ability/ProjectileAbilityActivationStrategyTemplate.h"

#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"

namespace ProjectileAbilityActivationStrategyTemplateNamespace
{
	Tag const cms_version0000 = makeTag("0000");
	Tag const cms_version0001 = makeTag("0001");
}

using namespace ProjectileAbilityActivationStrategyTemplateNamespace;

Tag const ProjectileAbilityActivationStrategyTemplate::cms_tag = makeTag("PROJ");

ProjectileAbilityActivationStrategyTemplate::ProjectileAbilityActivationStrategyTemplate() = default;

ProjectileAbilityActivationStrategyTemplate::ProjectileAbilityActivationStrategyTemplate(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	Tag const version = reader.getCurrentTag();
	if (version != cms_version0000 && version != cms_version0001)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterChunk(version);

	// Only version 0001 stores the wait time, ahead of the speed; a 0000 file keeps the default of
	// 0.
	if (version == cms_version0001)
		m_waitTime = reader.readFloat();
	m_speed = reader.readFloat();
	m_stationary = reader.readBool();
	CrcString objectTemplateName;
	reader.readString(objectTemplateName);
	// An empty name leaves the object template null instead of fetching one.
	if (!objectTemplateName.isEmpty())
		m_objectTemplate = ObjectTemplateList::fetch(objectTemplateName);
	// The hardpoint names fill the rest of the chunk; each read takes bytes, so the loop ends.
	while (!reader.isAtEndOfChunk())
	{
		CrcString hardpoint;
		reader.readString(hardpoint);
		if (!hardpoint.isEmpty())
			m_hardpoints.push_back(hardpoint);
	}

	reader.exitChunk();
	reader.exitForm();
}

Tag ProjectileAbilityActivationStrategyTemplate::getTag() const
{
	return cms_tag;
}

void ProjectileAbilityActivationStrategyTemplate::setHardpoints(std::vector<CrcString> const & hardpoints)
{
	// Clearing first makes this replace the list rather than extend it.
	m_hardpoints.clear();
	for (CrcString const & hardpoint : hardpoints)
		if (!hardpoint.isEmpty())
			m_hardpoints.push_back(hardpoint);
}
