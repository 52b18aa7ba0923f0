#ifndef INCLUDED_EmailTable_H
#define INCLUDED_EmailTable_H

#include "shared/core/CrcString.h"

#include <string>

// The canned e-mails the player can send from the game, read from "system/email_table.xml"
// (form "EMAT", version "0001"; columns "Key", "Email Address", "Subject", "Body" and
// "Success Message"). The table is empty until the ProjectInitializeChain runs, and each
// run reads it afresh. Keys need not be unique: a lookup finds the first entry with the key.
class EmailTable
{
public:
	struct Entry
	{
		CrcString key;
		CrcString emailAddress;
		CrcString subject;
		CrcString body;
		CrcString successMessage;
	};

	static void install();

	// The first entry with the key; an entry of empty values when none has it.
	static Entry const & getEmail(CrcString const & key);

	// Fills the placeholders of a subject or body in one pass: "%ACCOUNT_NAME%",
	// "%CHARACTER_NAME%", "%CHARACTER_LEVEL%", "%SYSTEM_NAME%", "%SYSTEM_VERSION%",
	// "%DEVICE_MODEL%", "%TARGET_NAME%". A value holding a placeholder (the target's name is
	// another player's text) is never expanded.
	static void expandText(std::string & text, std::string const & accountName, std::string const & characterName, int characterLevel, std::string const & targetName);

private:
	static void load();
	static void remove();
};

#endif
