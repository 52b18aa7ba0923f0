#ifndef INCLUDED_AssetLoader_H
#define INCLUDED_AssetLoader_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <memory>
#include <string>
#include <vector>

class DataFileReadInterface;
class ImageAtlas;
class ObjectTemplate;
class ShaderTemplate;
class SoundTemplate;
class UiPage;

// A queue of loading steps that a window works off one step per frame, so that loading
// spreads over many frames while the loading screen draws its progress. The front runs
// next; a step that answers "not yet" stays at the front and runs again at the next call.
// The total counts every request ever added and never goes down, which gives the ratio.
//
//   while (loader.getNumberOfPendingRequests() > 0)
//       loader.processNextRequest();
class AssetLoader
{
public:
	class AssetRequest
	{
	public:
		virtual ~AssetRequest();
		// True when the step is done; false to run it again at the next call.
		virtual bool process() = 0;
		// The text a loading screen may show while this request is at the front.
		virtual std::string const & getCaption() const = 0;
		// True when that caption takes the place of the screen's own tips.
		virtual bool hasPriorityCaption() const;
	};

	// Where a fetched resource goes may belong to a record that can die before the loader:
	// a request given that record's owner fills nothing once it is gone. Without one, the
	// caller keeps the destination alive until the request has run or the loader is gone.
	typedef std::weak_ptr<void const> Owner;

	AssetLoader();
	AssetLoader(AssetLoader const &) = delete;
	AssetLoader & operator=(AssetLoader const &) = delete;

	void addRequest(std::shared_ptr<AssetRequest> const & request);
	// For a request that expands while it runs: what it adds here runs next, the last
	// added first.
	void addRequestToFront(std::shared_ptr<AssetRequest> const & request);

	// Each reads the resource's file name from the reader now, so a data-file reader can go
	// on with its own reads, and queues the fetch at the back. An empty name fetches nothing.
	void fetch(std::shared_ptr<ImageAtlas const> & destination, DataFileReadInterface & reader, Owner const & owner = Owner());
	void fetch(std::shared_ptr<ShaderTemplate const> & destination, DataFileReadInterface & reader, Owner const & owner = Owner());
	void fetch(std::shared_ptr<SoundTemplate const> & destination, DataFileReadInterface & reader, Owner const & owner = Owner());
	void fetch(std::shared_ptr<UiPage> & destination, DataFileReadInterface & reader, Owner const & owner = Owner());
	void fetch(std::shared_ptr<ObjectTemplate const> & destination, CrcString const & name, Owner const & owner = Owner());

	int32 getNumberOfPendingRequests() const;
	// 1 when nothing was ever added, else the share of added requests that have finished.
	float getCompletionRatio() const;
	// The front request's; empty and false when the queue is empty.
	std::string const & getCaption() const;
	bool hasPriorityCaption() const;

	// Runs the front request once; with nothing queued it does nothing.
	void processNextRequest();

private:
	// Fills a destination of one resource type through its list and hands back what the
	// destination held before, for the caller to release once the queue is consistent.
	typedef std::shared_ptr<void const> (*Fill)(void * destination, CrcString const & name);

	// One queued step: a request of the caller's, or one of the loader's own fetches kept in
	// place (fill set), so that queueing and running a fetch costs no allocation of its own.
	struct Entry
	{
		std::shared_ptr<AssetRequest> request;
		Fill fill = nullptr;
		void * destination = nullptr;
		// A vacant slot keeps the name's buffer for the next fetch queued there.
		CrcString name;
		Owner owner;
		bool guarded = false;
	};

	// The slot behind the last entry, made room for; it joins the queue with commitBack
	// (commitFetch for a fetch whose name is in the slot). A vacant slot has no fill.
	Entry & vacantBack();
	void commitBack();
	// Without counting it: both a new request and one that is not done yet go here.
	void putFront(std::shared_ptr<AssetRequest> const & request);
	template <typename T, typename List>
	void commitFetch(Entry & slot, std::shared_ptr<T> & destination, Owner const & owner);
	void grow();

	// A ring over a power-of-two number of slots: appending, inserting at the front and
	// removing the front take constant time, and vacated slots are reused.
	std::vector<Entry> m_entries;
	size_t m_front;
	size_t m_count;
	uint64 m_total;
};

#endif
