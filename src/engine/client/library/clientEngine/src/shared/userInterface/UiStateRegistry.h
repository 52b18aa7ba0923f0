#ifndef INCLUDED_UiStateRegistry_H
#define INCLUDED_UiStateRegistry_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <string>
#include <vector>

class DataEncoder;
class DataFileReadInterface;
class DataFileWriteInterface;

// One process-wide table of named user-interface states, each with a small index that says
// which alternative a part of the interface shows (which tab is open, which state a state
// control is in). Index 0 is the resting value and takes no entry. Listeners hear every
// change, in the order they registered; setting the index a state already has changes
// nothing and calls no one.
//
// Names of at least two characters that do not begin with "-" are persistent: they are saved
// with the player's preferences (one chunk "0000" of name and index pairs) and loaded back.
// Other names live only in memory. Servers name states, so at most cms_maximumSavedStates
// persistent names are saved at once: a new one past that lives in memory only (one warning).
// Nothing clears the table on reset.
//
// A listener may set other states; those changes run inside the one that called it, up to a
// fixed depth, beyond which a change is refused with a warning. A listener may add or remove
// listeners while it is called: a registration removed during a notification is not called
// afterwards, and one added is first called by the next notification.
class UiStateRegistry
{
public:
	// An object and one of its member functions taking (state name, index).
	class Listener
	{
	public:
		template <typename Object, void (Object::*function)(CrcString const &, int32)>
		static Listener make(Object * object)
		{
			return Listener(object, &call<Object, function>);
		}

		void operator()(CrcString const & name, int32 index) const;
		bool operator==(Listener const & rhs) const;

	private:
		typedef void (*Caller)(void * object, CrcString const & name, int32 index);

		Listener(void * object, Caller caller);

		template <typename Object, void (Object::*function)(CrcString const &, int32)>
		static void call(void * const object, CrcString const & name, int32 const index)
		{
			(static_cast<Object *>(object)->*function)(name, index);
		}

		void * m_object;
		Caller m_caller;
	};

	// Keeps a listener registered for exactly its own lifetime. An owner (a state or cutscene
	// control) holds one as its last member, so that it is registered only once fully built
	// and is never called once its destruction has begun.
	class ListenerScope
	{
	public:
		explicit ListenerScope(Listener const & listener);
		~ListenerScope();
		ListenerScope(ListenerScope const &) = delete;
		ListenerScope & operator=(ListenerScope const &) = delete;

	private:
		Listener const m_listener;
	};

	// The ordered {state name, index} pairs that a button, list or state control sets when it
	// is used. Names may repeat; the pairs apply in order.
	class AffectedStateList
	{
	public:
		struct Entry
		{
			CrcString name;
			int32 index;
		};

		// An affected state as a page's validation collects it: the state, its index and the
		// path of the control that sets it.
		struct Reference
		{
			CrcString name;
			int32 index;
			std::string ownerPath;
		};

		// Appends pairs until the end of the current chunk.
		void read(DataFileReadInterface & reader);
		void write(DataFileWriteInterface & writer) const;
		// A list field "affected states" of {"state control name", "state index"} elements.
		void encode(DataEncoder & encoder) const;
		// Replaces the list; an element without a name is skipped, one without an index gets 0.
		void decode(DataEncoder const & encoder);
		bool isEmpty() const;
		void apply() const;
		void collect(std::vector<Reference> & references, std::string const & ownerPath) const;

	private:
		std::vector<Entry> m_entries;
	};

	// Nested changes deeper than this (listeners setting states that call listeners...) are refused.
	static constexpr int cms_maximumNestedChanges = 32;

	static constexpr size_t cms_maximumSavedStates = 1024;

	static void setStateIndex(CrcString const & name, int32 index);
	// True for a name whose index goes into the player's file.
	static bool isSaved(CrcString const & name);
	// 0 for a name without an entry.
	static int32 getStateIndex(CrcString const & name);

	// The same registration may be added twice and is then called twice.
	static void addListener(Listener const & listener);
	// Removes the first equal registration; nothing when there is none.
	static void removeListener(Listener const & listener);

	// The persistent states in map order, as chunk "0000".
	static void save(DataFileWriteInterface & writer);
	// Replaces every state with the persistent pairs of chunk "0000", calling no listener.
	// Another version is fatal.
	static void load(DataFileReadInterface & reader);
};

#endif
