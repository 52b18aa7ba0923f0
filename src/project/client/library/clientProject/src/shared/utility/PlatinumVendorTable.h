#ifndef INCLUDED_PlatinumVendorTable_H
#define INCLUDED_PlatinumVendorTable_H

#include "shared/core/CrcString.h"

#include <string>

class LocalEventContext;

// The premium store's offers of "system/platinumvendor_table.xml", looked up by key, and the
// keys of two special offers: the one that sells a dungeon behind a turnstile and the one
// that sells access to a dungeon whatever the level. Form "PLVT", version "0000" (chunks
// "DATA" of the offers without the loading-screen flag) or "0001" (a chunk "DATA" with the two
// keys, then one per offer). Empty until the ProjectInitializeChain loads it; each run reads
// the file afresh, and the ExitChain empties it.
class PlatinumVendorTable
{
public:
	struct Offer
	{
		CrcString key;
		CrcString uiPage;
		std::string name;
		std::string description;
		CrcString icon;
		CrcString vendor;
		bool showLoadingScreenOnPurchase = false;
	};

	static char const * const cms_fileName;

	// Puts load on the ProjectInitializeChain and remove on the ExitChain, both
	// "PlatinumVendorTable"; does not load.
	static void install();
	// Fatal for a missing file or an unknown version; fires "FileResourceChangedEvent" on the
	// table's context.
	static void load();

	// The first offer of the key, else an offer whose values are all empty.
	static Offer const & find(CrcString const & key);
	static int getNumberOfOffers();
	static CrcString const & getTurnstileDungeonKey();
	static CrcString const & getIgnoreLevelDungeonAccessKey();
	// Warns when no offer has the key.
	static void validateKey(CrcString const & key, CrcString const & contextName);

	// Null while not installed.
	static LocalEventContext * getLocalEventContext();

private:
	static void remove();
};

#endif
