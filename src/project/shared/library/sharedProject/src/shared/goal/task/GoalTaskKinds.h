#ifndef INCLUDED_GoalTaskKinds_H
#define INCLUDED_GoalTaskKinds_H

#include "shared/goal/task/FieldGoalTask.h"

// The goal task kinds of the three shared shapes. Each binds its tag in the GoalTaskFactory
// with install, and the exit chain unbinds it.

// AFGT: being accepted as a friend.
class AcceptedAsFriendGoalTask : public FieldlessGoalTask
{
public:
	static Tag getStaticTag();
	static void install();

	AcceptedAsFriendGoalTask();
	explicit AcceptedAsFriendGoalTask(DataFileReadInterface & reader);
};

// IFGT: inviting a friend.
class InviteFriendGoalTask : public FieldlessGoalTask
{
public:
	static Tag getStaticTag();
	static void install();

	InviteFriendGoalTask();
	explicit InviteFriendGoalTask(DataFileReadInterface & reader);
};

// JGGT: joining a guild.
class JoinGuildGoalTask : public FieldlessGoalTask
{
public:
	static Tag getStaticTag();
	static void install();

	JoinGuildGoalTask();
	explicit JoinGuildGoalTask(DataFileReadInterface & reader);
};

// RMGT: replaying a mission.
class ReplayMissionGoalTask : public FieldlessGoalTask
{
public:
	static Tag getStaticTag();
	static void install();

	ReplayMissionGoalTask();
	explicit ReplayMissionGoalTask(DataFileReadInterface & reader);
};

// TTGT: setting a title.
class SetTitleGoalTask : public FieldlessGoalTask
{
public:
	static Tag getStaticTag();
	static void install();

	SetTitleGoalTask();
	explicit SetTitleGoalTask(DataFileReadInterface & reader);
};

// BIGT: buying an item for an equipment slot.
class BuyItemForSlotGoalTask : public NameFieldGoalTask
{
public:
	static Tag getStaticTag();
	static void install();

	BuyItemForSlotGoalTask();
	explicit BuyItemForSlotGoalTask(DataFileReadInterface & reader);
};

// DSGT: entering a dungeon, by its template's file name.
class EnterSpecificDungeonGoalTask : public NameFieldGoalTask
{
public:
	static Tag getStaticTag();
	static void install();

	EnterSpecificDungeonGoalTask();
	explicit EnterSpecificDungeonGoalTask(DataFileReadInterface & reader);
};

// EIGT: equipping an item in an equipment slot.
class EquipItemInSlotGoalTask : public NameFieldGoalTask
{
public:
	static Tag getStaticTag();
	static void install();

	EquipItemInSlotGoalTask();
	explicit EquipItemInSlotGoalTask(DataFileReadInterface & reader);
};

// FIGT: finding an item of a template.
class FindItemGoalTask : public NameFieldGoalTask
{
public:
	static Tag getStaticTag();
	static void install();

	FindItemGoalTask();
	explicit FindItemGoalTask(DataFileReadInterface & reader);
};

// KTGT: killing an object of a template.
class KillTemplateGoalTask : public NameFieldGoalTask
{
public:
	static Tag getStaticTag();
	static void install();

	KillTemplateGoalTask();
	explicit KillTemplateGoalTask(DataFileReadInterface & reader);
};

// MCGT: completing a mission; the mission goal factory makes one per mission.
class MissionCompletionGoalTask : public NameFieldGoalTask
{
public:
	static Tag getStaticTag();
	static void install();

	MissionCompletionGoalTask();
	explicit MissionCompletionGoalTask(DataFileReadInterface & reader);
	explicit MissionCompletionGoalTask(CrcString const & mission);
};

// SEGT: a server-tracked event, by name.
class ServerTrackedEventGoalTask : public NameFieldGoalTask
{
public:
	static Tag getStaticTag();
	static void install();

	ServerTrackedEventGoalTask();
	explicit ServerTrackedEventGoalTask(DataFileReadInterface & reader);
};

// CDRT: claiming the daily reward on consecutive days, at most the daily reward table's count.
class ConsecutiveDailyRewardsGoalTask : public NumberFieldGoalTask
{
public:
	static Tag getStaticTag();
	static void install();

	ConsecutiveDailyRewardsGoalTask();
	explicit ConsecutiveDailyRewardsGoalTask(DataFileReadInterface & reader);
};

// DTGT: entering a dungeon of a type (the task's own numbering, 0 to 4).
class EnterDungeonTypeGoalTask : public NumberFieldGoalTask
{
public:
	static Tag getStaticTag();
	static void install();

	EnterDungeonTypeGoalTask();
	explicit EnterDungeonTypeGoalTask(DataFileReadInterface & reader);
};

// WPGT: winning a player-versus-player match of a kind (0 to 2).
class WinPvpTypeGoalTask : public NumberFieldGoalTask
{
public:
	static Tag getStaticTag();
	static void install();

	WinPvpTypeGoalTask();
	explicit WinPvpTypeGoalTask(DataFileReadInterface & reader);
};

#endif
