#ifndef INCLUDED_QuestCollaborators_H
#define INCLUDED_QuestCollaborators_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <memory>
#include <string>
#include <vector>

class Object;
class Property;
class UsablePropertyTemplate;

// What the quest and use handlers hand to the quest system and the client's usable
// templates of the game's later parts, each reduced to the calls the handlers make. Every
// one does nothing or answers empty until the part that owns it installs its implementation;
// tests install fakes. An installed implementation is not owned.

// The quester property of a character: its available, active and further quests.
class ClientQuesterProperty
{
public:
	class Implementation
	{
	public:
		virtual ~Implementation();
		virtual void setAvailableQuests(Property & property, std::vector<uint32> const & availableQuests, uint32 furtherQuestId) = 0;
		virtual void grantQuest(Property & property, uint32 questId) = 0;
		virtual void advanceQuest(Property & property, uint32 questId) = 0;
		virtual void completeQuest(Property & property, uint32 questId) = 0;
		virtual void abandonQuest(Property & property, uint32 questId) = 0;
	};

	static void install(Implementation * implementation);
	// The class id the property is found by on its object.
	static uint32 getPropertyClassId();

	// A further quest id of 0 clears the further quest.
	static void setAvailableQuests(Property & property, std::vector<uint32> const & availableQuests, uint32 furtherQuestId);
	// A quest that is not active is ignored by all but the grant.
	static void grantQuest(Property & property, uint32 questId);
	static void advanceQuest(Property & property, uint32 questId);
	static void completeQuest(Property & property, uint32 questId);
	static void abandonQuest(Property & property, uint32 questId);
};

// ----------------------------------------------------------------------

// The client's usable property template, as far as the completion of a use needs it: it plays
// the condition's completion effects on the user and on the used object.
class ClientUsablePropertyTemplate
{
public:
	class Implementation
	{
	public:
		virtual ~Implementation();
		// Only for a condition of the template; an empty object gets no effect.
		virtual void completeUse(UsablePropertyTemplate const & usable, std::shared_ptr<Object> const & user, std::shared_ptr<Object> const & usableObject, int32 conditionIndex) = 0;
	};

	static void install(Implementation * implementation);

	// Nothing for an index outside the template's conditions.
	static void completeUse(UsablePropertyTemplate const & usable, std::shared_ptr<Object> const & user, std::shared_ptr<Object> const & usableObject, int32 conditionIndex);
};

#endif
