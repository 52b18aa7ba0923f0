/*
 * Runs the loader's queue as a ring buffer in m_entries. addRequest and the fetch calls take the
 * slot behind the last entry through vacantBack and count it in with commitBack or commitFetch,
 * while putFront inserts before the front. processNextRequest takes the front: it runs a caller's
 * request and puts it back at the front if it is not done, or fills a fetch's destination through
 * its list. m_count holds what is pending and m_total only grows, and the two give the completion
 * ratio.
 */
#include "shared/utility/AssetLoader.h"

#include "shared/audio/SoundTemplateList.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/graphics/ShaderTemplateList.h"
#include "shared/imageAtlas/ImageAtlasList.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/userInterface/UiPageList.h"

namespace AssetLoaderNamespace
{
	std::string const cs_emptyCaption;
	size_t const cs_initialSlots = 16;

	// An owner given is one that was ever set: an empty weak pointer shares no owner block.
	bool isGiven(AssetLoader::Owner const & owner)
	{
		AssetLoader::Owner const none;
		// Neither weak pointer orders before the other only when they share an owner block; a
		// default one has none, so any pointer that was ever set differs from it, even after it
		// has expired.
		return owner.owner_before(none) || none.owner_before(owner);
	}

	template <typename T, typename List>
	std::shared_ptr<void const> fill(void * const destination, CrcString const & name)
	{
		std::shared_ptr<T> fetched = List::fetch(name);
		// The swap moves the fetched resource into the destination and leaves its old content in
		// fetched, which is returned so the caller decides when it is released.
		static_cast<std::shared_ptr<T> *>(destination)->swap(fetched);
		return fetched;
	}
}

using namespace AssetLoaderNamespace;

AssetLoader::AssetRequest::~AssetRequest() = default;

bool AssetLoader::AssetRequest::hasPriorityCaption() const
{
	return false;
}

AssetLoader::AssetLoader() :
	m_entries(),
	m_front(0),
	m_count(0),
	m_total(0)
{
}

void AssetLoader::addRequest(std::shared_ptr<AssetRequest> const & request)
{
	vacantBack().request = request;
	commitBack();
}

void AssetLoader::addRequestToFront(std::shared_ptr<AssetRequest> const & request)
{
	putFront(request);
	// putFront counts nothing because it also requeues unfinished requests; a new front request is
	// counted here instead.
	++m_total;
}

template <typename T, typename List>
void AssetLoader::commitFetch(Entry & slot, std::shared_ptr<T> & destination, Owner const & owner)
{
	slot.fill = fill<T, List>;
	slot.destination = &destination;
	slot.owner = owner;
	slot.guarded = isGiven(owner);
	commitBack();
}

void AssetLoader::fetch(std::shared_ptr<ImageAtlas const> & destination, DataFileReadInterface & reader, Owner const & owner)
{
	Entry & slot = vacantBack();
	reader.readString(slot.name);
	commitFetch<ImageAtlas const, ImageAtlasList>(slot, destination, owner);
}

void AssetLoader::fetch(std::shared_ptr<ShaderTemplate const> & destination, DataFileReadInterface & reader, Owner const & owner)
{
	Entry & slot = vacantBack();
	reader.readString(slot.name);
	commitFetch<ShaderTemplate const, ShaderTemplateList>(slot, destination, owner);
}

void AssetLoader::fetch(std::shared_ptr<SoundTemplate const> & destination, DataFileReadInterface & reader, Owner const & owner)
{
	Entry & slot = vacantBack();
	reader.readString(slot.name);
	commitFetch<SoundTemplate const, SoundTemplateList>(slot, destination, owner);
}

void AssetLoader::fetch(std::shared_ptr<UiPage> & destination, DataFileReadInterface & reader, Owner const & owner)
{
	Entry & slot = vacantBack();
	reader.readString(slot.name);
	commitFetch<UiPage, UiPageList>(slot, destination, owner);
}

