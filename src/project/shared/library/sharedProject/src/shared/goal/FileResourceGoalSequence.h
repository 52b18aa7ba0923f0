#ifndef INCLUDED_FileResourceGoalSequence_H
#define INCLUDED_FileResourceGoalSequence_H

#include "shared/goal/GoalSequence.h"
#include "shared/resource/FileResource.h"

class DataFileReadInterface;

// A goal sequence read from a ".gol" file, named by the file name it was fetched under:
//
//   FORM "GOLS" > FORM "0000" > FORM "GOAL" (each goal, in order; see GoalTemplate)
//
// Each read builds the goals afresh and takes them only once the file has been read. Made
// only by FileResourceGoalSequenceList.
class FileResourceGoalSequence : public FileResource, public GoalSequence
{
public:
	// Reads the file; a missing one is fatal.
	explicit FileResourceGoalSequence(CrcString const & fileName);
	~FileResourceGoalSequence() override;

	// Every goal, with the sequence's name.
	void validate() const override;
	void save(DataFileWriteInterface & writer) const override;
	// A list "Goals" of the goals' editing forms.
	void encodeData(DataEncoder & encoder) const override;
	// Replaces the goals when the encoder has the list "Goals", else leaves them.
	void decodeData(DataEncoder const & encoder) override;
	// Reads the file again by name; a missing file is fatal.
	void reload() override;

	// The name the list fetched it under.
	CrcString const & getName() const override;
	GoalTemplates const & getGoalTemplates() const override;
	std::shared_ptr<GoalTemplate const> getGoalTemplate(uint32 goalId) const override;

private:
	void load(DataFileReadInterface & reader);

	GoalTemplates m_goalTemplates;
};

#endif
