/*
 * Keeps the canned e-mail table in memory and fills its texts for sending. Each run of the
 * ProjectInitializeChain empties the table and reads the data file again, adding one entry per
 * "DATA" chunk in file order. The exit chain empties it. getEmail searches that list, and
 * expandText substitutes player, device and target values into a text the caller got from an
 * entry.
 */
#include "shared/core/EmailTable.h"

#include "shared/core/ClientBridge.h"

#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/CallChain.h"
#include "shared/core/StringUtilities.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/Tag.h"
#include "shared/resource/VersionedDataFile.h"

#include <vector>

namespace EmailTableNamespace
{
	char const * const cms_fileName = "system/email_table.xml";

	std::vector<EmailTable::Entry> ms_entries;
	// Returned by getEmail when no key matches, so callers always get a reference to a
	// default-constructed entry, never a null.
	EmailTable::Entry const cs_emptyEntry;

	void load_0001(DataFileReadInterface & reader, Tag)
	{
		reader.enterForm(makeTag("0001"));
		while (!reader.isAtEndOfForm())
		{
			// One entry per chunk. The five reads must stay in the column order key, address,
			// subject, body, success message, or the fields shift.
			EmailTable::Entry & entry = ms_entries.emplace_back();
			reader.enterChunk(makeTag("DATA"));
			reader.readString(entry.key);
			reader.readString(entry.emailAddress);
			reader.readString(entry.subject);
			reader.readString(entry.body);
			reader.readString(entry.successMessage);
			reader.exitChunk();
		}
		reader.exitForm();
	}
}

using namespace EmailTableNamespace;

void EmailTable::install()
{
	ProjectInitializeChain::add(load, "EmailTable");
	ExitChain::add(remove, "EmailTable");
}

void EmailTable::load()
{
	// Clearing first keeps a second chain run from appending a second copy. Since getEmail takes
	// the first match, the old entries would otherwise shadow the reloaded ones.
	ms_entries.clear();
	VersionedDataFile::load(cms_fileName, false, true, makeTag("EMAT"), {makeTag("0001")}, &load_0001);
}

void EmailTable::remove()
{
	ms_entries.clear();
}

EmailTable::Entry const & EmailTable::getEmail(CrcString const & key)
{
	// A linear scan in file order, so with duplicate keys the earliest entry wins.
	for (Entry const & entry : ms_entries)
		if (entry.key == key)
			return entry;
	return cs_emptyEntry;
}

void EmailTable::expandText(std::string & text, std::string const & accountName, std::string const & characterName, int const characterLevel, std::string const & targetName)
{
	// One pass: a name (another player's text) that holds a placeholder stays as it is.
	std::string const level = std::to_string(characterLevel);
	// The platform values are queried once per call and copied so the placeholder list holds them.
	std::string const systemName = ClientBridge::getSystemName();
	std::string const systemVersion = ClientBridge::getSystemVersion();
	std::string const deviceModel = ClientBridge::getHardwareModel();
	text = StringUtilities::fillPlaceholders(text, {{"%ACCOUNT_NAME%", accountName}, {"%CHARACTER_NAME%", characterName}, {"%CHARACTER_LEVEL%", level}, {"%SYSTEM_NAME%", systemName}, {"%SYSTEM_VERSION%", systemVersion}, {"%DEVICE_MODEL%", deviceModel}, {"%TARGET_NAME%", targetName}});
}
