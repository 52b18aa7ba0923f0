/*
 * Reads, checks, writes and edits one quest's Data. load, save, encodeData and decodeData walk the
 * same namespace tables of tags, written names, editor labels and Data member pointers, so the
 * file order of name chunks and action forms, and the pairing of text labels with text fields, are
 * defined once. load copies the current Data, empties its lists, reads DATA and the optional
 * chunks into the copy, and assigns the copy last. validate only raises warnings. save always
 * writes the newest version and fires the saved event when configured.
 */
#include "shared/quest/QuestTemplate.h"

#include "shared/dungeon/DungeonCategoryTable.h"
#include "shared/inventory/ItemTemplate.h"
#include "shared/inventory/ItemTemplateList.h"
#include "shared/player/AccountFlagTable.h"
#include "shared/player/CharacterFlagTable.h"
#include "shared/quest/QuestTagTable.h"

#include "shared/core/ConfigFile.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/file/FileSystem.h"
#include "shared/objectAction/ObjectActionFactory.h"

#include <algorithm>
#include <iterator>

namespace QuestTemplateNamespace
{
	Tag const cms_questTag = makeTag("QSTT");
	Tag const cms_questVersion0010 = makeTag("0010");
	Tag const cms_questVersion0011 = makeTag("0011");
	Tag const cms_questVersion0012 = makeTag("0012");
	Tag const cms_questVersion0013 = makeTag("0013");
	Tag const cms_questDataTag = makeTag("DATA");
	Tag const cms_questTriggerMessagesTag = makeTag("QTTM");

	// The name chunks, in file order; "QTTM" holds texts, the others names.
	struct NameChunk
	{
		Tag tag;
		// The label handed to the writer for each entry; load does not use it.
		char const * writtenName;
		// A member pointer into Data, so one loop can clear, read and write every list.
		std::vector<CrcString> QuestTemplate::Data::*names;
	};

	// load and save walk this array front to back, so its order is the file order; reordering it
	// changes the file format.
	NameChunk const cms_nameChunksBeforeMessages[] = {
		{makeTag("PRQQ"), "prereq quest", &QuestTemplate::Data::prerequisiteQuests},
		{makeTag("PRQC"), "prereq characterflag", &QuestTemplate::Data::prerequisiteCharacterFlags},
		{makeTag("PRQA"), "prereq accountflag", &QuestTemplate::Data::prerequisiteAccountFlags},
		{makeTag("RWCH"), "reward choice item", &QuestTemplate::Data::rewardChoiceItems},
		{makeTag("RWAW"), "reward always item", &QuestTemplate::Data::rewardAlwaysItems},
		{makeTag("QTAG"), "valid quest tag", &QuestTemplate::Data::validQuestTags},
	};
	// Read and written after the "QTTM" chunk of trigger messages, in this order.
	NameChunk const cms_nameChunksAfterMessages[] = {
		{makeTag("DCAT"), "category", &QuestTemplate::Data::restrictedDungeonCategories},
		{makeTag("CFLG"), "character flag", &QuestTemplate::Data::characterFlags},
		{makeTag("TITM"), "temp item", &QuestTemplate::Data::temporaryItems},
	};

	struct ActionForm
	{
		Tag tag;
		// The label under which ObjectActionFactory encodes and decodes the list in the editor.
		char const * editorLabel;
		ObjectAction::List QuestTemplate::Data::*actions;
	};

	// Grant, complete, abandon: the order in which load reads the optional forms, save writes them
	// and the editor shows them.
	ActionForm const cms_actionForms[] = {
		{makeTag("GROA"), "Grant Object Action", &QuestTemplate::Data::grantActions},
		{makeTag("COOA"), "Complete Object Action", &QuestTemplate::Data::completeActions},
		{makeTag("ABOA"), "Abandon Object Action", &QuestTemplate::Data::abandonActions},
	};

	// The editor's labels of the repeatability, in the editor's order, with their values.
	struct RepeatabilityLabel
	{
		char const * label;
		int32 value;
	};

	// The editor order is not the enum order: "always" is listed second but has value 4, so a
	// quest with repeatability 1 shows "daily", the third label.
	RepeatabilityLabel const cms_repeatabilityLabels[] = {
		{"no", QuestTemplate::R_no},
		{"always", QuestTemplate::R_always},
		{"daily", QuestTemplate::R_daily},
		{"every 3 days", QuestTemplate::R_every3Days},
		{"every 7 days", QuestTemplate::R_every7Days},
	};

