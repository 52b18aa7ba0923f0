/*
 * Holds one goal sequence file's goals as shared, const GoalTemplates. The constructor and reload
 * both open the file by name and hand the reader to load, which builds a new list and swaps it in
 * at the end. save writes the same nested forms back; encodeData and decodeData map the goals to
 * and from a list of per-goal sub-encoders. Lookups by goal id scan the list.
 */
#include "shared/goal/FileResourceGoalSequence.h"

#include "shared/goal/GoalTemplate.h"

#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"

namespace FileResourceGoalSequenceNamespace
{
	Tag const cms_goalSequenceTag = makeTag("GOLS");
	Tag const cms_goalSequenceVersion = makeTag("0000");
	char const * const cms_goalsEntryName = "Goals";
}

using namespace FileResourceGoalSequenceNamespace;

// GoalSequence's destructor is defined here, in this source file.
GoalSequence::~GoalSequence() = default;

FileResourceGoalSequence::FileResourceGoalSequence(CrcString const & fileName) :
	FileResource(fileName),
	m_goalTemplates()
{
	// When open gives no reader, load is skipped and the sequence is left with no goals.
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(fileName, false, true);
	if (reader)
		load(*reader);
}

FileResourceGoalSequence::~FileResourceGoalSequence() = default;

void FileResourceGoalSequence::reload()
{
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(getName(), false, true);
	// With no reader, reload leaves the current goals in place.
	if (reader)
		load(*reader);
}

void FileResourceGoalSequence::load(DataFileReadInterface & reader)
{
	// Goals collect in a local list so that nothing replaces m_goalTemplates until both forms have
	// been read and left; the swap at the end does it.
	GoalTemplates goalTemplates;
	reader.enterForm(cms_goalSequenceTag);
	if (reader.getCurrentTag() != cms_goalSequenceVersion)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(cms_goalSequenceVersion);
	// Each GoalTemplate is built from the reader at its current position; the loop only advances
	// because that constructor moves the reader past its form.
	while (!reader.isAtEndOfForm())
		goalTemplates.push_back(std::make_shared<GoalTemplate const>(reader));
	reader.exitForm();
	reader.exitForm();
	m_goalTemplates.swap(goalTemplates);
}

void FileResourceGoalSequence::validate() const
{
	for (std::shared_ptr<GoalTemplate const> const & goalTemplate : m_goalTemplates)
		goalTemplate->validate(getName());
}

void FileResourceGoalSequence::save(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_goalSequenceTag);
	writer.insertForm(cms_goalSequenceVersion);
	for (std::shared_ptr<GoalTemplate const> const & goalTemplate : m_goalTemplates)
		goalTemplate->write(writer);
	writer.exitForm();
	writer.exitForm();
	// The file is saved only after both forms are closed, so it is written with its full nesting.
	writer.save();
}

void FileResourceGoalSequence::encodeData(DataEncoder & encoder) const
{
	// The element template holds just an empty "id" string and goes to setList beside the real
	// elements.
	DataEncoder elementTemplate;
	elementTemplate.setString("id", std::string());
	std::vector<DataEncoder> elements;
	elements.reserve(m_goalTemplates.size());
	for (std::shared_ptr<GoalTemplate const> const & goalTemplate : m_goalTemplates)
	{
		DataEncoder element;
		goalTemplate->encodeData(element);
		elements.push_back(std::move(element));
	}
	encoder.setList(cms_goalsEntryName, elementTemplate, elements);
}

void FileResourceGoalSequence::decodeData(DataEncoder const & encoder)
{
	std::vector<DataEncoder> elements;
	// Without a "Goals" list the current goals stay as they are.
	if (!encoder.getList(cms_goalsEntryName, elements))
		return;
	// The new list is built whole before the swap, the same way load does it.
	GoalTemplates goalTemplates;
	goalTemplates.reserve(elements.size());
	for (DataEncoder const & element : elements)
		goalTemplates.push_back(std::make_shared<GoalTemplate const>(element));
	m_goalTemplates.swap(goalTemplates);
}

CrcString const & FileResourceGoalSequence::getName() const
{
	return FileResource::getName();
}

GoalSequence::GoalTemplates const & FileResourceGoalSequence::getGoalTemplates() const
{
	return m_goalTemplates;
}

std::shared_ptr<GoalTemplate const> FileResourceGoalSequence::getGoalTemplate(uint32 const goalId) const
{
	// A linear scan by the CRC of each goal's id; when two ids share a CRC, the earlier goal is
	// returned.
	for (std::shared_ptr<GoalTemplate const> const & goalTemplate : m_goalTemplates)
		if (goalTemplate->getId().getCrc() == goalId)
			return goalTemplate;
	return std::shared_ptr<GoalTemplate const>();
}
