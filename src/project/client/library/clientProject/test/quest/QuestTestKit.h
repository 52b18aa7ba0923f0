#ifndef INCLUDED_QuestTestKit_H
#define INCLUDED_QuestTestKit_H

// The quest files of the client's quest tests, written by hand from their layouts: quest
// templates (".qst" "0013"), object templates of questers and quest givers, and the quester's
// baseline block (QuesterBaselines); shared by the tests, the benchmark and the fuzz target of the quest log.

#include "starterDataKit/SampleKitFiles.h"
#include "starterDataKit/SharedGameKitFiles.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/QuesterBaselines.h"
#include "testSupport/TestDataKit.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace QuestTestKit
{
	// "DATA" with the values the client reads (the others fixed), then the trigger messages'
	// chunk "QTTM" when there are any.
	struct QuestFile
	{
		std::string name = "Quest";
		int32_t tagCount = 3;
		std::string activeDungeon;
		std::string completeDungeon;
		std::string hintDungeon;
		float reminderTime = 0.0f;
		std::vector<std::string> triggerMessages;
		int32_t rewardGold = 0;
		// Item template file names: "RWCH" and "RWAW", each when not empty.
		std::vector<std::string> rewardChoiceItems;
		std::vector<std::string> rewardAlwaysItems;
	};

	inline std::string makeQuest(QuestFile const & file)
	{
		DataFileBuilder tree;
		tree.form("QSTT").form("0013").chunk("DATA").i32(0).i32(1).i32(0).i32(file.rewardGold).i32(file.tagCount).f32(1.0f).str(file.name).str("");
		for (char const * const text : {"grant", "complete", "active", "ready", "hint"})
			tree.str(text);
		tree.str(file.activeDungeon).str(file.completeDungeon).str(file.hintDungeon).i32(0).f32(file.reminderTime).end();
		for (auto const & [tag, items] : {std::make_pair("RWCH", &file.rewardChoiceItems), std::make_pair("RWAW", &file.rewardAlwaysItems)})
			if (!items->empty())
			{
				tree.chunk(tag);
				for (std::string const & item : *items)
					tree.str(item);
				tree.end();
			}
		if (!file.triggerMessages.empty())
		{
			tree.chunk("QTTM");
			for (std::string const & message : file.triggerMessages)
				tree.str(message);
			tree.end();
		}
		tree.end().end();
		return tree.toIff();
	}

	// The player property's form: the real one, or (for fixtures that bind a kit kind under
	// "PLAY") a "DATA" chunk of one int32.
	enum PlayerForm
	{
		PF_real,
		PF_kit
	};

	// A player with the quester's (empty) form, then the property templates named, by file.
	inline std::string makeQuesterTemplate(PlayerForm const playerForm, std::vector<std::string> const & namedTemplates = {})
	{
		DataFileBuilder tree;
		tree.form("OBJT").form("0003").form("PROP");
		if (playerForm == PF_real)
			tree.form("PLAY").form("0002").chunk("DATA").str("").str(SharedGameKitFiles::cms_advancementTableName).end().chunk("KILL").end().end().end();
		else
			tree.form("PLAY").chunk("DATA").i32(0).end().end();
		tree.form("QSTP").end();
		for (std::string const & name : namedTemplates)
			tree.form("NAME").chunk("DATA").str(name).end().end();
		tree.end().end().end();
		return tree.toIff();
	}

	// A quest giver ("QPRP" "0002"): quests offered singly and in groups, quests it completes
	// (with no character flag), a conversation template ("CVNP" "0008") of that overhead
	// height when given, and the session kit's property kinds of those tags (each reading one
	// word of the baselines).
	struct Giver
	{
		std::vector<std::string> offered;
		std::vector<std::vector<std::string>> groups;
		std::vector<std::string> completed;
		std::optional<float> overheadHeight;
		std::vector<std::string> kitTags;
		// A conversation template file named after the giver's forms, when given.
		std::string conversationFile;
	};

	inline std::string makeGiverTemplate(Giver const & giver)
	{
		DataFileBuilder tree;
		tree.form("OBJT").form("0003").form("PROP");
		tree.form("QPRP").form("0002");
		if (!giver.offered.empty())
		{
			tree.chunk("OFFR");
			for (std::string const & quest : giver.offered)
				tree.str(quest);
			tree.end();
		}
		for (std::vector<std::string> const & group : giver.groups)
		{
			tree.chunk("ORQG");
			for (std::string const & quest : group)
				tree.str(quest);
			tree.end();
		}
		if (!giver.completed.empty())
		{
			tree.chunk("CMPL");
			for (std::string const & quest : giver.completed)
				tree.str(quest).str("");
			tree.end();
		}
		tree.end().end();
		if (giver.overheadHeight)
			tree.form("CVNP").form("0008").chunk("DATA").i32(0).str("").str("").str("").f32(*giver.overheadHeight).str("").end().chunk("NAME").end().form("NPCR").end().form("PRSP").end().end().end();
		for (std::string const & tag : giver.kitTags)
			tree.form(tag).chunk("DATA").i32(0).end().end();
		if (!giver.conversationFile.empty())
			tree.form("NAME").chunk("DATA").str(giver.conversationFile).end().end();
		tree.end().end().end();
		return tree.toIff();
	}

	// The starter kit's quest markers and guide arrow draw with meshes, whose kind an engine
	// without the client engine's appearances does not bind: plain objects of the same names
	// stand in for them (every zone setup makes the arrow the configuration names).
	inline void writePlainQuestObjects(TestDataKit const & kit)
	{
		for (char const * const name : {SampleKitFiles::cms_questInProgressMarkerName, SampleKitFiles::cms_questAvailableMarkerName, SampleKitFiles::cms_questReadyMarkerName,
				 SampleKitFiles::cms_questGuideArrowName})
			kit.writeFile(name, DataFileBuilder().form("OBJT").form("0003").end().end().toIff());
	}

	inline std::string questerBaselines(std::vector<uint32_t> const & available, std::vector<std::pair<uint32_t, int16_t>> const & active, uint32_t const nextQuest)
	{
		QuesterBaselines block;
		block.available = available;
		block.active = active;
		block.nextQuest = nextQuest;
		return block.bytes();
	}
}

#endif
