#ifndef INCLUDED_QuestTemplate_H
#define INCLUDED_QuestTemplate_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/event/Event.h"
#include "shared/objectAction/ObjectAction.h"
#include "shared/resource/FileResource.h"

#include <string>
#include <vector>

class DataFileReadInterface;

// One quest: its category, level and rewards, texts, the dungeons it points to, repeatability,
// prerequisites, the quest tags that count towards it, temporary items, the actions run when it
// is granted, completed or abandoned, and the reminder time. Read from ".qst" files, fetched
// through QuestTemplateList:
//
//   FORM "QSTT" > FORM "0010" to "0013" > CHUNK "DATA", then the optional name chunks "PRQQ",
//     "PRQC", "PRQA", "RWCH", "RWAW", "QTAG", "QTTM", "DCAT", "CFLG", "TITM" in that order,
//     then ("0011" on) the optional action forms "GROA", "COOA", "ABOA", each an "ACTL"
//   "DATA" gained the reminder time in "0012" and the hint associated dungeon in "0013".
//
// Saving writes "0013" and leaves out empty lists. Each read builds the data afresh and takes
// it only once the file has been read. The client never runs the actions.
class QuestTemplate : public FileResource
{
public:
	struct Data
	{
		// A dungeon category name.
		CrcString category;
		int32 priority = 0;
		int32 minimumLevel = 1;
		// The level whose experience award the quest gives.
		int32 rewardLevel = 0;
		int32 rewardGold = 0;
		// Triggers of the valid quest tags after which the objectives are complete.
		int32 questTagCount = 0;
		float questTagTriggerChance = 1.0f;
		std::string name;
		std::string grantText;
		std::string completeText;
		std::string activeText;
		std::string readyToCompleteText;
		std::string hint;
		// Dungeon template file names the quest points to while open, once complete, and while
		// only hinted.
		CrcString activeAssociatedDungeon;
		CrcString completeAssociatedDungeon;
		CrcString hintAssociatedDungeon;
		// Picked by index.
		std::vector<std::string> questTagTriggerMessages;
		std::vector<CrcString> prerequisiteQuests;
		std::vector<CrcString> prerequisiteCharacterFlags;
		std::vector<CrcString> prerequisiteAccountFlags;
		std::vector<CrcString> rewardChoiceItems;
		std::vector<CrcString> rewardAlwaysItems;
		std::vector<CrcString> validQuestTags;
		std::vector<CrcString> restrictedDungeonCategories;
		std::vector<CrcString> characterFlags;
		// Each must be neither tradable nor stashable.
		std::vector<CrcString> temporaryItems;
		// One of the Repeatability values; any other is kept as read.
		int32 repeatability = 0;
		ObjectAction::List grantActions;
		ObjectAction::List completeActions;
		ObjectAction::List abandonActions;
		float reminderTime = 0.0f;
	};

	enum Repeatability
	{
		R_no = 0,
		R_daily = 1,
		R_every3Days = 2,
		R_every7Days = 3,
		R_always = 4,
	};

	// "QuestTemplateSavedEvent", on the file system's event context after a save while
	// "EditorProject/GenerateQuestStatusTable" "autogenerate" is on (the default).
	static EventType<> const & getSavedEvent();

	// Reads the file; a missing one is fatal. Made only by the list.
	explicit QuestTemplate(CrcString const & fileName);
	~QuestTemplate() override;

	Data const & getData() const;

	// Warns about missing texts and about names of other files and tables that do not exist.
	void validate() const override;
	void save(DataFileWriteInterface & writer) const override;
	void encodeData(DataEncoder & encoder) const override;
	// Groups and entries the encoder lacks leave their fields as they are.
	void decodeData(DataEncoder const & encoder) override;
	// Reads the file again by name; a missing file is fatal.
	void reload() override;

private:
	void load(DataFileReadInterface & reader);

	Data m_data;
};

#endif
