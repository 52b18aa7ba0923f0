/*
 * Gives each of fifteen goal task kinds a four-character tag, a registration with GoalTaskFactory
 * and two constructors: one blank and one that reads from a data file. Five kinds carry no field
 * and pass only their tag to FieldlessGoalTask. The other ten carry one name or one number. Each
 * of those hands its base a constant Kind from the namespace below, which holds the tag, the
 * field's label, how the field is entered and its validator. So what such a kind shows and checks
 * is set by its Kind, not by its class.
 */
#include "shared/goal/task/GoalTaskKinds.h"

#include "shared/dailyReward/DailyRewardTable.h"
#include "shared/data/FileResourceExistsValidator.h"
#include "shared/core/ErrorReporter.h"
#include "shared/dungeon/DungeonCategoryMissionsTable.h"
#include "shared/goal/GoalTaskFactory.h"
#include "shared/inventory/EquipmentSlotTable.h"
#include "shared/player/serverTrackedEvent/ServerTrackedEventTable.h"

namespace GoalTaskKindsNamespace
{
	// Only warns and never rejects. A count below 1 is flagged. So is a count above the table's
	// special-reward interval, because the streak restarts once that reward is granted. With a
	// table value of, say, 7, a goal of 10 days warns and a goal of 7 passes.
	void validateConsecutiveDays(int32 const days, CrcString const & sequenceName, CrcString const & goalId)
	{
		WARNING(days < 1, ("ConsecutiveDailyRewardsGoalTask:  Goal (%s) in sequence (%s) should require a positive number of consecutive daily rewards.",
			goalId.getString(), sequenceName.getString()));
		int32 const tableDays = DailyRewardTable::getConsecutiveDaysForSpecialReward();
		WARNING(days > tableDays, ("ConsecutiveDailyRewardsGoalTask:  Goal (%s) in sequence (%s) requires %d days, but the consecutive day count will reset after %d days (when the 'special' reward is granted).",
			goalId.getString(), sequenceName.getString(), days, tableDays));
	}

	// The name-field Kind takes the tag, the field label, how the name is entered, the file
	// dialog's title and folder (null when the entry is not a file name), and the validator run on
	// the name. The two slot kinds share label, entry and validator and differ only in tag.
	NameFieldGoalTask::Kind const cs_buyItemForSlotGoalTask{makeTag("BIGT"), "equipment slot", NameFieldGoalTask::Entry::EquipmentSlot, nullptr, nullptr, &EquipmentSlotTable::validateSlot};
	// Dungeon, item and spawned-object names are file names picked under their folders and checked
	// with FileResourceExistsValidator.
	NameFieldGoalTask::Kind const cs_enterSpecificDungeonGoalTask{makeTag("DSGT"), "dungeon", NameFieldGoalTask::Entry::FileName, "Select Dungeon", "dungeon", &FileResourceExistsValidator::validate};
	NameFieldGoalTask::Kind const cs_equipItemInSlotGoalTask{makeTag("EIGT"), "equipment slot", NameFieldGoalTask::Entry::EquipmentSlot, nullptr, nullptr, &EquipmentSlotTable::validateSlot};
	NameFieldGoalTask::Kind const cs_findItemGoalTask{makeTag("FIGT"), "itm", NameFieldGoalTask::Entry::FileName, "Select ItemTemplate", "item", &FileResourceExistsValidator::validate};
	NameFieldGoalTask::Kind const cs_killTemplateGoalTask{makeTag("KTGT"), "spawned obt", NameFieldGoalTask::Entry::FileName, "Select ObjectTemplate", "object/spawned", &FileResourceExistsValidator::validate};
	// A mission is picked from the mission folder like the other files, but it is validated
	// against DungeonCategoryMissionsTable, the same check MissionChoiceGoalTask makes.
	NameFieldGoalTask::Kind const cs_missionCompletionGoalTask{makeTag("MCGT"), "mission", NameFieldGoalTask::Entry::FileName, "Select MissionTemplate", "mission", &DungeonCategoryMissionsTable::validateMission};
	// An event name is entered as a plain string with no dialog and is checked against
	// ServerTrackedEventTable.
	NameFieldGoalTask::Kind const cs_serverTrackedEventGoalTask{makeTag("SEGT"), "event name", NameFieldGoalTask::Entry::String, nullptr, nullptr, &ServerTrackedEventTable::validateEventName};
	// The number-field Kind takes the tag, the label, an integer, the labels offered for each
	// value, and a validator. This kind has no labels, so its number is open and
	// validateConsecutiveDays bounds it; its integer 1 is the lowest count that validator accepts
	// without a warning.
	NumberFieldGoalTask::Kind const cs_consecutiveDailyRewardsGoalTask{makeTag("CDRT"), "requiredDays", 1, {}, &validateConsecutiveDays};
	// The value indexes this list: 0 is towne, 1 pve, 2 any pvp, 3 deathmatch and 4 capture the
	// flag. Reordering the list changes what stored numbers mean.
	NumberFieldGoalTask::Kind const cs_enterDungeonTypeGoalTask{makeTag("DTGT"), "dungeon type", 0, {"towne", "pve", "pvp (any)", "pvp (deathmatch)", "pvp (capture the flag)"}, nullptr};
	// Here 0 is any pvp win, 1 deathmatch and 2 capture the flag. This numbering differs from the
	// dungeon type list, where deathmatch is 3.
	NumberFieldGoalTask::Kind const cs_winPvpTypeGoalTask{makeTag("WPGT"), "pvp type", 0, {"any", "deathmatch", "capture the flag"}, nullptr};
}

