#ifndef INCLUDED_QuestCollaborators_H
#define INCLUDED_QuestCollaborators_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <memory>
#include <string>
#include <vector>

class Object;
class Property;
class PropertyTemplate;
struct GoalId;

// What the quest, mission, goal and use handlers hand to the quest system, the goals and the
// usable objects of the game's later parts, each reduced to the calls the handlers make. Every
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

// A mission, as far as the handlers know it: its file name (extension "mis").
class MissionTemplate
{
public:
	explicit MissionTemplate(CrcString const & fileName);
	virtual ~MissionTemplate();

	CrcString const & getFileName() const { return m_fileName; }

private:
	CrcString m_fileName;
};

class MissionTemplateList
{
public:
	class Implementation
	{
	public:
		virtual ~Implementation();
		virtual std::shared_ptr<MissionTemplate const> fetch(CrcString const & fileName) = 0;
	};

	static void install(Implementation * implementation);
	// Without an implementation, a template that knows only its name.
	static std::shared_ptr<MissionTemplate const> fetch(CrcString const & fileName);
};

// ----------------------------------------------------------------------

// A goal, as far as the goal-completed line reads it.
class GoalTemplate
{
public:
	GoalTemplate(std::string const & name, bool systemMessageOnCompletion);
	virtual ~GoalTemplate();

	std::string const & getName() const { return m_name; }
	bool getSystemMessageOnCompletion() const { return m_systemMessageOnCompletion; }

private:
	std::string m_name;
	bool m_systemMessageOnCompletion;
};

class GoalTable
{
public:
	class Implementation
	{
	public:
		virtual ~Implementation();
		virtual std::shared_ptr<GoalTemplate const> getGoalTemplate(GoalId const & goalId) = 0;
	};

	static void install(Implementation * implementation);
	// The goal of the second id in the sequence of the first; empty when either is unknown.
	static std::shared_ptr<GoalTemplate const> getGoalTemplate(GoalId const & goalId);
};

// ----------------------------------------------------------------------

// The usable property template of an object template (tag "USAP") and the client's subclass of
// it: the uses (conditions) a template offers, each with its duration and its begin and
// completion effects. The implementation answers for a use inside the template's list only.
class UsablePropertyTemplate
{
public:
	class Implementation
	{
	public:
		virtual ~Implementation();
		virtual int32 getNumberOfConditions(PropertyTemplate const & usable) = 0;
		// Seconds.
		virtual float getConditionDuration(PropertyTemplate const & usable, int32 conditionIndex) = 0;
		// Plays the use's begin or completion effects on the user and on the used object; an
		// empty object gets none.
		virtual void playEffects(PropertyTemplate const & usable, int32 conditionIndex, bool begin, std::shared_ptr<Object> const & user, std::shared_ptr<Object> const & usableObject) = 0;
	};

	static void install(Implementation * implementation);

	// 0 for an index outside the uses.
	static float getConditionDuration(PropertyTemplate const & usable, int32 conditionIndex);
	// Fires "SetUseTimeEvent" on the user (when there is one) with the use's duration, then the
	// client's begin step.
	static void beginUse(PropertyTemplate const & usable, std::shared_ptr<Object> const & user, std::shared_ptr<Object> const & usableObject, int32 conditionIndex);

protected:
	static bool isCondition(PropertyTemplate const & usable, int32 conditionIndex);
	static Implementation * get();
};

class ClientUsablePropertyTemplate : public UsablePropertyTemplate
{
public:
	// The begin effects of a use inside the list; nothing for any other index.
	static void onBeginUse(PropertyTemplate const & usable, std::shared_ptr<Object> const & user, std::shared_ptr<Object> const & usableObject, int32 conditionIndex);
	// The completion effects of a use inside the list; nothing for any other index.
	static void completeUse(PropertyTemplate const & usable, std::shared_ptr<Object> const & user, std::shared_ptr<Object> const & usableObject, int32 conditionIndex);
};

#endif
