#ifndef INCLUDED_PopUpTable_H
#define INCLUDED_PopUpTable_H

#include "shared/core/CrcString.h"

#include <memory>
#include <vector>

class LocalEventContext;
class SoundTemplate;

// The pop-up notices of play by tag, from "system/popup_table.xml" (form "POPT"; version
// "0000": chunks "DATA" of tag, page and sound, every entry enabled; "0001": the same chunks
// with an enabled byte after the sound): the page a pop-up shows, the sound it plays and
// whether it may show at all. Empty until the ProjectInitializeChain loads it; each load
// starts afresh, and the ExitChain empties it.
class PopUpTable
{
public:
	// A value: a pop-up that waits keeps its own copy, so a reload cannot pull it away.
	struct Entry
	{
		CrcString uiPage;
		// Empty without a sound.
		std::shared_ptr<SoundTemplate const> soundTemplate;
		bool enabled = false;
	};

	static char const * const cms_fileName;

	// Puts load on the ProjectInitializeChain and remove on the ExitChain, both
	// "PopUpTable"; does not load.
	static void install();
	// Fatal for a missing file or an unknown version; fires "FileResourceChangedEvent" on the
	// table's context.
	static void load();

	// The first entry of the tag, else the default entry (no page, no sound, disabled).
	static Entry const & getPopUp(CrcString const & tag);
	static CrcString const & getUiPage(Entry const & entry);
	static std::shared_ptr<SoundTemplate const> const & getSoundTemplate(Entry const & entry);
	static bool isEnabled(Entry const & entry);

	// The tags the client posts, empty while not installed.
	static std::vector<CrcString> const & getKnownTags();
	// Null while not installed.
	static LocalEventContext * getLocalEventContext();

private:
	static void remove();
};

#endif
