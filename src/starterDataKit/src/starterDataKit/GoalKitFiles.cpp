/*
 * Writes the goal table, a flat "GOLT" form naming the default sequence, and that sequence. The
 * sequence nests GOLS > 0000 > GOAL > 0003, which holds a DATA chunk and two forms whose only
 * content is an empty "0000" chunk. The four final exitForm calls close these in reverse.
 */
#include "starterDataKit/GoalKitFiles.h"

#include "starterDataKit/StarterDataKit.h"

#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/Tag.h"

std::string GoalKitFiles::makeGoalTable()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("GOLT"));
		writer.insertChunk(makeTag("0000"));
		writer.writeString(cms_defaultGoalSequenceName, "goalSequence");
		writer.exitChunk();
		writer.exitForm();
	});
}

// Sequence version "0000" holding one goal of version "0003" with the "MIST" task and the
// "MGAT" action.
std::string GoalKitFiles::makeDefaultGoalSequence()
{
	return StarterDataKit::makeDataFile([](DataFileWriteInterface & writer) {
		writer.insertForm(makeTag("GOLS"));
		writer.insertForm(makeTag("0000"));
		writer.insertForm(makeTag("GOAL"));
		writer.insertForm(makeTag("0003"));
		writer.insertChunk(makeTag("DATA"));
		writer.writeString("default", "id");
		writer.writeString("Goal", "name");
		writer.writeString("", "icon");
		writer.writeInt8(0, "systemMessageOnCompletion");
		writer.exitChunk();
		// MIST and MGAT each get a form with only an empty "0000" chunk, so the goal carries no
		// task or action settings.
		for (Tag const tag : {makeTag("MIST"), makeTag("MGAT")})
		{
			writer.insertForm(tag);
			writer.insertChunk(makeTag("0000"));
			writer.exitChunk();
			writer.exitForm();
		}
		writer.exitForm();
		writer.exitForm();
		writer.exitForm();
		writer.exitForm();
	});
}