	// One key for both encode and decode; it is also the written name of the value in save.
	char const * const cms_repeatableLabel = "repeatable";
	// Indexed in step with cms_texts: index 3 pairs "Ready To Complete Text" with
	// readyToCompleteText, so the two arrays must keep the same length and order.
	char const * const cms_textLabels[] = {"Grant Text", "Complete Text", "Active Text", "Ready To Complete Text", "Hint"};

	// load reads the texts through this array, so its order is their order in DATA and must match
	// save.
	std::string QuestTemplate::Data::* const cms_texts[] = {
		&QuestTemplate::Data::grantText,
		&QuestTemplate::Data::completeText,
		&QuestTemplate::Data::activeText,
		&QuestTemplate::Data::readyToCompleteText,
		&QuestTemplate::Data::hint,
	};

	// An optional chunk of names that appends to the list when it comes next.
	template <typename T>
	void readOptionalChunk(DataFileReadInterface & reader, Tag const tag, std::vector<T> & values)
	{
		// An absent chunk leaves values untouched; load has already emptied the list, so the
		// result is an empty list.
		if (!reader.enterChunk(tag, true))
			return;
		// Each string fills a freshly appended element until the chunk ends; an empty chunk adds
		// nothing, and entries are only appended, never replaced.
		while (!reader.isAtEndOfChunk())
			reader.readString(values.emplace_back());
		reader.exitChunk();
	}

	template <typename T>
	void writeChunkUnlessEmpty(DataFileWriteInterface & writer, Tag const tag, std::vector<T> const & values, char const * const writtenName)
	{
		// An empty list writes no chunk; load treats a missing chunk as empty, so the round trip
		// holds.
		if (values.empty())
			return;
		writer.insertChunk(tag);
		for (T const & value : values)
			writer.writeString(value, writtenName);
		writer.exitChunk();
	}

	// Takes its argument by value and returns it sorted, so the caller's list changes only when it
	// is moved in and assigned back.
	std::vector<CrcString> sortedByText(std::vector<CrcString> names)
	{
		// Plain std::string ordering, byte by byte and case-sensitive: "Zone" sorts before "area".
		std::sort(names.begin(), names.end(), [](CrcString const & a, CrcString const & b) { return a.getStdString() < b.getStdString(); });
		return names;
	}

	std::vector<CrcString> getCategoryNames()
	{
		std::vector<CrcString> names;
		// In DungeonCategoryTable's own order; encodeData shows these unsorted for the category
		// and sorted for the restrictions.
		for (DungeonCategoryTable::Category const & category : DungeonCategoryTable::getCategories())
			names.push_back(category.name);
		return names;
	}

	bool exists(CrcString const & fileName)
	{
		return FileSystem::exists(fileName, true);
	}
}

using namespace QuestTemplateNamespace;

EventType<> const & QuestTemplate::getSavedEvent()
{
	// Built on the first call, then the same object every time.
	static EventType<> const s_event("QuestTemplateSavedEvent");
	return s_event;
}

QuestTemplate::QuestTemplate(CrcString const & fileName) :
	FileResource(fileName),
	m_data()
{
	// Only a non-null reader is loaded; otherwise m_data keeps its defaults.
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(fileName, false, true);
	if (reader)
		load(*reader);
}

QuestTemplate::~QuestTemplate() = default;

QuestTemplate::Data const & QuestTemplate::getData() const
{
	return m_data;
}

void QuestTemplate::reload()
{
	// The same read as the constructor; m_data is replaced only at the end of load.
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(getName(), false, true);
	if (reader)
		load(*reader);
}

