#include "shared/userInterface/UiStateRegistry.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/Tag.h"

#include <algorithm>
#include <map>
#include <set>

namespace UiStateRegistryNamespace
{
	Tag const cms_stateRegistryVersionTag = makeTag("0000");

	char const * const cms_savedNameField = "control";
	char const * const cms_savedIndexField = "state";
	char const * const cms_affectedStatesEntry = "affected states";
	char const * const cms_affectedNameField = "state control name";
	char const * const cms_affectedIndexField = "state index";

	// A registration and the serial it was added under, so that a notification can tell a
	// registration still present from an equal one removed during the walk.
	struct Registration
	{
		UiStateRegistry::Listener listener;
		uint64 serial;
	};

	std::map<CrcString, int32> ms_states;
	// Persistent names past the cap, kept in memory only; how many saved ones have an entry.
	std::set<CrcString> ms_memoryOnly;
	size_t ms_savedStates = 0;
	bool ms_warnedOfCap = false;
	std::vector<Registration> ms_registrations;
	uint64 ms_nextSerial = 0;
	int ms_nestedChanges = 0;
	// The copy each depth of nested changes walks; kept, so that once grown a notification
	// allocates nothing.
	std::vector<Registration> ms_snapshots[UiStateRegistry::cms_maximumNestedChanges];

	bool isPersistent(CrcString const & name)
	{
		std::string const & text = name.getStdString();
		return text.size() >= 2 && text[0] != '-';
	}

	bool isRegistered(uint64 const serial)
	{
		for (Registration const & registration : ms_registrations)
			if (registration.serial == serial)
				return true;
		return false;
	}

	// Listeners may add and remove registrations, or set states, while they are called: the
	// walk goes over a copy and skips what was removed meanwhile, so an object that removed
	// itself (a control destroyed by an earlier listener) is never called again. It runs
	// inside the change's NestedChangeScope, so the outermost change has depth 1.
	void notifyListeners(CrcString const & name, int32 const index)
	{
		std::vector<Registration> & snapshot = ms_snapshots[ms_nestedChanges - 1];
		snapshot = ms_registrations;
		for (Registration const & registration : snapshot)
			if (isRegistered(registration.serial))
				registration.listener(name, index);
	}

	class NestedChangeScope
	{
	public:
		NestedChangeScope()
		{
			++ms_nestedChanges;
		}

		~NestedChangeScope()
		{
			--ms_nestedChanges;
		}

		NestedChangeScope(NestedChangeScope const &) = delete;
		NestedChangeScope & operator=(NestedChangeScope const &) = delete;
	};
}

using namespace UiStateRegistryNamespace;

// ----------------------------------------------------------------------

UiStateRegistry::Listener::Listener(void * const object, Caller const caller) :
	m_object(object),
	m_caller(caller)
{
}

void UiStateRegistry::Listener::operator()(CrcString const & name, int32 const index) const
{
	m_caller(m_object, name, index);
}

bool UiStateRegistry::Listener::operator==(Listener const & rhs) const
{
	return m_object == rhs.m_object && m_caller == rhs.m_caller;
}

// ----------------------------------------------------------------------

UiStateRegistry::ListenerScope::ListenerScope(Listener const & listener) :
	m_listener(listener)
{
	addListener(m_listener);
}

UiStateRegistry::ListenerScope::~ListenerScope()
{
	removeListener(m_listener);
}

// ----------------------------------------------------------------------

void UiStateRegistry::setStateIndex(CrcString const & name, int32 const index)
{
	auto const found = ms_states.find(name);
	int32 const current = found != ms_states.end() ? found->second : 0;
	if (current == index)
		return;

	// Listeners that set each other's states in a ring would never stop.
	if (ms_nestedChanges >= cms_maximumNestedChanges)
	{
		WARNING(true, ("UiStateRegistry::setStateIndex: states set more than %d deep inside listeners, '%s' stays at %d instead of %d", cms_maximumNestedChanges, name.getString(), current, index));
		return;
	}

	if (index != 0)
	{
		if (found == ms_states.end() && isPersistent(name) && !ms_memoryOnly.contains(name))
		{
			if (ms_savedStates < cms_maximumSavedStates)
				++ms_savedStates;
			else
			{
				WARNING(!ms_warnedOfCap, ("UiStateRegistry::setStateIndex: %zu states are saved already, '%s' and any further new one are not saved", cms_maximumSavedStates, name.getString()));
				ms_warnedOfCap = true;
				ms_memoryOnly.insert(name);
			}
		}
		ms_states[name] = index;
	}
	else
	{
		if (isSaved(name))
			--ms_savedStates;
		else
			ms_memoryOnly.erase(name);
		ms_states.erase(found);
	}

	NestedChangeScope const scope;
	notifyListeners(name, index);
}

