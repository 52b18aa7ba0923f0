/*
 * Makes the "PLAY" property template: it binds the template to its tag, reads it from a data file,
 * creates player properties from it and keeps five system ability effects in file-scope shared
 * pointers. install registers the two create functions and three chain steps. The effects are
 * fetched on the project initialize chain and released on the reset chain, where the release is
 * added only once. On the exit chain, remove releases them and then drops the binding. The static
 * getKillMessages and getAdvancementData ask an installed Implementation first, then a real
 * PlayerPropertyTemplate, and otherwise return an empty result.
 */
#include "shared/player/PlayerPropertyTemplate.h"

#include "shared/ability/AbilityEffectTemplate.h"
#include "shared/ability/AbilityEffectTemplateList.h"
#include "shared/ability/AbilityTemplateList.h"
#include "shared/advancement/AdvancementTableList.h"
#include "shared/core/ProjectInitializeChain.h"
#include "shared/player/PlayerProperty.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/property/PropertyTemplateList.h"

char const * const PlayerPropertyTemplateNamespace::ms_className = "PlayerPropertyTemplate";

namespace PlayerPropertyTemplateNamespace
{
	Tag const cs_playerDataTag = makeTag("DATA");
	Tag const cs_playerKillTag = makeTag("KILL");

	// Indexed by SystemAbilityEffect, so the order must match the enum: fetch,
	// getSystemAbilityEffectFileName and getSystemAbilityEffect all use the same index.
	char const * const cs_systemAbilityEffectFileNames[PlayerPropertyTemplate::SAE_count] = {
		"abilityeffect/system/chooseteam.aet",
		"abilityeffect/system/combat.aet",
		"abilityeffect/system/death.aet",
		"abilityeffect/system/revive.aet",
		"abilityeffect/system/revenge.aet"
	};

	// Filled by fetchSystemAbilityEffects and emptied by releaseSystemAbilityEffects; each pointer
	// is empty before the first fetch and after a release.
	std::shared_ptr<AbilityEffectTemplate const> ms_systemAbilityEffects[PlayerPropertyTemplate::SAE_count];

	// Not owned here; while it is null the static queries read the real template.
	PlayerPropertyTemplate::Implementation const * ms_handlerTemplateData = nullptr;
}

using namespace PlayerPropertyTemplateNamespace;

// ======================================================================

void PlayerPropertyTemplate::install()
{
	// The casts choose which create overload goes to the default-create slot and which goes to the
	// file-create slot.
	PropertyTemplateList::assignBinding(cms_tag, ms_className, static_cast<PropertyTemplateList::DefaultCreateFunction>(create), static_cast<PropertyTemplateList::CreateFunction>(create), false);
	ProjectInitializeChain::add(fetchSystemAbilityEffects, ms_className);
	// The exit chain leaves the reset chain as it is: one entry serves every install after it.
	if (!ResetChain::isOnChain(releaseSystemAbilityEffects, ms_className))
		ResetChain::add(releaseSystemAbilityEffects, ms_className);
	// Removal runs from the exit chain, after everything the install added.
	ExitChain::add(remove, ms_className);
}

void PlayerPropertyTemplate::remove()
{
	// This drops this module's references to the five effects before the tag binding goes away.
	releaseSystemAbilityEffects();
	PropertyTemplateList::removeBinding(cms_tag);
}

void PlayerPropertyTemplate::fetchSystemAbilityEffects()
{
	// Each fetch replaces whatever the slot held, so running the initialize chain again refreshes
	// all five.
	for (int i = 0; i < SAE_count; ++i)
		ms_systemAbilityEffects[i] = AbilityEffectTemplateList::fetch(CrcString(cs_systemAbilityEffectFileNames[i]));
}

void PlayerPropertyTemplate::releaseSystemAbilityEffects()
{
	for (std::shared_ptr<AbilityEffectTemplate const> & effect : ms_systemAbilityEffects)
		effect.reset();
}

char const * PlayerPropertyTemplate::getSystemAbilityEffectFileName(SystemAbilityEffect const effect)
{
	// Any value outside 0 to 4 is fatal, for example SAE_count (5) or -1.
	FATAL(effect < 0 || effect >= SAE_count, ("PlayerPropertyTemplate::getSystemAbilityEffectFileName: %d is no system effect", static_cast<int>(effect)));
	return cs_systemAbilityEffectFileNames[effect];
}

std::shared_ptr<AbilityEffectTemplate const> const & PlayerPropertyTemplate::getSystemAbilityEffect(SystemAbilityEffect const effect)
{
	FATAL(effect < 0 || effect >= SAE_count, ("PlayerPropertyTemplate::getSystemAbilityEffect: %d is no system effect", static_cast<int>(effect)));
	return ms_systemAbilityEffects[effect];
}

std::shared_ptr<PropertyTemplate> PlayerPropertyTemplate::create()
{
	// A template with an empty name and no data: no unarmed ability, no advancement table and no
	// kill messages.
	return std::make_shared<PlayerPropertyTemplate>(CrcString());
}

std::shared_ptr<PropertyTemplate> PlayerPropertyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<PlayerPropertyTemplate>(fileName, reader);
}

// ======================================================================

PlayerPropertyTemplate::PlayerPropertyTemplate(CrcString const & name) :
	PropertyTemplateTemplate(name),
	m_unarmedAbility(),
	m_advancementTable(),
	m_killMessages()
{
}

