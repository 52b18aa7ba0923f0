#ifndef INCLUDED_GoalTable_H
#define INCLUDED_GoalTable_H

#include "shared/core/Types.h"

#include <memory>
#include <vector>

class FileResourceGoalSequence;
class GoalSequence;
class GoalTemplate;
struct GoalId;

// Every goal sequence of the game by sequence id: those listed in "system/goal_table.xml"
// and those generated at project initialisation. A sequence id is in at most one of the two.
//
//   FORM "GOLT" > CHUNK "0000": strings, each a ".gol" file name, to the end of the chunk
class GoalTable
{
public:
	static char const * const cms_fileName;

	// Puts load on the ProjectInitializeChain and remove on the ExitChain, both "GoalTable".
	static void install();
	// Reads the file whole, then replaces the data sequences and empties the generated ones;
	// a file that fails part-way leaves the table as it was. A missing file is fatal.
	static void load();

	// The data sequence of that id, else the generated one, else empty.
	static std::shared_ptr<GoalSequence const> getGoalSequence(uint32 sequenceId);
	// Empty when no sequence has the sequence id or the sequence has no such goal.
	static std::shared_ptr<GoalTemplate const> getGoalTemplate(GoalId const & goalId);
	// Fatal when the name's id is taken by a data sequence or an earlier generated one.
	static void addGeneratedGoalSequence(std::shared_ptr<GoalSequence const> const & sequence);

	// In file order; a file listed twice is here twice.
	static std::vector<std::shared_ptr<FileResourceGoalSequence const>> const & getDataSequences();
	// In order of addition.
	static std::vector<std::shared_ptr<GoalSequence const>> const & getGeneratedSequences();

private:
	static void remove();
};

#endif
