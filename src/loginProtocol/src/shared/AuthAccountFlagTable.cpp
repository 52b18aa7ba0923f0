/*
 * Holds the account-flag names in two namespace stores: a growable list of editor flags and a
 * fixed array of service flags. install puts load on the initialize chain and remove on the exit
 * chain. load empties both stores, parses the file through load_0000 and then sorts the editor
 * flags by text, while remove only empties them. The getters read the stores as they stand, with
 * no check that load has run.
 */
#include "shared/AuthAccountFlagTable.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/Tag.h"
#include "shared/resource/VersionedDataFile.h"

#include <algorithm>

namespace AuthAccountFlagTableNamespace
{
	char const * const cms_fileName = "system/auth_account_flag_table.xml";

	std::vector<CrcString> ms_editorFlags;
	CrcString ms_serviceFlags[AuthAccountFlagTable::cms_numberOfServiceFlags];

	void clear()
	{
		ms_editorFlags.clear();
		for (CrcString & flag : ms_serviceFlags)
			flag.clear();
	}

	void load_0000(DataFileReadInterface & reader, Tag)
	{
		reader.enterForm(makeTag("0000"));
		{
			reader.enterChunk(makeTag("EDTR"));
			// EDTR holds any number of strings, none included, read until the chunk runs out.
			while (!reader.isAtEndOfChunk())
			{
				CrcString flag;
				reader.readString(flag);
				ms_editorFlags.push_back(flag);
			}
			reader.exitChunk();

			reader.enterChunk(makeTag("SERV"));
			// SERV is read as one string per slot, five in all.
			for (CrcString & flag : ms_serviceFlags)
				reader.readString(flag);
			reader.exitChunk();
		}
		reader.exitForm();
	}
}

void AuthAccountFlagTable::install()
{
	InitializeChain::add(load, "AuthAccountFlagTable");
	ExitChain::add(remove, "AuthAccountFlagTable");
}

void AuthAccountFlagTable::remove()
{
	AuthAccountFlagTableNamespace::clear();
}

void AuthAccountFlagTable::load()
{
	// Clearing first keeps a reload from appending the editor flags twice.
	AuthAccountFlagTableNamespace::clear();
	VersionedDataFile::load(AuthAccountFlagTableNamespace::cms_fileName, false, true, makeTag("AAFT"), {makeTag("0000")}, &AuthAccountFlagTableNamespace::load_0000);
	std::sort(AuthAccountFlagTableNamespace::ms_editorFlags.begin(), AuthAccountFlagTableNamespace::ms_editorFlags.end(), CrcStringTextLess());
}

uint32 AuthAccountFlagTable::getFirstServiceFlagId()
{
	return AuthAccountFlagTableNamespace::ms_serviceFlags[0].getCrc();
}

uint32 AuthAccountFlagTable::getSecondServiceFlagId()
{
	return AuthAccountFlagTableNamespace::ms_serviceFlags[1].getCrc();
}

void AuthAccountFlagTable::getAllFlags(std::vector<CrcString> & flags)
{
	// Appends to what the caller's vector already holds, without clearing it first.
	flags.insert(flags.end(), AuthAccountFlagTableNamespace::ms_editorFlags.begin(), AuthAccountFlagTableNamespace::ms_editorFlags.end());
	flags.insert(flags.end(), std::begin(AuthAccountFlagTableNamespace::ms_serviceFlags), std::end(AuthAccountFlagTableNamespace::ms_serviceFlags));
}
