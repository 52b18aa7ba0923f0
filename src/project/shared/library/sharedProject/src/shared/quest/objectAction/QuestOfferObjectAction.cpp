/*
 * Holds the shared body of the quest offer actions; each subclass names the quest and icon keys
 * and the verb. write and load use one chunk of version "0000" inside a form tagged by getTag,
 * with the quest, icon and display name in that order. encodeData and decodeData expose the same
 * values as editor entries, and validate checks the quest file, the icon file and the display
 * name.
 */
#include "shared/quest/objectAction/QuestOfferObjectAction.h"

#include "shared/core/ChunkForm.h"

#include "shared/core/ErrorReporter.h"
#include "shared/core/FormattedString.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/FileResourceExistsValidator.h"
#include "shared/file/FileSystem.h"

namespace QuestOfferObjectActionNamespace
{
	// The only version; load accepts nothing else.
	Tag const cms_questOfferVersion = makeTag("0000");
	char const * const cms_displayNameKey = "Display Name";
}

using namespace QuestOfferObjectActionNamespace;

// Protected, and the keys and verb are pure virtual, so only a subclass can be constructed.
QuestOfferObjectAction::QuestOfferObjectAction() :
	ObjectAction(),
	m_quest(),
	m_icon(),
	m_displayName()
{
}

CrcString const & QuestOfferObjectAction::getQuest() const
{
	return m_quest;
}

CrcString const & QuestOfferObjectAction::getIcon() const
{
	return m_icon;
}

CrcString const & QuestOfferObjectAction::getDisplayName() const
{
	return m_displayName;
}

// Does nothing here; the action is kept for its data.
void QuestOfferObjectAction::perform(Object &) const
{
}

void QuestOfferObjectAction::write(DataFileWriteInterface & writer) const
{
	// Opens form getTag() with chunk "0000" through ChunkForm; load enters the same pair, so the
	// two must change together.
	ChunkForm::insert(writer, getTag(), cms_questOfferVersion);
	writer.writeString(m_quest, getQuestKey());
	writer.writeString(m_icon, getIconKey());
	writer.writeString(m_displayName, cms_displayNameKey);
	ChunkForm::exit(writer);
}

void QuestOfferObjectAction::load(DataFileReadInterface & reader)
{
	ChunkForm::enter(reader, getTag(), cms_questOfferVersion);
	// Read in write's order. The keys written beside each string take no part in reading.
	reader.readString(m_quest);
	reader.readString(m_icon);
	reader.readString(m_displayName);
	ChunkForm::exit(reader);
}

void QuestOfferObjectAction::decodeData(DataEncoder const & encoder, void *)
{
	// The quest and icon come back as file names and the display name as a plain string, matching
	// encodeData.
	encoder.getFileName(getQuestKey(), m_quest);
	encoder.getFileName(getIconKey(), m_icon);
	encoder.getString(cms_displayNameKey, m_displayName);
}

void QuestOfferObjectAction::encodeData(DataEncoder & encoder, void *) const
{
	// Quest files are chosen from the "quest" directory and icons from "icon".
	encoder.setFileName(getQuestKey(), "Choose Quest", "quest", m_quest, false);
	encoder.setFileName(getIconKey(), "Choose Icon", "icon", m_icon, false);
	encoder.setString(cms_displayNameKey, m_displayName);
}

std::string QuestOfferObjectAction::describe() const
{
	char buffer[1024];
	return FormattedString<1024>::sprintf(buffer, "%s %s", getName(), m_quest.getString());
}

void QuestOfferObjectAction::validate(CrcString const & ownerName, void *) const
{
	// A missing quest file gives this warning, which carries the verb. The icon below goes through
	// the file resource validator's own report instead.
	WARNING(!FileSystem::exists(m_quest, true), ("%s has %s that %s unknown quest [%s]", ownerName.getString(), getName(), getVerb(), m_quest.getString()));
	FileResourceExistsValidator::validate(m_icon, ownerName);
	WARNING(m_displayName.getCrc() == 0, ("%s has %s that %s quest [%s] with no display name", ownerName.getString(), getName(), getVerb(), m_quest.getString()));
}
