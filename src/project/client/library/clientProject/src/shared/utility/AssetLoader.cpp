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

	// An owner given is one that was ever set: an empty weak pointer shares no owner block.
	bool isGiven(AssetLoader::Owner const & owner)
	{
		AssetLoader::Owner const none;
		return owner.owner_before(none) || none.owner_before(owner);
	}

	template <typename T, typename List>
	std::shared_ptr<AssetLoader::AssetRequest> makeFetch(std::shared_ptr<T> & destination, CrcString const & name, AssetLoader::Owner const & owner)
	{
		return std::make_shared<FetchRequest<T, List>>(destination, name, owner, isGiven(owner));
	}

	CrcString readName(DataFileReadInterface & reader)
	{
		CrcString name;
		reader.readString(name);
		return name;
	}
}

using namespace AssetLoaderNamespace;

AssetLoader::AssetRequest::~AssetRequest() = default;

bool AssetLoader::AssetRequest::hasPriorityCaption() const
{
	return false;
}

AssetLoader::AssetLoader() :
	m_requests(),
	m_total(0)
{
}

void AssetLoader::addRequest(std::shared_ptr<AssetRequest> const & request)
{
	m_requests.push_back(request);
	++m_total;
}

void AssetLoader::addRequestToFront(std::shared_ptr<AssetRequest> const & request)
{
	m_requests.push_front(request);
	++m_total;
}

void AssetLoader::fetch(std::shared_ptr<ImageAtlas const> & destination, DataFileReadInterface & reader, Owner const & owner)
{
	addRequest(makeFetch<ImageAtlas const, ImageAtlasList>(destination, readName(reader), owner));
}

void AssetLoader::fetch(std::shared_ptr<ShaderTemplate const> & destination, DataFileReadInterface & reader, Owner const & owner)
{
	addRequest(makeFetch<ShaderTemplate const, ShaderTemplateList>(destination, readName(reader), owner));
}

void AssetLoader::fetch(std::shared_ptr<SoundTemplate const> & destination, DataFileReadInterface & reader, Owner const & owner)
{
	addRequest(makeFetch<SoundTemplate const, SoundTemplateList>(destination, readName(reader), owner));
}

void AssetLoader::fetch(std::shared_ptr<UiPage> & destination, DataFileReadInterface & reader, Owner const & owner)
{
	addRequest(makeFetch<UiPage, UiPageList>(destination, readName(reader), owner));
}

void AssetLoader::fetch(std::shared_ptr<ObjectTemplate const> & destination, CrcString const & name, Owner const & owner)
{
	addRequest(makeFetch<ObjectTemplate const, ObjectTemplateList>(destination, name, owner));
}

int32 AssetLoader::getNumberOfPendingRequests() const
{
	return static_cast<int32>(m_requests.size());
}

float AssetLoader::getCompletionRatio() const
{
	if (m_total == 0)
		return 1.0f;
	uint64 const pending = static_cast<uint64>(m_requests.size());
	return static_cast<float>(m_total - pending) / static_cast<float>(m_total);
}

std::string const & AssetLoader::getCaption() const
{
	return m_requests.empty() ? cs_emptyCaption : m_requests.front()->getCaption();
}

bool AssetLoader::hasPriorityCaption() const
{
	return !m_requests.empty() && m_requests.front()->hasPriorityCaption();
}

void AssetLoader::processNextRequest()
{
	if (m_requests.empty())
		return;
	// Held here, the request stays alive while it runs and may add to the front.
	std::shared_ptr<AssetRequest> const request = std::move(m_requests.front());
	m_requests.pop_front();
	if (!request->process())
		m_requests.push_front(request);
}
