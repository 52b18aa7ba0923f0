#ifndef INCLUDED_QuestTagTable_H
#define INCLUDED_QuestTagTable_H

#include <memory>

class CrcString;

// The quest tags that data may name. The table itself belongs to the quest rules, which
// install it; until then nothing is checked.
class QuestTagTable
{
public:
	class Implementation
	{
	public:
		virtual ~Implementation();
		// Warns "[%s] references bad quest tag [%s]" (referrer, tag) for a tag not in the table.
		virtual void verify(CrcString const & tag, CrcString const & referrerName) = 0;
	};

	// Replaces (and releases) any earlier implementation; an empty pointer removes it.
	static void install(std::shared_ptr<Implementation> const & implementation);
	static void verify(CrcString const & tag, CrcString const & referrerName);
};

#endif