void QuestTemplate::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_questTag);
	// The version form's tag is peeked here and entered further down, so it must be read before
	// enterForm(version).
	Tag const version = reader.getCurrentTag();
	if (version != cms_questVersion0010 && version != cms_questVersion0011 && version != cms_questVersion0012 && version != cms_questVersion0013)
		DataFileUtilities::reportUnknownVersionTag(reader);

	// The values a version lacks keep what they were; the lists start empty.
	Data data = m_data;
	// readOptionalChunk appends, so without these clears a reload would double every list, and a
	// chunk dropped from the file would keep its old entries.
	for (NameChunk const & chunk : cms_nameChunksBeforeMessages)
		(data.*chunk.names).clear();
	for (NameChunk const & chunk : cms_nameChunksAfterMessages)
		(data.*chunk.names).clear();
	data.questTagTriggerMessages.clear();
	// Action lists are cleared too, so a "0010" file, which has no action forms, ends with none.
	for (ActionForm const & form : cms_actionForms)
		(data.*form.actions).clear();

	reader.enterForm(version);
	reader.enterChunk(cms_questDataTag);
	// These reads must follow save's write order exactly: priority, minimum level, reward level,
	// gold, tag count, trigger chance, name, category, the five texts, then the active and
	// complete dungeons.
	data.priority = reader.readInt32();
	data.minimumLevel = reader.readInt32();
	data.rewardLevel = reader.readInt32();
	data.rewardGold = reader.readInt32();
	data.questTagCount = reader.readInt32();
	data.questTagTriggerChance = reader.readFloat();
	reader.readString(data.name);
	reader.readString(data.category);
	for (std::string Data::* const text : cms_texts)
		reader.readString(data.*text);
	reader.readString(data.activeAssociatedDungeon);
	reader.readString(data.completeAssociatedDungeon);
	// For "0012" the hint dungeon is skipped and keeps its earlier value, while the reminder time
	// below is read; "0010" and "0011" skip both.
	if (version == cms_questVersion0013)
		reader.readString(data.hintAssociatedDungeon);
	// Taken as read, with no check against Repeatability.
	data.repeatability = reader.readInt32();
	if (version == cms_questVersion0012 || version == cms_questVersion0013)
		data.reminderTime = reader.readFloat();
	reader.exitChunk();

	// Each optional chunk is looked for once, in table order; "QTTM" sits between the two tables.
	for (NameChunk const & chunk : cms_nameChunksBeforeMessages)
		readOptionalChunk(reader, chunk.tag, data.*chunk.names);
	readOptionalChunk(reader, cms_questTriggerMessagesTag, data.questTagTriggerMessages);
	for (NameChunk const & chunk : cms_nameChunksAfterMessages)
		readOptionalChunk(reader, chunk.tag, data.*chunk.names);
	// Action forms are read for every version but "0010"; each form is optional, and an absent one
	// leaves its list empty.
	if (version != cms_questVersion0010)
		for (ActionForm const & form : cms_actionForms)
			if (reader.enterForm(form.tag, true))
			{
				ObjectActionFactory::readObjectActions(data.*form.actions, reader);
				reader.exitForm();
			}
	// Closes the version form, then "QSTT".
	reader.exitForm();
	reader.exitForm();

	m_data = std::move(data);
}