void AssetLoader::fetch(std::shared_ptr<ObjectTemplate const> & destination, CrcString const & name, Owner const & owner)
{
	Entry & slot = vacantBack();
	slot.name = name;
	commitFetch<ObjectTemplate const, ObjectTemplateList>(slot, destination, owner);
}

int32 AssetLoader::getNumberOfPendingRequests() const
{
	return static_cast<int32>(m_count);
}

float AssetLoader::getCompletionRatio() const
{
	if (m_total == 0)
		return 1.0f;
	uint64 const pending = static_cast<uint64>(m_count);
	// Example: 10 added and 4 pending give (10 - 4) / 10 = 0.6.
	return static_cast<float>(m_total - pending) / static_cast<float>(m_total);
}

std::string const & AssetLoader::getCaption() const
{
	if (m_count == 0)
		return cs_emptyCaption;
	Entry const & front = m_entries[m_front];
	// A fetch's caption is its file name.
	return front.fill ? front.name.getStdString() : front.request->getCaption();
}

bool AssetLoader::hasPriorityCaption() const
{
	if (m_count == 0)
		return false;
	Entry const & front = m_entries[m_front];
	return !front.fill && front.request->hasPriorityCaption();
}

void AssetLoader::processNextRequest()
{
	if (m_count == 0)
		return;
	Entry & front = m_entries[m_front];
	// The mask wraps because the slot count is a power of two: with 16 slots and the front at 15,
	// the next front is 16 & 15 = 0.
	m_front = (m_front + 1) & (m_entries.size() - 1);
	--m_count;

	if (!front.fill)
	{
		// Held here, the request stays alive while it runs and may add to the front.
		std::shared_ptr<AssetRequest> const request = std::move(front.request);
		if (!request->process())
			putFront(request);
		return;
	}

	// A fetch always finishes. What the destination held goes after the slot is vacated,
	// so whatever its release runs finds the queue consistent. The list's fetch never
	// reaches this loader, so the slot stays where it is while the fetch runs.
	std::shared_ptr<void const> released;
	struct Vacate
	{
		Entry & slot;
		~Vacate()
		{
			slot.fill = nullptr;
			slot.destination = nullptr;
			slot.name.clear();
			slot.owner.reset();
		}
	} const vacate{front};
	// A fetch with an empty name, or a guarded one whose owner has expired, fills nothing; an
	// unguarded fetch relies on the caller to keep the destination alive.
	if (!front.name.isEmpty() && (!front.guarded || !front.owner.expired()))
		released = front.fill(front.destination, front.name);
}

AssetLoader::Entry & AssetLoader::vacantBack()
{
	if (m_count == m_entries.size())
		grow();
	// Example: 16 slots, front at 14 and 3 pending give the back slot (14 + 3) & 15 = 1.
	return m_entries[(m_front + m_count) & (m_entries.size() - 1)];
}

void AssetLoader::putFront(std::shared_ptr<AssetRequest> const & request)
{
	if (m_count == m_entries.size())
		grow();
	// Unsigned wrap-around: with the front at 0 and 16 slots, 0 - 1 masked by 15 gives 15.
	m_front = (m_front - 1) & (m_entries.size() - 1);
	m_entries[m_front].request = request;
	++m_count;
}

void AssetLoader::commitBack()
{
	++m_count;
	++m_total;
}

void AssetLoader::grow()
{
	size_t const size = m_entries.size();
	// Doubling keeps the slot count a power of two. The pending entries move in queue order to
	// slots 0 through count - 1, which is why the front becomes 0. With no slots yet, count is 0,
	// so the loop does not run.
	std::vector<Entry> entries(size == 0 ? cs_initialSlots : size * 2);
	for (size_t i = 0; i < m_count; ++i)
		entries[i] = std::move(m_entries[(m_front + i) & (size - 1)]);
	m_entries.swap(entries);
	m_front = 0;
}
