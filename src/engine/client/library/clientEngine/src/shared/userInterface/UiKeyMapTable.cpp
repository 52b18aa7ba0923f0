/*
 * Maps integer key codes to lists of UI event names, one list for key presses and one for key
 * releases, held in a process-wide map that read fills from a tagged data file. install creates
 * the table's event context and queues load on the InitializeChain and remove on the ExitChain.
 * load opens the file and hands it to read, which rebuilds the map and then fires the changed
 * event on that context. hasKeyMapping and processKeyEvent look up the key's entry and take the
 * first event that isEventInDomain accepts and the skip predicate keeps. processKeyEvent sends
 * that single event through the parameter interface.
 */
#include "shared/userInterface/UiKeyMapTable.h"

#include "shared/core/CallChain.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/Tag.h"
#include "shared/event/EventContext.h"
#include "shared/resource/FileResource.h"
#include "shared/resource/ResourceList.h"
#include "shared/userInterface/UiDomainTable.h"
#include "shared/userInterface/UiParameterInterface.h"
#include "shared/window/WindowEvent.h"

#include <cstring>
#include <map>
#include <memory>

namespace UiKeyMapTableNamespace
{
	Tag const cms_keyMapFormTag = makeTag("UIKM");
	Tag const cms_keyMapVersion0001 = makeTag("0001");
	Tag const cms_keyMapDataTag = makeTag("DATA");
	Tag const cms_keyMapPressTag = makeTag("PRES");
	Tag const cms_keyMapReleaseTag = makeTag("RELE");

	std::map<int32, UiKeyMapTable::Entry> ms_keyMap;
	std::unique_ptr<LocalEventContext> ms_keyMapEventContext;

	// The chunk is optional: when it is absent the list is left as it was; otherwise every string
	// in it is appended, so a key listed twice gathers both groups' events.
	void readKeyEvents(DataFileReadInterface & reader, Tag const tag, std::vector<CrcString> & events)
	{
		if (!reader.enterChunk(tag, true))
			return;
		while (!reader.isAtEndOfChunk())
		{
			CrcString event;
			reader.readString(event);
			events.push_back(event);
		}
		reader.exitChunk();
	}

	bool beginsWith(CrcString const & text, std::string const & prefix)
	{
		// Compares only the prefix's length, so an empty prefix matches every event, and prefix
		// "a|" matches "a|b" but not "a", because strncmp stops at the shorter text's terminator.
		return std::strncmp(text.getString(), prefix.c_str(), prefix.size()) == 0;
	}

	// The first event of the list that the domain holds and the predicate keeps.
	CrcString const * findKeyEvent(std::vector<CrcString> const & events, CrcString const & domain, UiKeyMapTable::SkipPredicate const & skip)
	{
		// Events are tried in file order, so the first one that passes wins and the later ones are
		// never sent.
		for (CrcString const & event : events)
			if (UiKeyMapTable::isEventInDomain(event, domain) && !(skip && skip(event)))
				return &event;
		return nullptr;
	}
}

using namespace UiKeyMapTableNamespace;

char const * const UiKeyMapTable::cms_fileName = "system/uikeymap_table.xml";

void UiKeyMapTable::install()
{
	// The context exists before load runs from the InitializeChain, so read can fire the changed
	// event on it; read skips the fire while the context is null.
	ms_keyMapEventContext = std::make_unique<LocalEventContext>();
	InitializeChain::add(load, "UiKeyMapTable");
	ExitChain::add(remove, "UiKeyMapTable");
}

void UiKeyMapTable::remove()
{
	ms_keyMapEventContext.reset();
	ms_keyMap.clear();
}

void UiKeyMapTable::load()
{
	CrcString const name(cms_fileName);
	ResourceList::AutoFetch const autoFetch(name);
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(name, false, true);
	read(*reader);
}

void UiKeyMapTable::read(DataFileReadInterface & reader)
{
	ms_keyMap.clear();
	reader.enterForm(cms_keyMapFormTag);
	if (reader.getCurrentTag() != cms_keyMapVersion0001)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(cms_keyMapVersion0001);
	// Each key group is a DATA chunk holding the key code, followed by optional PRES and RELE
	// chunks; the loop ends at the first tag that is not DATA.
	while (reader.getCurrentTag() == cms_keyMapDataTag)
	{
		reader.enterChunk(cms_keyMapDataTag);
		int32 const keyCode = reader.readInt32();
		reader.exitChunk();
		// A key listed twice collects both groups' events.
		Entry & entry = ms_keyMap[keyCode];
		readKeyEvents(reader, cms_keyMapPressTag, entry.pressEvents);
		readKeyEvents(reader, cms_keyMapReleaseTag, entry.releaseEvents);
	}
	reader.exitForm();
	reader.exitForm();

	if (ms_keyMapEventContext)
		FileResource::getChangedEvent().fire(*ms_keyMapEventContext);
}

bool UiKeyMapTable::isEventInDomain(CrcString const & event, CrcString const & domain)
{
	// The all-domain name short-circuits; otherwise the domain's own prefixes are tried before the
	// global ones.
	if (domain == CrcString(UiDomainTable::cms_allDomainName))
		return true;
	for (std::string const & prefix : UiDomainTable::findDomain(domain).prefixes)
		if (beginsWith(event, prefix))
			return true;
	for (std::string const & prefix : UiDomainTable::getGlobalPrefixes())
		if (beginsWith(event, prefix))
			return true;
	return false;
}

bool UiKeyMapTable::hasKeyMapping(int32 const keyCode, CrcString const & domain, SkipPredicate const & skip)
{
	Entry const * const entry = findEntry(keyCode);
	// True when either list has an eligible event, whatever the event's kind. A key with an
	// eligible press event only still reports true on key-up, and processKeyEvent then finds
	// nothing in the release list and sends nothing.
	return entry && (findKeyEvent(entry->pressEvents, domain, skip) || findKeyEvent(entry->releaseEvents, domain, skip));
}

void UiKeyMapTable::processKeyEvent(WindowEvent const & event, UiParameterInterface & parameterInterface, CrcString const & domain, SkipPredicate const & skip)
{
	Entry const * const entry = findEntry(event.keyCode);
	if (!entry || (event.kind != WindowEvent::K_keyDown && event.kind != WindowEvent::K_keyUp))
		return;
	CrcString const * const found = findKeyEvent(event.kind == WindowEvent::K_keyDown ? entry->pressEvents : entry->releaseEvents, domain, skip);
	if (!found)
		return;
	// A copy: whatever handles the event may read the table again.
	CrcString const label(*found);
	// Key-map events always go out with an empty suffix and a value of 0.
	parameterInterface.processUiEventWithSuffix(label, std::string(), 0.0f);
}

UiKeyMapTable::Entry const * UiKeyMapTable::findEntry(int32 const keyCode)
{
	auto const found = ms_keyMap.find(keyCode);
	// The pointer stays valid until read or remove clears the map, since std::map nodes do not
	// move on insertion.
	return found == ms_keyMap.end() ? nullptr : &found->second;
}

int UiKeyMapTable::getNumberOfKeys()
{
	return static_cast<int>(ms_keyMap.size());
}

LocalEventContext * UiKeyMapTable::getLocalEventContext()
{
	return ms_keyMapEventContext.get();
}