void QuestTemplate::validate() const
{
	// The file name stands for the quest in every message.
	char const * const name = getName().getString();
	WARNING(m_data.name.empty(), ("quest %s has missing name", name));
	WARNING(m_data.grantText.empty(), ("quest %s has missing grant text", name));
	WARNING(m_data.completeText.empty(), ("quest %s has missing complete text", name));
	WARNING(m_data.activeText.empty(), ("quest %s has missing active text", name));
	WARNING(m_data.readyToCompleteText.empty(), ("quest %s has missing ready to complete text", name));
	WARNING(m_data.hint.empty(), ("quest %s has missing hint", name));

	// The category is looked up by name with this quest as referrer.
	DungeonCategoryTable::findCategory(m_data.category, getName());

	// Prerequisite quests and reward items are file names and only need to exist; flags are
	// checked by their own tables.
	for (CrcString const & quest : m_data.prerequisiteQuests)
		WARNING(!exists(quest), ("quest %s has invalid prereq quest %s", name, quest.getString()));
	for (CrcString const & flag : m_data.prerequisiteCharacterFlags)
		CharacterFlagTable::verifyFlag(getName(), flag);
	for (CrcString const & flag : m_data.prerequisiteAccountFlags)
		AccountFlagTable::verifyFlag(getName(), flag);
	for (CrcString const & item : m_data.rewardChoiceItems)
		WARNING(!exists(item), ("quest %s has invalid reward choice item %s", name, item.getString()));
	for (CrcString const & item : m_data.rewardAlwaysItems)
		WARNING(!exists(item), ("quest %s has invalid reward always item %s", name, item.getString()));

	for (CrcString const & tag : m_data.validQuestTags)
		QuestTagTable::verify(tag, getName());
	for (CrcString const & category : m_data.restrictedDungeonCategories)
		DungeonCategoryTable::findCategory(category, getName());
	// The count and the tag list must agree: count 0 with tags warns here, count 2 with no tags
	// warns below, count 0 with no tags passes, and a negative count with tags warns only here.
	WARNING(m_data.questTagCount < 1 && !m_data.validQuestTags.empty(), ("quest %s has specified quest tags but no quest tag count", name));
	WARNING(m_data.questTagCount != 0 && m_data.validQuestTags.empty(), ("quest %s has quest tag count but no specified quest tags", name));

	// An empty active or complete dungeon name is allowed and not looked up.
	WARNING(!m_data.activeAssociatedDungeon.isEmpty() && !exists(m_data.activeAssociatedDungeon),
		("quest %s has invalid active associated dungeon template %s", name, m_data.activeAssociatedDungeon.getString()));
	WARNING(!m_data.completeAssociatedDungeon.isEmpty() && !exists(m_data.completeAssociatedDungeon),
		("quest %s has invalid complete associated dungeon template %s", name, m_data.completeAssociatedDungeon.getString()));
	// No exemption for an empty name: a quest without a hint dungeon is reported.
	WARNING(!exists(m_data.hintAssociatedDungeon), ("quest %s has invalid hint associated dungeon template %s", name, m_data.hintAssociatedDungeon.getString()));

	for (CrcString const & flag : m_data.characterFlags)
		CharacterFlagTable::verifyFlag(getName(), flag);
	// A temporary item must stay with the character: neither traded nor stashed.
	for (CrcString const & item : m_data.temporaryItems)
	{
		// A missing item warns and skips the fetch, so item templates are fetched only for files
		// that exist.
		if (!exists(item))
		{
			WARNING(true, ("quest %s has invalid temporary item %s", name, item.getString()));
			continue;
		}
		std::shared_ptr<ItemTemplate const> const itemTemplate = ItemTemplateList::fetch(item);
		WARNING(itemTemplate->isTradable(), ("quest %s has tradable temporary item %s", name, item.getString()));
		WARNING(itemTemplate->isStashable(), ("quest %s has stashable temporary item %s", name, item.getString()));
	}

	// Every action of the three lists is validated with the quest's name as referrer.
	for (ActionForm const & form : cms_actionForms)
		for (std::shared_ptr<ObjectAction const> const & action : m_data.*form.actions)
			ObjectAction::callValidate(action, getName(), nullptr);
}

void QuestTemplate::save(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_questTag);
	// Always the newest version, so an older file saved again is rewritten as "0013" with all of
	// DATA's fields.
	writer.insertForm(cms_questVersion0013);
	writer.insertChunk(cms_questDataTag);
	// The write order mirrors load's read order for "0013"; changing one side alone misreads every
	// later field.
	writer.writeInt32(m_data.priority, "priority");
	writer.writeInt32(m_data.minimumLevel, "minimum level");
	writer.writeInt32(m_data.rewardLevel, "reward level");
	writer.writeInt32(m_data.rewardGold, "reward gold");
	writer.writeInt32(m_data.questTagCount, "quest tag count");
	writer.writeFloat(m_data.questTagTriggerChance, "quest tag trigger chance");
	writer.writeString(m_data.name, "name");
	writer.writeString(m_data.category, "category");
	writer.writeString(m_data.grantText, "grant text");
	writer.writeString(m_data.completeText, "complete text");
	writer.writeString(m_data.activeText, "active text");
	writer.writeString(m_data.readyToCompleteText, "ready to complete text");
	writer.writeString(m_data.hint, "hint");
	writer.writeString(m_data.activeAssociatedDungeon, "active associated dungeon");
	writer.writeString(m_data.completeAssociatedDungeon, "complete associated dungeon");
	writer.writeString(m_data.hintAssociatedDungeon, "hint associated dungeon");
	writer.writeInt32(m_data.repeatability, "repeatable");
	writer.writeFloat(m_data.reminderTime, "Reminder Time");
	writer.exitChunk();
	for (NameChunk const & chunk : cms_nameChunksBeforeMessages)
		writeChunkUnlessEmpty(writer, chunk.tag, m_data.*chunk.names, chunk.writtenName);
	writeChunkUnlessEmpty(writer, cms_questTriggerMessagesTag, m_data.questTagTriggerMessages, "quest tag trigger message");
	for (NameChunk const & chunk : cms_nameChunksAfterMessages)
		writeChunkUnlessEmpty(writer, chunk.tag, m_data.*chunk.names, chunk.writtenName);
	// Action forms are written only for non-empty lists; load leaves a list empty when its form is
	// absent.
	for (ActionForm const & form : cms_actionForms)
		if (!(m_data.*form.actions).empty())
		{
			writer.insertForm(form.tag);
			ObjectActionFactory::writeObjectActions(m_data.*form.actions, writer);
			writer.exitForm();
		}
	writer.exitForm();
	writer.exitForm();
	// Called only after both forms are closed.
	writer.save();

	// Named for regenerating the quest status table, which the client does not do.
	if (ConfigFile::getKeyBool("EditorProject/GenerateQuestStatusTable", "autogenerate", true))
		getSavedEvent().fire(FileSystem::getEventContext());
}