// The delegating constructor leaves every member empty, and load then fills them from the reader.
PlayerPropertyTemplate::PlayerPropertyTemplate(CrcString const & name, DataFileReadInterface & reader) :
	PlayerPropertyTemplate(name)
{
	load(reader);
}

PlayerPropertyTemplate::~PlayerPropertyTemplate() = default;

Tag PlayerPropertyTemplate::getBasePropertyTag() const
{
	return cms_tag;
}

std::shared_ptr<Property> PlayerPropertyTemplate::createProperty(Object & owner) const
{
	// shared_from_this needs the template to be owned by a shared_ptr, which both create functions
	// provide; the new property then shares ownership of its template.
	std::shared_ptr<PropertyTemplate const> const self = std::static_pointer_cast<PropertyTemplate const>(shared_from_this());
	return std::shared_ptr<Property>(new PlayerProperty(owner, self));
}

void PlayerPropertyTemplate::validateForObjectTemplate(ObjectTemplate const & objectTemplate) const
{
	PropertyTemplate::validateForObjectTemplate(objectTemplate);
	// This is only a warning, because getLevelEntry and getNumberOfLevelEntries fall back to an
	// empty record and 0 when there is no table.
	WARNING(!m_advancementTable, ("%s has no advancement table", getName().getString()));
}

std::shared_ptr<AbilityTemplate const> const & PlayerPropertyTemplate::getUnarmedAbility() const
{
	return m_unarmedAbility;
}

std::shared_ptr<AdvancementTable const> const & PlayerPropertyTemplate::getAdvancementTable() const
{
	return m_advancementTable;
}

AdvancementTable::Level const & PlayerPropertyTemplate::getLevelEntry(int const level) const
{
	// A static empty record lets the method return a valid reference even when there is no table.
	static AdvancementTable::Level const s_empty;
	return m_advancementTable ? m_advancementTable->getLevel(level) : s_empty;
}

int PlayerPropertyTemplate::getNumberOfLevelEntries() const
{
	return m_advancementTable ? m_advancementTable->getNumberOfLevels() : 0;
}

PlayerPropertyTemplate::KillMessages const & PlayerPropertyTemplate::getKillMessages() const
{
	return m_killMessages;
}

void PlayerPropertyTemplate::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag, false);
	// An unexpected version tag is reported, and the next line still tries to enter the expected
	// version form.
	if (reader.getCurrentTag() != cms_version)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(cms_version, false);

	reader.enterChunk(cs_playerDataTag, false);
	CrcString unarmedAbilityName;
	CrcString advancementTableName;
	reader.readString(unarmedAbilityName);
	reader.readString(advancementTableName);
	reader.exitChunk();
	// An empty name leaves the pointer empty instead of fetching.
	if (!unarmedAbilityName.isEmpty())
		m_unarmedAbility = AbilityTemplateList::fetch(unarmedAbilityName);
	if (!advancementTableName.isEmpty())
		m_advancementTable = AdvancementTableList::fetch(advancementTableName);

	reader.enterChunk(cs_playerKillTag, false);
	// Each record is a count followed by its message. A count that appears again overwrites the
	// earlier message: records 5 "A" and then 5 "B" leave 5 mapped to "B".
	while (!reader.isAtEndOfChunk())
	{
		int32 const count = reader.readInt32();
		std::string message;
		reader.readString(message);
		m_killMessages[count] = message;
	}
	reader.exitChunk();

	// The two exits close the version form and then the "PLAY" form, mirroring the two enters.
	reader.exitForm();
	reader.exitForm();
}

// ======================================================================

PlayerPropertyTemplate::Implementation::~Implementation() = default;

void PlayerPropertyTemplate::install(Implementation const * const implementation)
{
	// Passing null restores the real-template path.
	ms_handlerTemplateData = implementation;
}

std::shared_ptr<PropertyTemplate const> PlayerPropertyTemplate::find(Object const & object)
{
	std::shared_ptr<ObjectTemplate const> const & objectTemplate = object.getObjectTemplate();
	return objectTemplate ? objectTemplate->getPropertyTemplate(cms_tag) : nullptr;
}

PlayerPropertyTemplate::KillMessages const & PlayerPropertyTemplate::getKillMessages(PropertyTemplate const & propertyTemplate)
{
	static KillMessages const s_none;
	// An installed fake answers for any template, including one of another kind.
	if (ms_handlerTemplateData)
		return ms_handlerTemplateData->getKillMessages(propertyTemplate);
	// dynamic_cast gives null for a template of another kind, which then gets the shared empty
	// map.
	PlayerPropertyTemplate const * const playerTemplate = dynamic_cast<PlayerPropertyTemplate const *>(&propertyTemplate);
	return playerTemplate ? playerTemplate->getKillMessages() : s_none;
}

PlayerPropertyTemplate::AdvancementData PlayerPropertyTemplate::getAdvancementData(PropertyTemplate const & propertyTemplate, int const level)
{
	if (ms_handlerTemplateData)
		return ms_handlerTemplateData->getAdvancementData(propertyTemplate, level);
	// skill stays empty for a template of another kind, and for a level whose record has no skill.
	AdvancementData data;
	PlayerPropertyTemplate const * const playerTemplate = dynamic_cast<PlayerPropertyTemplate const *>(&propertyTemplate);
	if (playerTemplate)
		data.skill = playerTemplate->getLevelEntry(level).skill;
	return data;
}
