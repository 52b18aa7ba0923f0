#ifndef INCLUDED_AssetLoader_H
#define INCLUDED_AssetLoader_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <deque>
#include <memory>
#include <string>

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
	std::deque<std::shared_ptr<AssetRequest>> m_requests;
	uint64 m_total;
};

namespace AssetLoaderNamespace
{
	// Fetches one named resource through its list into the caller's shared pointer. T is
	// const for the lists that hand out shared read-only resources.
	template <typename T, typename List>
	class FetchRequest : public AssetLoader::AssetRequest
	{
	public:
		FetchRequest(std::shared_ptr<T> & destination, CrcString const & name, AssetLoader::Owner const & owner, bool guarded) :
			m_destination(&destination),
			m_name(name),
			m_owner(owner),
			m_guarded(guarded)
		{
		}

		bool process() override
		{
			if (m_name.isEmpty() || (m_guarded && m_owner.expired()))
				return true;
			*m_destination = List::fetch(m_name);
			return true;
		}

		std::string const & getCaption() const override
		{
			return m_name.getStdString();
		}

	private:
		std::shared_ptr<T> * const m_destination;
		CrcString const m_name;
		AssetLoader::Owner const m_owner;
		bool const m_guarded;
	};

	// For the lists whose fetch hands out a modifiable resource (the pages).
	template <typename T, typename List>
	using FetchModifiableRequest = FetchRequest<T, List>;
}

#endif