using namespace GoalTaskKindsNamespace;

// ======================================================================

Tag AcceptedAsFriendGoalTask::getStaticTag()
{
	// A fieldless kind gives its tag only here; both constructors pass it to FieldlessGoalTask
	// through getStaticTag.
	return makeTag("AFGT");
}

void AcceptedAsFriendGoalTask::install()
{
	// The string given to installKind is the class name; every kind below registers the same way.
	GoalTaskFactory::installKind<AcceptedAsFriendGoalTask>("AcceptedAsFriendGoalTask");
}

AcceptedAsFriendGoalTask::AcceptedAsFriendGoalTask() :
	FieldlessGoalTask(getStaticTag())
{
}

// The reader goes to the base along with the tag; a fieldless kind adds nothing of its own to
// read.
AcceptedAsFriendGoalTask::AcceptedAsFriendGoalTask(DataFileReadInterface & reader) :
	FieldlessGoalTask(getStaticTag(), reader)
{
}

// ======================================================================

Tag InviteFriendGoalTask::getStaticTag()
{
	return makeTag("IFGT");
}

void InviteFriendGoalTask::install()
{
	GoalTaskFactory::installKind<InviteFriendGoalTask>("InviteFriendGoalTask");
}

InviteFriendGoalTask::InviteFriendGoalTask() :
	FieldlessGoalTask(getStaticTag())
{
}

InviteFriendGoalTask::InviteFriendGoalTask(DataFileReadInterface & reader) :
	FieldlessGoalTask(getStaticTag(), reader)
{
}

// ======================================================================

Tag JoinGuildGoalTask::getStaticTag()
{
	return makeTag("JGGT");
}

void JoinGuildGoalTask::install()
{
	GoalTaskFactory::installKind<JoinGuildGoalTask>("JoinGuildGoalTask");
}

JoinGuildGoalTask::JoinGuildGoalTask() :
	FieldlessGoalTask(getStaticTag())
{
}

JoinGuildGoalTask::JoinGuildGoalTask(DataFileReadInterface & reader) :
	FieldlessGoalTask(getStaticTag(), reader)
{
}

// ======================================================================

Tag ReplayMissionGoalTask::getStaticTag()
{
	return makeTag("RMGT");
}

void ReplayMissionGoalTask::install()
{
	GoalTaskFactory::installKind<ReplayMissionGoalTask>("ReplayMissionGoalTask");
}

ReplayMissionGoalTask::ReplayMissionGoalTask() :
	FieldlessGoalTask(getStaticTag())
{
}

ReplayMissionGoalTask::ReplayMissionGoalTask(DataFileReadInterface & reader) :
	FieldlessGoalTask(getStaticTag(), reader)
{
}

