/*
 * Implements the quest-tag activation action: its accessors, its binary form through the data file
 * interfaces, its editor entries through the data encoder, its description and its checks. write
 * always emits version "0001" with the tag and both switches. load also accepts the older "0000"
 * chunk, which holds only the tag and leaves the switches as they were. The three key strings name
 * both the written values and the editor entries, which keeps write, encodeData and decodeData in
 * step.
 */
#include "shared/quest/objectAction/ActivateQuestTagObjectAction.h"

#include "shared/quest/QuestTagTable.h"

#include "shared/core/ErrorReporter.h"
#include "shared/core/FormattedString.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"

namespace ActivateQuestTagObjectActionNamespace
{
	// The older layout, with only the quest tag in its chunk.
	Tag const cms_tagOnlyVersion = makeTag("0000");
	Tag const cms_currentVersion = makeTag("0001");
	// Each key labels a value in write and an entry in the encoder, so renaming one changes both.
	char const * const cms_questTagKey = "quest tag";
	char const * const cms_affectSelfKey = "affect self";
	char const * const cms_affectZoneSpawnersKey = "affect zone spawners";
}

using namespace ActivateQuestTagObjectActionNamespace;

Tag const ActivateQuestTagObjectAction::cms_tag = makeTag("AQTA");
char const * const ActivateQuestTagObjectAction::cms_name = "ActivateQuestTagObjectAction";

CrcString const & ActivateQuestTagObjectAction::getQuestTag() const
{
	return m_questTag;
}

bool ActivateQuestTagObjectAction::getAffectSelf() const
{
	return m_affectSelf;
}

bool ActivateQuestTagObjectAction::getAffectZoneSpawners() const
{
	return m_affectZoneSpawners;
}

void ActivateQuestTagObjectAction::perform(Object &) const
{
}

void ActivateQuestTagObjectAction::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_tag);
	writer.insertChunk(cms_currentVersion);
	writer.writeString(m_questTag, cms_questTagKey);
	writer.writeBool(m_affectSelf, cms_affectSelfKey);
	writer.writeBool(m_affectZoneSpawners, cms_affectZoneSpawnersKey);
	writer.exitChunk();
	writer.exitForm();
}

void ActivateQuestTagObjectAction::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	// The version is taken from the current tag after entering the form and before entering any
	// chunk, so one form can hold either layout.
	Tag const version = reader.getCurrentTag();
	if (version == cms_currentVersion)
	{
		reader.enterChunk(cms_currentVersion);
		// Read in the order write puts them: the tag, then affect self, then affect zone spawners.
		reader.readString(m_questTag);
		m_affectSelf = reader.readBool();
		m_affectZoneSpawners = reader.readBool();
		reader.exitChunk();
	}
	else if (version == cms_tagOnlyVersion)
	{
		reader.enterChunk(cms_tagOnlyVersion);
		// Only the tag is read. m_affectSelf and m_affectZoneSpawners keep their values, which are
		// true on a fresh action, so "0000" data acts on both.
		reader.readString(m_questTag);
		reader.exitChunk();
	}
	else
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.exitForm();
}

void ActivateQuestTagObjectAction::decodeData(DataEncoder const & encoder, void *)
{
	// Reads the same three keys that encodeData sets.
	encoder.getStringSelection(cms_questTagKey, m_questTag);
	encoder.getBoolean(cms_affectSelfKey, m_affectSelf);
	encoder.getBoolean(cms_affectZoneSpawnersKey, m_affectZoneSpawners);
}

void ActivateQuestTagObjectAction::encodeData(DataEncoder & encoder, void *) const
{
	// The tag is offered as a choice from the quest tag table's list.
	encoder.setStringSelection(cms_questTagKey, QuestTagTable::getQuestTags(), m_questTag);
	encoder.setBoolean(cms_affectSelfKey, m_affectSelf);
	encoder.setBoolean(cms_affectZoneSpawnersKey, m_affectZoneSpawners);
}

std::string ActivateQuestTagObjectAction::describe() const
{
	// The result is formatted into a 1024-byte stack buffer.
	char buffer[1024];
	return FormattedString<1024>::sprintf(buffer, "%s %s", cms_name, m_questTag.getString());
}

void ActivateQuestTagObjectAction::validate(CrcString const & ownerName, void *) const
{
	QuestTagTable::verify(m_questTag, ownerName);
	// Reached whatever the tag check found. Both switches off only warns; the action is still
	// kept.
	WARNING(!m_affectSelf && !m_affectZoneSpawners, ("%s: %s (%s) does not affect anything", ownerName.getString(), cms_name, m_questTag.getString()));
}
