/*
 * Holds a tutorial category name and a stage name and moves them between the data file, the
 * editor's encoder and a description; performing does nothing on this side. write and load mirror
 * each other over one "0000" chunk under "TANS", category before stage, so the two must keep that
 * order together. The editor's stage choices depend on the category held, and validation checks
 * the stage within that category.
 */
#include "shared/objectAction/TutorialAdvanceToNextStageObjectAction.h"

#include "shared/core/ChunkForm.h"

#include "shared/core/ErrorReporter.h"
#include "shared/core/FormattedString.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/player/tutorial/TutorialTable.h"

Tag const TutorialAdvanceToNextStageObjectAction::cms_tag = makeTag("TANS");
char const * const TutorialAdvanceToNextStageObjectAction::cms_name = "TutorialAdvanceToNextStageObjectAction";

void TutorialAdvanceToNextStageObjectAction::perform(Object &) const
{
}

void TutorialAdvanceToNextStageObjectAction::write(DataFileWriteInterface & writer) const
{
	ChunkForm::insert(writer, cms_tag, makeTag("0000"));
	writer.writeString(m_category, "Current Tutorial Category");
	writer.writeString(m_stage, "Current Tutorial Stage");
	ChunkForm::exit(writer);
}

void TutorialAdvanceToNextStageObjectAction::load(DataFileReadInterface & reader)
{
	ChunkForm::enter(reader, cms_tag, makeTag("0000"));
	reader.readString(m_category);
	reader.readString(m_stage);
	ChunkForm::exit(reader);
}

void TutorialAdvanceToNextStageObjectAction::decodeData(DataEncoder const & encoder, void *)
{
	encoder.getStringSelection("Current Tutorial Category", m_category);
	encoder.getStringSelection("Current Tutorial Stage", m_stage);
}

void TutorialAdvanceToNextStageObjectAction::encodeData(DataEncoder & encoder, void *) const
{
	encoder.setStringSelection("Current Tutorial Category", TutorialTable::getCategoryNames(), m_category);
	// The stage choices are looked up by the crc of the category held now, so they follow whatever
	// category was last loaded or decoded.
	encoder.setStringSelection("Current Tutorial Stage", TutorialTable::getStageNames(m_category.getCrc()), m_stage);
}

std::string TutorialAdvanceToNextStageObjectAction::describe() const
{
	char buffer[1024];
	// The text is the class name, the category and the stage, separated by single spaces.
	return FormattedString<1024>::sprintf(buffer, "%s %s %s", cms_name, m_category.getString(), m_stage.getString());
}

void TutorialAdvanceToNextStageObjectAction::validate(CrcString const & ownerName, void *) const
{
	TutorialTable::validateCategoryName(ownerName, m_category);
	TutorialTable::validateStageName(ownerName, m_category, m_stage);
}