void QuestTemplate::encodeData(DataEncoder & encoder) const
{
	// The category choices are the dungeon categories in table order, unsorted.
	encoder.setStringSelection("Category", getCategoryNames(), m_data.category);
	encoder.setInteger("Priority", m_data.priority);

	// Each group is a sub-encoder that is filled first and then attached; decodeData looks the
	// groups up by the same names, so the labels must match on both sides.
	DataEncoder requirements;
	requirements.setInteger("minimum level", m_data.minimumLevel);
	requirements.setFileNameList("prereq quests", "prereq quest", "Choose Quest", "quest", m_data.prerequisiteQuests);
	requirements.setStringSelectionList("prereq character flags", "prereq character flag", CharacterFlagTable::getFlagNames(), m_data.prerequisiteCharacterFlags);
	requirements.setStringSelectionList("prereq account flags", "prereq account flag", AccountFlagTable::getFlags(), m_data.prerequisiteAccountFlags);
	encoder.setSubEncoder("Requirements", requirements);

	DataEncoder rewards;
	rewards.setInteger("gold", m_data.rewardGold);
	rewards.setInteger("level (for xp)", m_data.rewardLevel);
	rewards.setFileNameList("reward item choices", "reward choice item", "Choose Item", "item", m_data.rewardChoiceItems);
	rewards.setFileNameList("reward items", "reward item", "Choose Item", "item", m_data.rewardAlwaysItems);
	encoder.setSubEncoder("Rewards", rewards);

	DataEncoder description;
	description.setString("Quest Name", m_data.name);
	// Texts use the paired label arrays, the same ones decodeData reads back.
	for (size_t index = 0; index < std::size(cms_texts); ++index)
		description.setLongString(cms_textLabels[index], m_data.*cms_texts[index]);
	encoder.setSubEncoder("Description", description);

	DataEncoder questTags;
	questTags.setInteger("triggers before complete", m_data.questTagCount);
	questTags.setFloat("trigger chance", m_data.questTagTriggerChance);
	questTags.setStringSelectionList("valid quest tags", "quest tag", QuestTagTable::getQuestTags(), m_data.validQuestTags);
	questTags.setStringList("trigger messages", "trigger message", m_data.questTagTriggerMessages);
	encoder.setSubEncoder("Quest Tags", questTags);

	// The restriction choices begin with an empty name, then the categories sorted by text, so the
	// editor offers a blank entry first.
	std::vector<CrcString> categoryChoices{CrcString()};
	for (CrcString const & category : sortedByText(getCategoryNames()))
		categoryChoices.push_back(category);
	encoder.setStringSelectionList("restrict to dungeon categories", "category", categoryChoices, m_data.restrictedDungeonCategories);

	encoder.setFileName("active associated dungeon", "Choose Dungeon", "dungeon", m_data.activeAssociatedDungeon, false);
	encoder.setFileName("complete associated dungeon", "Choose Dungeon", "dungeon", m_data.completeAssociatedDungeon, false);
	encoder.setFileName("hint associated dungeon", "Choose Dungeon", "dungeon", m_data.hintAssociatedDungeon, false);
	encoder.setStringSelectionList("character flags", "character flag", CharacterFlagTable::getFlagNames(), m_data.characterFlags);
	encoder.setFileNameList("temporary items", "temporary item", "Choose Item", "item", m_data.temporaryItems);

	std::vector<CrcString> repeatabilityChoices;
	// A value with no label, such as 7, leaves the selection at "no", the first label.
	CrcString selected(cms_repeatabilityLabels[0].label);
	for (RepeatabilityLabel const & label : cms_repeatabilityLabels)
	{
		repeatabilityChoices.emplace_back(label.label);
		if (label.value == m_data.repeatability)
			selected = CrcString(label.label);
	}
	encoder.setStringSelection(cms_repeatableLabel, repeatabilityChoices, selected);

	// Each action list goes in under its editor label.
	for (ActionForm const & form : cms_actionForms)
		ObjectActionFactory::encodeObjectActions(form.editorLabel, m_data.*form.actions, encoder, nullptr);

	DataEncoder reminder;
	reminder.setFloat("Reminder Time", m_data.reminderTime);
	encoder.setSubEncoder("Reminder", reminder);
}