bool UiStateRegistry::isSaved(CrcString const & name)
{
	return isPersistent(name) && !ms_memoryOnly.contains(name);
}

int32 UiStateRegistry::getStateIndex(CrcString const & name)
{
	auto const found = ms_states.find(name);
	return found != ms_states.end() ? found->second : 0;
}

void UiStateRegistry::addListener(Listener const & listener)
{
	ms_registrations.push_back(Registration{listener, ms_nextSerial++});
}

void UiStateRegistry::removeListener(Listener const & listener)
{
	auto const found = std::find_if(ms_registrations.begin(), ms_registrations.end(), [&](Registration const & registration) { return registration.listener == listener; });
	if (found != ms_registrations.end())
		ms_registrations.erase(found);
}

void UiStateRegistry::save(DataFileWriteInterface & writer)
{
	writer.insertChunk(cms_stateRegistryVersionTag);
	for (auto const & state : ms_states)
	{
		if (!isSaved(state.first))
			continue;
		writer.writeString(state.first, cms_savedNameField);
		writer.writeInt32(state.second, cms_savedIndexField);
	}
	writer.exitChunk();
}

void UiStateRegistry::load(DataFileReadInterface & reader)
{
	if (reader.getCurrentTag() != cms_stateRegistryVersionTag)
		DataFileUtilities::reportUnknownVersionTag(reader);

	ms_states.clear();
	ms_memoryOnly.clear();
	ms_savedStates = 0;
	ms_warnedOfCap = false;
	reader.enterChunk(cms_stateRegistryVersionTag);
	while (!reader.isAtEndOfChunk())
	{
		CrcString name;
		reader.readString(name);
		int32 const index = reader.readInt32();
		// A stored 0 is kept as it stands; it reads as 0 all the same. A file of an older
		// client may hold more names than are saved: those past the cap are not taken.
		if (isPersistent(name) && ms_savedStates < cms_maximumSavedStates && ms_states.emplace(name, index).second)
			++ms_savedStates;
	}
	reader.exitChunk();
}

// ----------------------------------------------------------------------

void UiStateRegistry::AffectedStateList::read(DataFileReadInterface & reader)
{
	while (!reader.isAtEndOfChunk())
	{
		Entry entry;
		reader.readString(entry.name);
		entry.index = reader.readInt32();
		m_entries.push_back(entry);
	}
}

void UiStateRegistry::AffectedStateList::write(DataFileWriteInterface & writer) const
{
	for (Entry const & entry : m_entries)
	{
		writer.writeString(entry.name, cms_affectedNameField);
		writer.writeInt32(entry.index, cms_affectedIndexField);
	}
}

void UiStateRegistry::AffectedStateList::encode(DataEncoder & encoder) const
{
	DataEncoder elementTemplate;
	elementTemplate.setString(cms_affectedNameField, CrcString());
	std::vector<DataEncoder> elements;
	for (Entry const & entry : m_entries)
	{
		DataEncoder & element = elements.emplace_back();
		element.setString(cms_affectedNameField, entry.name);
		element.setInteger(cms_affectedIndexField, entry.index);
	}
	encoder.setList(cms_affectedStatesEntry, elementTemplate, elements);
}

void UiStateRegistry::AffectedStateList::decode(DataEncoder const & encoder)
{
	m_entries.clear();
	std::vector<DataEncoder> elements;
	if (!encoder.getList(cms_affectedStatesEntry, elements))
		return;
	for (DataEncoder const & element : elements)
	{
		Entry entry{CrcString(), 0};
		if (!element.getString(cms_affectedNameField, entry.name))
			continue;
		int index = 0;
		if (element.getInteger(cms_affectedIndexField, index))
			entry.index = index;
		m_entries.push_back(entry);
	}
}

bool UiStateRegistry::AffectedStateList::isEmpty() const
{
	return m_entries.empty();
}

void UiStateRegistry::AffectedStateList::apply() const
{
	for (Entry const & entry : m_entries)
		UiStateRegistry::setStateIndex(entry.name, entry.index);
}

void UiStateRegistry::AffectedStateList::collect(std::vector<Reference> & references, std::string const & ownerPath) const
{
	for (Entry const & entry : m_entries)
		references.push_back(Reference{entry.name, entry.index, ownerPath});
}