// ======================================================================

Tag SetTitleGoalTask::getStaticTag()
{
	return makeTag("TTGT");
}

void SetTitleGoalTask::install()
{
	GoalTaskFactory::installKind<SetTitleGoalTask>("SetTitleGoalTask");
}

SetTitleGoalTask::SetTitleGoalTask() :
	FieldlessGoalTask(getStaticTag())
{
}

SetTitleGoalTask::SetTitleGoalTask(DataFileReadInterface & reader) :
	FieldlessGoalTask(getStaticTag(), reader)
{
}

// ======================================================================

Tag BuyItemForSlotGoalTask::getStaticTag()
{
	// Repeats the tag held in cs_buyItemForSlotGoalTask, which the base receives; change both
	// together. The same pairing holds for each name-field and number-field kind below.
	return makeTag("BIGT");
}

void BuyItemForSlotGoalTask::install()
{
	GoalTaskFactory::installKind<BuyItemForSlotGoalTask>("BuyItemForSlotGoalTask");
}

// Starts with an empty CrcString as the name; the label, entry and validator come from the Kind
// constant.
BuyItemForSlotGoalTask::BuyItemForSlotGoalTask() :
	NameFieldGoalTask(cs_buyItemForSlotGoalTask, CrcString())
{
}

// NameFieldGoalTask reads the name under the same Kind that the blank constructor uses.
BuyItemForSlotGoalTask::BuyItemForSlotGoalTask(DataFileReadInterface & reader) :
	NameFieldGoalTask(cs_buyItemForSlotGoalTask, reader)
{
}

// ======================================================================

Tag EnterSpecificDungeonGoalTask::getStaticTag()
{
	return makeTag("DSGT");
}

void EnterSpecificDungeonGoalTask::install()
{
	GoalTaskFactory::installKind<EnterSpecificDungeonGoalTask>("EnterSpecificDungeonGoalTask");
}

EnterSpecificDungeonGoalTask::EnterSpecificDungeonGoalTask() :
	NameFieldGoalTask(cs_enterSpecificDungeonGoalTask, CrcString())
{
}

EnterSpecificDungeonGoalTask::EnterSpecificDungeonGoalTask(DataFileReadInterface & reader) :
	NameFieldGoalTask(cs_enterSpecificDungeonGoalTask, reader)
{
}

// ======================================================================

Tag EquipItemInSlotGoalTask::getStaticTag()
{
	return makeTag("EIGT");
}

void EquipItemInSlotGoalTask::install()
{
	GoalTaskFactory::installKind<EquipItemInSlotGoalTask>("EquipItemInSlotGoalTask");
}

// Uses the same Kind fields as the buy-for-slot kind apart from the tag, so both accept the same
// slot names.
EquipItemInSlotGoalTask::EquipItemInSlotGoalTask() :
	NameFieldGoalTask(cs_equipItemInSlotGoalTask, CrcString())
{
}

EquipItemInSlotGoalTask::EquipItemInSlotGoalTask(DataFileReadInterface & reader) :
	NameFieldGoalTask(cs_equipItemInSlotGoalTask, reader)
{
}

// ======================================================================

Tag FindItemGoalTask::getStaticTag()
{
	return makeTag("FIGT");
}

void FindItemGoalTask::install()
{
	GoalTaskFactory::installKind<FindItemGoalTask>("FindItemGoalTask");
}

FindItemGoalTask::FindItemGoalTask() :
	NameFieldGoalTask(cs_findItemGoalTask, CrcString())
{
}

FindItemGoalTask::FindItemGoalTask(DataFileReadInterface & reader) :
	NameFieldGoalTask(cs_findItemGoalTask, reader)
{
}

// ======================================================================

Tag KillTemplateGoalTask::getStaticTag()
{
	return makeTag("KTGT");
}

void KillTemplateGoalTask::install()
{
	GoalTaskFactory::installKind<KillTemplateGoalTask>("KillTemplateGoalTask");
}

KillTemplateGoalTask::KillTemplateGoalTask() :
	NameFieldGoalTask(cs_killTemplateGoalTask, CrcString())
{
}

