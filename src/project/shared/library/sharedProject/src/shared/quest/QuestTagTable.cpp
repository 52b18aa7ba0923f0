#include "shared/quest/QuestTagTable.h"

namespace QuestTagTableNamespace
{
	std::shared_ptr<QuestTagTable::Implementation> ms_questTagTable;
}

using namespace QuestTagTableNamespace;

QuestTagTable::Implementation::~Implementation() = default;

void QuestTagTable::install(std::shared_ptr<Implementation> const & implementation)
{
	ms_questTagTable = implementation;
}

void QuestTagTable::verify(CrcString const & tag, CrcString const & referrerName)
{
	if (ms_questTagTable)
		ms_questTagTable->verify(tag, referrerName);
}
