#ifndef INCLUDED_UsablePropertyTemplate_H
#define INCLUDED_UsablePropertyTemplate_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/objectAction/ObjectAction.h"
#include "shared/objectPrerequisite/ObjectPrerequisite.h"
#include "shared/property/PropertyTemplate.h"

#include <memory>
#include <string>
#include <vector>

class DataFileReadInterface;

namespace UsablePropertyTemplateNamespace
{
	extern char const * const ms_className;
}

// What a usable object offers (tag "USAP"): its name, the ability its user performs while
// using it, the distances within which a tap uses it or walks the player towards it, and its
// conditions, the ways of using it, which the server picks by index. A condition names a
// category of the UsableConditionCategoryTable, which gives the use its duration and its
// description, and the effects, prerequisites and actions of its beginning and completion
// on the object itself (self) and on its user.
//
//   FORM "USAP" > FORM "0000" to "0008" > CHUNK "DATA" {by version:
//       "0000", "0001"  a float not kept, use distance
//       "0002"          use distance, then approach distance when the chunk holds it
//       "0003"          use distance, approach distance
//       "0004", "0005"  display name, use distance, approach distance
//       "0006"          as "0005", overhead height
//       "0007"          display name, use ability, use distance, approach distance, overhead height
//       "0008"          as "0007", offered when in reach (int8)}
//     then the conditions to the end of the form, each a run of the optional blocks in the
//     order CHUNK "SBED", "UBED", "SCED", "UCED" {effect template, attach to target (int8),
//     hardpoint}, FORM "SPRQ", "UPRQ" (prerequisite lists), from "0003" on FORM "SBOA",
//     "UBOA", and FORM "SACT", "UACT" (action lists):
//       "0000"          the runs stand in the version form one after another
//       "0001"          each in a FORM "UCDA"
//       "0002" to "0004" each in a FORM "UCDA" after a CHUNK "DATA" {a float not kept}
//       "0005" on       each in a FORM "UCDA" after a CHUNK "DATA" {category label}
//
// Versions "0000" to "0004" warn that they are too old: their conditions have no category.
// Each read builds the template afresh and takes it only once the file has been read.
class UsablePropertyTemplate
	: public PropertyTemplateTemplate<makeTag("USAP"), &UsablePropertyTemplateNamespace::ms_className, makeTag("0008")>
{
public:
	// A client effect to play on one object; an empty template plays nothing.
	struct EffectData
	{
		CrcString effectTemplate;
		// True: attached to the object (at the hardpoint when one is named) and following it;
		// false: placed where the object stands and left there.
		bool attachToTarget = true;
		CrcString hardpoint;
	};

	// One way of using the object. Self is the used object, user the object that uses it.
	struct ConditionData
	{
		ConditionData();

		CrcString categoryLabel;
		EffectData selfBeginEffect;
		EffectData userBeginEffect;
		EffectData selfCompleteEffect;
		EffectData userCompleteEffect;
		ObjectPrerequisite::List selfPrerequisites;
		ObjectPrerequisite::List userPrerequisites;
		ObjectAction::List selfBeginActions;
		ObjectAction::List userBeginActions;
		ObjectAction::List selfActions;
		ObjectAction::List userActions;
	};

	typedef std::vector<ConditionData> Conditions;

	// The category of the conditions of the versions before "0005".
	static CrcString const & getUnknownCategoryLabel();

	// Binds "USAP"; the exit chain unbinds it.
	static void install();
	static std::shared_ptr<PropertyTemplate> create();
	static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	// The empty name and the defaults: the use ability "ability/system/use.abt", a use distance
	// of 10, an approach distance of 60, offered when in reach, no conditions.
	UsablePropertyTemplate();
	// Reads the form "USAP" at the reader's position.
	UsablePropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader);
	~UsablePropertyTemplate() override;

	// Reads the file again by name; a missing file is fatal.
	void reload() override;
	Tag getBasePropertyTag() const override;
	std::shared_ptr<Property> createProperty(Object & owner) const override;
	// Warns when the object template also has a conversation property template.
	void validateForObjectTemplate(ObjectTemplate const & objectTemplate) const override;

	// Empty for no overhead page.
	std::string const & getDisplayName() const;
	CrcString const & getUseAbility() const;
	float getUseDistance() const;
	float getApproachDistance() const;
	float getOverheadHeight() const;
	bool isOfferedWhenInReach() const;
	Conditions const & getConditions() const;

	// The seconds of the condition's category; 0.0 for an index outside the conditions.
	float getConditionDuration(int32 conditionIndex) const;
	// The description of the condition's category; empty for an index outside the conditions.
	std::string const & getConditionDescription(int32 conditionIndex) const;

	// A use begins: the user (when there is one) hears "SetUseTimeEvent" with the condition's
	// duration, then onBeginUse is called with the same arguments.
	void beginUse(std::shared_ptr<Object> const & user, std::shared_ptr<Object> const & usableObject, int32 conditionIndex) const;

protected:
	// Nothing here; the client's subclass plays the condition's begin effects.
	virtual void onBeginUse(std::shared_ptr<Object> const & user, std::shared_ptr<Object> const & usableObject, int32 conditionIndex) const;

	Conditions m_conditions;

private:
	struct Fields
	{
		std::string displayName;
		CrcString useAbility;
		float useDistance = 10.0f;
		float approachDistance = 60.0f;
		float overheadHeight = 0.0f;
		bool offerWhenInReach = true;
	};

	static void remove();
	void load(DataFileReadInterface & reader);
	ConditionData const * findCondition(int32 conditionIndex) const;

	Fields m_fields;
};

#endif
