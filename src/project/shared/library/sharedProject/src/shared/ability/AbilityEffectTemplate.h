#ifndef INCLUDED_AbilityEffectTemplate_H
#define INCLUDED_AbilityEffectTemplate_H

#include "shared/ability/abilityAction/AbilityAction.h"
#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/objectAction/ObjectAction.h"
#include "shared/player/statistic/StatisticData.h"
#include "shared/resource/FileResource.h"

#include <memory>

class AbilityEffect;
class DataFileReadInterface;
class Object;
class ObjectTemplate;

// One kind of ability effect, read from an ".aet" file and fetched through
// AbilityEffectTemplateList:
//
//   FORM "_AET" > FORM "0010" to "0017" > CHUNK "DATA" {the values of the version},
//     FORM "STAT" (the statistic modifications), FORM "AOAV", "ROAV" (from "0011" "POAV",
//     from "0012" "AAAV", "RAAV", "PAAV"): the add, remove and per tick object and ability actions
//
// Saving writes "0017". Each read builds the template afresh and takes it only once the file
// has been read. The multipliers, the per tick actions and the server-only flag are data for
// the zone server and the editor; nothing in the client uses them.
class AbilityEffectTemplate : public FileResource
{
public:
	enum StackType
	{
		ST_invalid = 0,
		ST_addAlways = 1,
		ST_ignoreIfExistsByName = 2,
		ST_ignoreIfExistsByCategory = 3,
		ST_replaceIfExistsByName = 4,
		ST_replaceIfExistsByCategory = 5
	};

	enum PersistType
	{
		PT_invalid = 0,
		PT_noPersist = 1,
		PT_persistCountDownAlways = 2,
		PT_persistCountDownPVEOnly = 3
	};

	// Case-insensitive, in table order; an unmatched name gives 0.
	static int32 getStackTypeByName(std::string const & name);
	static int32 getPersistTypeByName(std::string const & name);
	// "ST_invalid" and "PT_invalid" outside the tables.
	static char const * getStackTypeName(int32 stackType);
	static char const * getPersistTypeName(int32 persistType);

	// Reads the file; a missing one is fatal.
	explicit AbilityEffectTemplate(CrcString const & fileName);
	// Reads the form "_AET" at the reader's position (the editor's and the tests' bytes).
	AbilityEffectTemplate(CrcString const & fileName, DataFileReadInterface & reader);
	~AbilityEffectTemplate() override;

	void validate() const override;
	void save(DataFileWriteInterface & writer) const override;
	void encodeData(DataEncoder & encoder) const override;
	void decodeData(DataEncoder const & encoder) override;
	// Reads the file that was read, so a template standing in for a missing file reads the
	// default again.
	void reload() override;

	CrcString const & getCategory() const;
	// Seconds; negative never runs out.
	float getDuration() const;
	float getTickDuration() const;
	// Negative: damage never cancels the effect.
	float getDamageUntilCancel() const;
	int32 getStackType() const;
	bool isVisible() const;
	bool isServerOnly() const;
	int32 getPersistType() const;
	// Persist type 2 or 3.
	bool isPersistent() const;
	// Whether the remaining time counts down: always, except for a PvE-only persisted effect
	// outside a player-versus-environment zone.
	bool shouldCountDown(bool inPveZone) const;
	bool getUseTargetAsCaster() const;
	CrcString const & getIcon() const;
	CrcString const & getClientEffectObjectTemplateName() const;
	// Client only: the object template named above, held while the template lives.
	std::shared_ptr<ObjectTemplate const> const & getClientEffectObjectTemplate() const;
	float getArmorMultiplier() const;
	float getDamageMultiplier() const;
	float getExperienceMultiplier() const;
	float getLootRerollChance() const;
	float getSpeedMultiplier() const;
	StatisticData const & getStatisticModifications() const;
	ObjectAction::List const & getAddObjectActions() const;
	ObjectAction::List const & getRemoveObjectActions() const;
	ObjectAction::List const & getPerTickObjectActions() const;
	AbilityAction::List const & getAddAbilityActions() const;
	AbilityAction::List const & getRemoveAbilityActions() const;
	AbilityAction::List const & getPerTickAbilityActions() const;

	// A new effect of this template.
	std::shared_ptr<AbilityEffect> createAbilityEffect(uint32 casterId) const;
	// The statistic event, the add actions unless the effect came with baselines, then the
	// interface's notice (which shows the client effect).
	void applyToObject(Object & carrier, AbilityEffect & effect, std::shared_ptr<Object> const & caster, bool fromBaselines) const;
	// The statistic event, the remove actions, then the interface's notice.
	void removeFromObject(Object & carrier, AbilityEffect & effect, std::shared_ptr<Object> const & caster) const;

private:
	struct Fields
	{
		CrcString category;
		float duration = 0.0f;
		float tickDuration = 0.0f;
		float damageUntilCancel = -1.0f;
		int32 stackType = ST_addAlways;
		bool visible = false;
		bool serverOnly = false;
		int32 persistType = PT_invalid;
		bool useTargetAsCaster = false;
		CrcString icon;
		CrcString clientEffectObjectTemplateName;
		std::shared_ptr<ObjectTemplate const> clientEffectObjectTemplate;
		float armorMultiplier = 0.0f;
		float damageMultiplier = 0.0f;
		float experienceMultiplier = 0.0f;
		float lootRerollChance = 0.0f;
		float speedMultiplier = 0.0f;
		StatisticData statisticModifications;
		ObjectAction::List addObjectActions;
		ObjectAction::List removeObjectActions;
		ObjectAction::List perTickObjectActions;
		AbilityAction::List addAbilityActions;
		AbilityAction::List removeAbilityActions;
		AbilityAction::List perTickAbilityActions;
	};

	void load(DataFileReadInterface & reader);
	void fetchClientEffectObjectTemplate();

	Fields m_fields;
};

#endif
