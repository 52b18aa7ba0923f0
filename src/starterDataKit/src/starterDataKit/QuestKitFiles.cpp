/*
 * Writes the kit's quest data: the quest tag table, the quest status table, an empty
 * status-category table, the default quest and an empty default death quest tag file. Each maker
 * hands a writing lambda to StarterDataKit::makeDataFile. The status table refers to the default
 * quest by cms_defaultQuestName and to the highlands category by
 * DungeonKitFiles::cms_highlandsCategoryName, so a change to those names must be made here as
 * well.
 */
#include "starterDataKit/QuestKitFiles.h"

#include "starterDataKit/DungeonKitFiles.h"

#include "starterDataKit/StarterDataKit.h"

#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/Tag.h"

namespace QuestKitFilesNamespace
{
	// Form "0000" with no rows.
	std::string makeEmptyStatusTable(Tag const formTag)
	{
		// formTag is taken by value, so the lambda does not depend on the caller's Tag.
		return StarterDataKit::makeDataFile([formTag](DataFileWriteInterface & writer) {
			writer.insertForm(formTag);
			writer.insertForm(makeTag("0000"));
			writer.exitForm();
			writer.exitForm();
		});
	}
}

using namespace QuestKitFilesNamespace;

std::string QuestKitFiles::makeQuestTagTable()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		// One chunk of tag strings, with no count before them. Adding a tag needs only a new
		// string in the list.
		writer.insertForm(makeTag("QTGT"));
		writer.insertChunk(makeTag("0000"));
		for (char const * const tag : {"tutorial_goblin", "tutorial_chest", "tutorial_boss"})
			writer.writeString(tag, "quest tag");
		writer.exitChunk();
		writer.exitForm();
	});
}

// The kit's two categories: the tutorial lists no quest, the highlands the kit's one.
std::string QuestKitFiles::makeQuestStatusTable()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("QSTT"));
		writer.insertForm(makeTag("0000"));
		// Each row is one DATA chunk. A row with a category and no quest string lists no quest for
		// that category.
		writer.insertChunk(makeTag("DATA"));
		writer.writeString("tutorial", "category");
		writer.exitChunk();
		writer.insertChunk(makeTag("DATA"));
		writer.writeString(DungeonKitFiles::cms_highlandsCategoryName, "category");
		writer.writeString(cms_defaultQuestName, "quest");
		writer.exitChunk();
		writer.exitForm();
		writer.exitForm();
	});
}

std::string QuestKitFiles::makeQuestStatusCategoryTable()
{
	// The category table is the same empty "0000" shape under its own form tag.
	return makeEmptyStatusTable(makeTag("QSCT"));
}

// Version "0013": a name and the five texts, every other value its default.
std::string QuestKitFiles::makeDefaultQuest()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("QSTT"));
		writer.insertForm(makeTag("0013"));
		writer.insertChunk(makeTag("DATA"));
		writer.writeInt32(0, "priority");
		writer.writeInt32(1, "minimum level");
		writer.writeInt32(0, "reward level");
		writer.writeInt32(0, "reward gold");
		// The count is zero, so no tag list follows it.
		writer.writeInt32(0, "quest tag count");
		// The trigger chance is 1.0 and is written even though the quest has no tags.
		writer.writeFloat(1.0f, "quest tag trigger chance");
		writer.writeString("Quest", "name");
		writer.writeString("", "category");
		writer.writeString("A task awaits.", "grant text");
		writer.writeString("Well done.", "complete text");
		writer.writeString("The task is under way.", "active text");
		writer.writeString("The task is done; return.", "ready to complete text");
		writer.writeString("Someone may need help.", "hint");
		// The three associated-dungeon fields are empty, so no dungeon is linked to any quest
		// stage.
		writer.writeString("", "active associated dungeon");
		writer.writeString("", "complete associated dungeon");
		writer.writeString("", "hint associated dungeon");
		writer.writeInt32(0, "repeatable");
		writer.writeFloat(0.0f, "Reminder Time");
		writer.exitChunk();
		writer.exitForm();
		writer.exitForm();
	});
}

std::string QuestKitFiles::makeDefaultDeathQuestTag()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		// The version is a chunk and it is empty, so the file names no quest tags.
		writer.insertForm(makeTag("QTDP"));
		writer.insertChunk(makeTag("0000"));
		writer.exitChunk();
		writer.exitForm();
	});
}