KillTemplateGoalTask::KillTemplateGoalTask(DataFileReadInterface & reader) :
	NameFieldGoalTask(cs_killTemplateGoalTask, reader)
{
}

// ======================================================================

Tag MissionCompletionGoalTask::getStaticTag()
{
	return makeTag("MCGT");
}

void MissionCompletionGoalTask::install()
{
	GoalTaskFactory::installKind<MissionCompletionGoalTask>("MissionCompletionGoalTask");
}

MissionCompletionGoalTask::MissionCompletionGoalTask() :
	NameFieldGoalTask(cs_missionCompletionGoalTask, CrcString())
{
}

MissionCompletionGoalTask::MissionCompletionGoalTask(DataFileReadInterface & reader) :
	NameFieldGoalTask(cs_missionCompletionGoalTask, reader)
{
}

// Builds a task for a known mission name directly, without a reader. It is the only name-field
// kind here with such a constructor.
MissionCompletionGoalTask::MissionCompletionGoalTask(CrcString const & mission) :
	NameFieldGoalTask(cs_missionCompletionGoalTask, mission)
{
}

// ======================================================================

Tag ServerTrackedEventGoalTask::getStaticTag()
{
	return makeTag("SEGT");
}

void ServerTrackedEventGoalTask::install()
{
	GoalTaskFactory::installKind<ServerTrackedEventGoalTask>("ServerTrackedEventGoalTask");
}

ServerTrackedEventGoalTask::ServerTrackedEventGoalTask() :
	NameFieldGoalTask(cs_serverTrackedEventGoalTask, CrcString())
{
}

ServerTrackedEventGoalTask::ServerTrackedEventGoalTask(DataFileReadInterface & reader) :
	NameFieldGoalTask(cs_serverTrackedEventGoalTask, reader)
{
}

// ======================================================================

Tag ConsecutiveDailyRewardsGoalTask::getStaticTag()
{
	return makeTag("CDRT");
}

void ConsecutiveDailyRewardsGoalTask::install()
{
	GoalTaskFactory::installKind<ConsecutiveDailyRewardsGoalTask>("ConsecutiveDailyRewardsGoalTask");
}

// Unlike the name-field kinds, no value is passed here; the base works from the Kind alone.
ConsecutiveDailyRewardsGoalTask::ConsecutiveDailyRewardsGoalTask() :
	NumberFieldGoalTask(cs_consecutiveDailyRewardsGoalTask)
{
}

ConsecutiveDailyRewardsGoalTask::ConsecutiveDailyRewardsGoalTask(DataFileReadInterface & reader) :
	NumberFieldGoalTask(cs_consecutiveDailyRewardsGoalTask, reader)
{
}

// ======================================================================

Tag EnterDungeonTypeGoalTask::getStaticTag()
{
	return makeTag("DTGT");
}

void EnterDungeonTypeGoalTask::install()
{
	GoalTaskFactory::installKind<EnterDungeonTypeGoalTask>("EnterDungeonTypeGoalTask");
}

// Uses the dungeon type Kind, with its five labels.
EnterDungeonTypeGoalTask::EnterDungeonTypeGoalTask() :
	NumberFieldGoalTask(cs_enterDungeonTypeGoalTask)
{
}

EnterDungeonTypeGoalTask::EnterDungeonTypeGoalTask(DataFileReadInterface & reader) :
	NumberFieldGoalTask(cs_enterDungeonTypeGoalTask, reader)
{
}

// ======================================================================

Tag WinPvpTypeGoalTask::getStaticTag()
{
	return makeTag("WPGT");
}

void WinPvpTypeGoalTask::install()
{
	GoalTaskFactory::installKind<WinPvpTypeGoalTask>("WinPvpTypeGoalTask");
}

WinPvpTypeGoalTask::WinPvpTypeGoalTask() :
	NumberFieldGoalTask(cs_winPvpTypeGoalTask)
{
}

// The number is read by NumberFieldGoalTask, as for the other two number-field kinds.
WinPvpTypeGoalTask::WinPvpTypeGoalTask(DataFileReadInterface & reader) :
	NumberFieldGoalTask(cs_winPvpTypeGoalTask, reader)
{
}
