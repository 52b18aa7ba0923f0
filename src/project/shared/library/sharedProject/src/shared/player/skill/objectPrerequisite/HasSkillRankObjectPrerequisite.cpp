/*
 * Compares a character's rank of one skill with a stored right-hand value. The skill name is read,
 * written and edited alongside the comparison that CounterObjectPrerequisite keeps. load and write
 * use the same field order, so a written form reads back unchanged.
 */
#include "shared/player/skill/objectPrerequisite/HasSkillRankObjectPrerequisite.h"

#include "shared/player/skill/SkillEvents.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"

namespace HasSkillRankObjectPrerequisiteNamespace
{
	Tag const cms_hsrpVersion = makeTag("0000");
	Tag const cms_hsrpDataTag = makeTag("DATA");
	char const * const cms_hsrpSkillKey = "skill";
}

using namespace HasSkillRankObjectPrerequisiteNamespace;

Tag const HasSkillRankObjectPrerequisite::cms_tag = makeTag("HSRP");
char const * const HasSkillRankObjectPrerequisite::cms_name = "HasSkillRankObjectPrerequisite";

CrcString const & HasSkillRankObjectPrerequisite::getSkill() const
{
	return m_skill;
}

void HasSkillRankObjectPrerequisite::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	// The next tag is inspected before the form is entered, so any version other than "0000" is
	// reported.
	if (reader.getCurrentTag() != cms_hsrpVersion)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(cms_hsrpVersion);
	reader.enterChunk(cms_hsrpDataTag);
	CrcString skill;
	reader.readString(skill);
	std::string word;
	reader.readString(word);
	// Fields come in the order write stores them: skill name, comparison word, rhs.
	int32 const rhs = reader.readInt32();
	reader.exitChunk();
	reader.exitForm();
	// The reader's file name goes along so that a bad comparison word is reported against its
	// file.
	int32 const comparisonType = ObjectPrerequisite::getComparisonType(word, reader.getFileName());
	reader.exitForm();
	// Members change only after every read has finished, so the skill and the comparison are set
	// together.
	m_skill = skill;
	set(comparisonType, rhs);
}

void HasSkillRankObjectPrerequisite::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_tag);
	writer.insertForm(cms_hsrpVersion);
	writer.insertChunk(cms_hsrpDataTag);
	writer.writeString(m_skill, cms_hsrpSkillKey);
	writer.writeString(getComparisonName(getComparisonType()), "operator");
	writer.writeInt32(getRhs(), "rhs");
	writer.exitChunk();
	writer.exitForm();
	writer.exitForm();
}

void HasSkillRankObjectPrerequisite::encodeData(DataEncoder & encoder, void * const context) const
{
	encoder.setFileName(cms_hsrpSkillKey, "select a skill", "skill", m_skill, false);
	// decodeData reads the same key and then the base fields, mirroring this order.
	CounterObjectPrerequisite::encodeData(encoder, context);
}

void HasSkillRankObjectPrerequisite::decodeData(DataEncoder const & encoder, void * const context)
{
	encoder.getFileName(cms_hsrpSkillKey, m_skill);
	CounterObjectPrerequisite::decodeData(encoder, context);
}

void HasSkillRankObjectPrerequisite::validate(CrcString const & ownerName, void * const context) const
{
	CounterObjectPrerequisite::validate(ownerName, context);
	WARNING(m_skill.isEmpty(), ("%s: skill filename can't be empty.", ownerName.getString()));
}

int32 HasSkillRankObjectPrerequisite::getValue(Object const & object) const
{
	return GetSkillRankQuery::ask(asked(object), m_skill, 0);
}

char const * HasSkillRankObjectPrerequisite::getNegativeValueWarning() const
{
	return "skill rank can't be less than 0";
}
