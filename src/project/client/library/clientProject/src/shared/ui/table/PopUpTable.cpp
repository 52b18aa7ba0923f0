/*
 * Keeps the pop-up table in namespace-level statics. install registers load and remove and creates
 * the event context and the known tags; load fills the map from the versioned file through
 * readPopUps and then fires on the context. getPopUp falls back to a shared default entry, so a
 * lookup always returns an entry.
 */
#include "shared/ui/table/PopUpTable.h"

#include "shared/core/ProjectInitializeChain.h"

#include "shared/audio/SoundTemplateList.h"
#include "shared/core/CallChain.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/Tag.h"
#include "shared/event/EventContext.h"
#include "shared/resource/FileResource.h"
#include "shared/resource/VersionedDataFile.h"

#include <map>

namespace PopUpTableNamespace
{
	std::map<CrcString, PopUpTable::Entry> ms_popUps;
	PopUpTable::Entry const cms_defaultPopUp;
	std::shared_ptr<LocalEventContext> ms_popUpEventContext;
	std::vector<CrcString> ms_knownPopUpTags;

	void readPopUps(DataFileReadInterface & reader, Tag const version)
	{
		reader.enterForm(version);
		while (!reader.isAtEndOfForm())
		{
			reader.enterChunk(makeTag("DATA"));
			CrcString tag;
			PopUpTable::Entry entry;
			CrcString soundName;
			reader.readString(tag);
			reader.readString(entry.uiPage);
			reader.readString(soundName);
			// For "0000" the || short-circuits before readBool, since those chunks have no enabled
			// byte, and the entry is enabled; for "0001" the byte decides.
			entry.enabled = version == makeTag("0000") || reader.readBool();
			reader.exitChunk();
			if (!soundName.isEmpty())
				entry.soundTemplate = SoundTemplateList::fetch(soundName);
			// The first entry of a tag wins.
			ms_popUps.emplace(tag, std::move(entry));
		}
		reader.exitForm();
	}
}

using namespace PopUpTableNamespace;

char const * const PopUpTable::cms_fileName = "system/popup_table.xml";

void PopUpTable::install()
{
	ProjectInitializeChain::add(load, "PopUpTable");
	ExitChain::add(remove, "PopUpTable");
	ms_popUpEventContext = std::make_shared<LocalEventContext>();
	ms_knownPopUpTags = {CrcString("campaigns_all_complete"), CrcString("level_up"), CrcString("mission_completion"), CrcString("mission_navigation"), CrcString("mission_waiting_for_timer")};
}

void PopUpTable::load()
{
	// Cleared first because emplace keeps an existing tag; without this a reload would keep the
	// old entry for every tag it reads again.
	ms_popUps.clear();
	VersionedDataFile::load(cms_fileName, false, true, makeTag("POPT"), {makeTag("0000"), makeTag("0001")}, &readPopUps);
	// The context exists only between install and remove, so a load after remove fires nothing.
	if (ms_popUpEventContext)
		FileResource::getChangedEvent().fire(*ms_popUpEventContext);
}

void PopUpTable::remove()
{
	ms_popUpEventContext.reset();
	ms_popUps.clear();
	ms_knownPopUpTags.clear();
}

PopUpTable::Entry const & PopUpTable::getPopUp(CrcString const & tag)
{
	auto const found = ms_popUps.find(tag);
	return found != ms_popUps.end() ? found->second : cms_defaultPopUp;
}

CrcString const & PopUpTable::getUiPage(Entry const & entry)
{
	return entry.uiPage;
}

std::shared_ptr<SoundTemplate const> const & PopUpTable::getSoundTemplate(Entry const & entry)
{
	return entry.soundTemplate;
}

bool PopUpTable::isEnabled(Entry const & entry)
{
	return entry.enabled;
}

std::vector<CrcString> const & PopUpTable::getKnownTags()
{
	return ms_knownPopUpTags;
}

LocalEventContext * PopUpTable::getLocalEventContext()
{
	return ms_popUpEventContext.get();
}
