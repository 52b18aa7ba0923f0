#ifndef INCLUDED_PlayerPropertyTemplate_H
#define INCLUDED_PlayerPropertyTemplate_H

#include "shared/advancement/AdvancementTable.h"
#include "shared/core/Types.h"
#include "shared/data/Tag.h"
#include "shared/property/PropertyTemplate.h"

#include <map>
#include <memory>
#include <string>

class AbilityEffectTemplate;
class AbilityTemplate;
class DataFileReadInterface;
class Object;
class Skill;

namespace PlayerPropertyTemplateNamespace
{
	extern char const * const ms_className;
}

// The template that makes an object a player character:
//
//   FORM "PLAY" > FORM "0002" > CHUNK "DATA" (unarmed ability name, advancement table name)
//                              > CHUNK "KILL" (until its end: int32 kill count, message)
//
// It holds the character's unarmed ability, its advancement table and the messages shown at
// kill counts. Its install also keeps five system ability effects loaded from the game's
// initialize chain on; the death effect marks a dead character.
class PlayerPropertyTemplate : public PropertyTemplateTemplate<makeTag("PLAY"), &PlayerPropertyTemplateNamespace::ms_className, makeTag("0002")>
{
public:
	typedef std::map<int32, std::string> KillMessages;

	// In the order they are fetched.
	enum SystemAbilityEffect
	{
		SAE_chooseTeam,
		SAE_combat,
		SAE_death,
		SAE_revive,
		SAE_revenge,
		SAE_count
	};

	// Binds "PLAY", and puts the effects' fetch on the game initialize chain, their release on
	// the reset chain and both the release and the unbinding on the exit chain.
	static void install();
	static std::shared_ptr<PropertyTemplate> create();
	static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);
	static char const * getSystemAbilityEffectFileName(SystemAbilityEffect effect);
	// Empty until the initialize chain ran, and after a reset.
	static std::shared_ptr<AbilityEffectTemplate const> const & getSystemAbilityEffect(SystemAbilityEffect effect);

	explicit PlayerPropertyTemplate(CrcString const & name);
	PlayerPropertyTemplate(CrcString const & name, DataFileReadInterface & reader);
	~PlayerPropertyTemplate() override;

	Tag getBasePropertyTag() const override;
	std::shared_ptr<Property> createProperty(Object & owner) const override;
	// Warns "%s has no advancement table".
	void validateForObjectTemplate(ObjectTemplate const & objectTemplate) const override;

	// Both may be empty.
	std::shared_ptr<AbilityTemplate const> const & getUnarmedAbility() const;
	std::shared_ptr<AdvancementTable const> const & getAdvancementTable() const;
	// The table's record of the level (levels below 1 give the first, beyond it the last);
	// without a table an empty record.
	AdvancementTable::Level const & getLevelEntry(int level) const;
	int getNumberOfLevelEntries() const;
	KillMessages const & getKillMessages() const;

	// ----------------------------------------------------------------------
	// What the zone handlers read of an object's player template, through a fake in their
	// tests: the real template answers where no fake is installed.

	// An advancement row: the skill granted at its level, if any.
	struct AdvancementData
	{
		std::shared_ptr<Skill const> skill;
	};

	class Implementation
	{
	public:
		virtual ~Implementation();
		virtual KillMessages const & getKillMessages(PropertyTemplate const & propertyTemplate) const = 0;
		virtual AdvancementData getAdvancementData(PropertyTemplate const & propertyTemplate, int level) const = 0;
	};

	// Not owned: whoever installs it takes it out again (null) before it dies.
	static void install(Implementation const * implementation);

	// The first property template of the object's template with the tag; null when the object
	// has no template or its template has none.
	static std::shared_ptr<PropertyTemplate const> find(Object const & object);
	// By kill count; empty for a template of another kind.
	static KillMessages const & getKillMessages(PropertyTemplate const & propertyTemplate);
	static AdvancementData getAdvancementData(PropertyTemplate const & propertyTemplate, int level);

private:
	static void fetchSystemAbilityEffects();
	static void releaseSystemAbilityEffects();
	static void remove();

	void load(DataFileReadInterface & reader);

	std::shared_ptr<AbilityTemplate const> m_unarmedAbility;
	std::shared_ptr<AdvancementTable const> m_advancementTable;
	KillMessages m_killMessages;
};

#endif
