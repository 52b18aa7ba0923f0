/*
 * Reads the power-up table into a static list and fetches each entry's ability effect template,
 * keeping them held while the table is loaded. install registers load, remove and reset on their
 * chains and makes the event context. reset drops the entries and templates but keeps the context;
 * remove also drops the context. load clears the list, reads each DATA chunk, fetches the effect
 * templates, then fires the changed event when a context exists.
 */
#include "shared/powerup/PowerupTable.h"

#include "shared/ability/AbilityEffectTemplate.h"
#include "shared/ability/AbilityEffectTemplateList.h"
#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/CallChain.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/event/EventContext.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/resource/FileResource.h"
#include "shared/resource/ResourceList.h"

#include <vector>

namespace PowerupTableNamespace
{
	Tag const cs_powerupTableTag = makeTag("POWE");
	Tag const cs_powerupTableVersion = makeTag("0000");
	Tag const cs_powerupDataTag = makeTag("DATA");

	std::vector<PowerupTable::Powerup> ms_powerups;
	std::vector<std::shared_ptr<AbilityEffectTemplate const>> ms_powerupEffectTemplates;
	std::unique_ptr<LocalEventContext> ms_powerupEventContext;
	PowerupTable::Powerup const cs_emptyPowerup;
	char const * const cms_powerupTableName = "PowerupTable";

	void readPowerups(DataFileReadInterface & reader)
	{
		reader.enterForm(cs_powerupTableTag);
		if (reader.getCurrentTag() != cs_powerupTableVersion)
			DataFileUtilities::reportUnknownVersionTag(reader);
		reader.enterForm(cs_powerupTableVersion);
		while (!reader.isAtEndOfForm())
		{
			// Appended straight into the static list. The object template is fetched only for a
			// non-empty name and otherwise stays null.
			PowerupTable::Powerup & powerup = ms_powerups.emplace_back();
			reader.enterChunk(cs_powerupDataTag);
			reader.readString(powerup.m_name);
			reader.readString(powerup.m_abilityEffectTemplateName);
			CrcString objectTemplateName;
			reader.readString(objectTemplateName);
			if (!objectTemplateName.isEmpty())
				powerup.m_objectTemplate = ObjectTemplateList::fetch(objectTemplateName);
			reader.exitChunk();
		}
		reader.exitForm();
		reader.exitForm();
	}
}

using namespace PowerupTableNamespace;

char const * const PowerupTable::cms_fileName = "system/powerup_table.xml";

void PowerupTable::install()
{
	ProjectInitializeChain::add(load, "PowerupTable");
	ExitChain::add(remove, "PowerupTable");
	// The exit chain leaves the reset chain as it is: a set-up after it may find the step there.
	if (!ResetChain::isOnChain(reset, cms_powerupTableName))
		ResetChain::add(reset, cms_powerupTableName);
	ms_powerupEventContext = std::make_unique<LocalEventContext>();
}

void PowerupTable::remove()
{
	ms_powerupEventContext.reset();
	ms_powerups.clear();
	ms_powerupEffectTemplates.clear();
}

void PowerupTable::reset()
{
	ms_powerups.clear();
	ms_powerupEffectTemplates.clear();
}

void PowerupTable::load()
{
	ms_powerups.clear();
	{
		CrcString const name(cms_fileName);
		// The inner braces end this guard and the reader as soon as the table has been read.
		ResourceList::AutoFetch const autoFetch(name);
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(name, false, true);
		readPowerups(*reader);
	}

	// One template per entry, in entry order, even when names repeat; they are gathered locally,
	// then swapped in.
	std::vector<std::shared_ptr<AbilityEffectTemplate const>> effectTemplates;
	for (Powerup const & powerup : ms_powerups)
		effectTemplates.push_back(AbilityEffectTemplateList::fetch(powerup.m_abilityEffectTemplateName));
	ms_powerupEffectTemplates.swap(effectTemplates);

	if (ms_powerupEventContext)
		FileResource::getChangedEvent().fire(*ms_powerupEventContext);
}

PowerupTable::Powerup const & PowerupTable::getPowerup(CrcString const & name)
{
	// A linear scan with an exact name match; the first entry in file order wins.
	for (Powerup const & powerup : ms_powerups)
		if (powerup.m_name == name)
			return powerup;
	// A static empty power-up, so the returned reference stays valid for an unknown name.
	return cs_emptyPowerup;
}

bool PowerupTable::isPowerupAbilityEffect(CrcString const & abilityEffectTemplateName)
{
	for (Powerup const & powerup : ms_powerups)
		if (powerup.m_abilityEffectTemplateName == abilityEffectTemplateName)
			return true;
	return false;
}