void QuestTemplate::decodeData(DataEncoder const & encoder)
{
	encoder.getStringSelection("Category", m_data.category);
	encoder.getInteger("Priority", m_data.priority);

	DataEncoder requirements;
	if (encoder.getSubEncoder("Requirements", requirements))
	{
		requirements.getInteger("minimum level", m_data.minimumLevel);
		requirements.getFileNameList("prereq quests", "prereq quest", m_data.prerequisiteQuests);
		requirements.getStringSelectionList("prereq character flags", "prereq character flag", m_data.prerequisiteCharacterFlags);
		requirements.getStringSelectionList("prereq account flags", "prereq account flag", m_data.prerequisiteAccountFlags);
	}

	DataEncoder rewards;
	if (encoder.getSubEncoder("Rewards", rewards))
	{
		rewards.getInteger("gold", m_data.rewardGold);
		rewards.getInteger("level (for xp)", m_data.rewardLevel);
		rewards.getFileNameList("reward item choices", "reward choice item", m_data.rewardChoiceItems);
		rewards.getFileNameList("reward items", "reward item", m_data.rewardAlwaysItems);
	}

	DataEncoder description;
	if (encoder.getSubEncoder("Description", description))
	{
		description.getString("Quest Name", m_data.name);
		for (size_t index = 0; index < std::size(cms_texts); ++index)
			description.getString(cms_textLabels[index], m_data.*cms_texts[index]);
	}

	DataEncoder questTags;
	if (encoder.getSubEncoder("Quest Tags", questTags))
	{
		questTags.getInteger("triggers before complete", m_data.questTagCount);
		questTags.getFloat("trigger chance", m_data.questTagTriggerChance);
		questTags.getStringSelectionList("valid quest tags", "quest tag", m_data.validQuestTags);
		questTags.getStringList("trigger messages", "trigger message", m_data.questTagTriggerMessages);
	}

	// Only a decoded restriction list is re-sorted, so the saved list is in text order whatever
	// order the editor gave.
	if (encoder.getStringSelectionList("restrict to dungeon categories", "category", m_data.restrictedDungeonCategories))
		m_data.restrictedDungeonCategories = sortedByText(std::move(m_data.restrictedDungeonCategories));

	encoder.getFileName("active associated dungeon", m_data.activeAssociatedDungeon);
	encoder.getFileName("complete associated dungeon", m_data.completeAssociatedDungeon);
	encoder.getFileName("hint associated dungeon", m_data.hintAssociatedDungeon);
	encoder.getStringSelectionList("character flags", "character flag", m_data.characterFlags);
	encoder.getFileNameList("temporary items", "temporary item", m_data.temporaryItems);

	CrcString repeatable;
	if (encoder.getStringSelection(cms_repeatableLabel, repeatable))
	{
		// Reset first: a label that matches no entry of the table leaves R_no. Labels are compared
		// by CRC, so "every 3 days" gives 2.
		m_data.repeatability = R_no;
		for (RepeatabilityLabel const & label : cms_repeatabilityLabels)
			if (CrcString(label.label).getCrc() == repeatable.getCrc())
				m_data.repeatability = label.value;
	}

	// Decoded under the same labels encodeData used.
	for (ActionForm const & form : cms_actionForms)
		ObjectActionFactory::decodeObjectActions(form.editorLabel, m_data.*form.actions, encoder, nullptr);

	DataEncoder reminder;
	// The reminder time lives in its own group and is read only when that group is present.
	if (encoder.getSubEncoder("Reminder", reminder))
		reminder.getFloat("Reminder Time", m_data.reminderTime);
}
