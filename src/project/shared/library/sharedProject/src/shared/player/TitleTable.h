#ifndef INCLUDED_TitleTable_H
#define INCLUDED_TitleTable_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <string>

class LocalEventContext;

// The display texts of the titles a character can earn, read from "system/title_table.xml"
// (form "TTBL", version form "0000": chunks "DATA" {id name, display text}) when the engine's
// InitializeChain runs. A title travels as its id, the CRC-32C of its id name; of two rows of
// one id name the first stays. The table also names the character option that selects the
// title a character shows: its value is 0 (none), the guild-name id (the guild's name in
// place of a title) or a title id. A missing file or an unknown version is fatal.
class TitleTable
{
public:
	static char const * const cms_fileName;
	// The labels of the table's editing form, which name its values.
	static char const * const cms_idsLabel;
	static char const * const cms_idLabel;
	static char const * const cms_titleLabel;

	// The load on the InitializeChain and the remove step on the ExitChain, both
	// "TitleTable", and the table's event context.
	static void install();

	// The display text of the title of that id name; empty when none has it.
	static std::string const & getTitle(CrcString const & titleName);
	// The display text of the first id name, in the table's order, whose CRC is the id; empty
	// when none is.
	static std::string const & getTitleByCrc(uint32 titleId);
	// That id name itself; empty when none has the id.
	static CrcString const & getTitleName(uint32 titleId);

	// The CRC-32C of "_title_display", the character option of the title shown.
	static uint32 getTitleDisplayOptionId();
	// The CRC-32C of "_guildName", the option's value that shows the guild's name.
	static uint32 getGuildNameOptionId();

	// Raises "FileResourceChangedEvent" after every load; null while not installed.
	static LocalEventContext * getLocalEventContext();

private:
	static void load();
	static void remove();
};

#endif
