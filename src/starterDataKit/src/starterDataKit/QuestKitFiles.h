#ifndef INCLUDED_QuestKitFiles_H
#define INCLUDED_QuestKitFiles_H

#include <string>

// The quest files of the starter data kit: a few quest tags, empty quest status tables, the
// default quest and the default quest tags emitted on death (none).
namespace QuestKitFiles
{
	char const * const cms_questTagTableName = "system/questtag_table.xml";
	char const * const cms_questStatusTableName = "system/queststatus_table.xml";
	char const * const cms_questStatusCategoryTableName = "system/queststatuscategory_table.xml";
	char const * const cms_defaultQuestName = "quest/default.qst";
	char const * const cms_defaultDeathQuestTagName = "property/deathquesttag/default.dqt";

	std::string makeQuestTagTable();
	std::string makeQuestStatusTable();
	std::string makeQuestStatusCategoryTable();
	std::string makeDefaultQuest();
	std::string makeDefaultDeathQuestTag();
}

#endif
