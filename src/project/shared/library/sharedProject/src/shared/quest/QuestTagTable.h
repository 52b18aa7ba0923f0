#ifndef INCLUDED_QuestTagTable_H
#define INCLUDED_QuestTagTable_H

#include "shared/core/CrcString.h"

#include <vector>

class LocalEventContext;

// The names of every quest tag, "system/questtag_table.xml": form "QTGT" holding chunk "0000"
// of names. Objects emit the tags on death or spawn, actions switch them, and quests count
// them; data that names a tag is checked here. A missing file or an unknown version is fatal;
// a file that fails part-way leaves the previous names.
class QuestTagTable
{
public:
	static char const * const cms_fileName;

	// The load on the ProjectInitializeChain and the remove step on the ExitChain, both
	// "QuestTagTable", and the table's event context.
	static void install();

	// Warns "[%s] references bad quest tag [%s]" (referrer, tag) unless a name equals the tag
	// exactly (letter case counts). Before the first load every tag is reported.
	static void verify(CrcString const & tag, CrcString const & referrerName);
	// In file order: the editor's choices.
	static std::vector<CrcString> const & getQuestTags();

	// Raises "FileResourceChangedEvent" after every load; null while not installed.
	static LocalEventContext * getLocalEventContext();

private:
	static void load();
	static void remove();
};

#endif
