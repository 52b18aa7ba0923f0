/*
 * Builds the whole loading sequence as a queue of requests on one asset loader in the constructor.
 * It then runs one request per update frame and hands off to the cluster selection once nothing is
 * pending. Each request class overrides process(), which returns true when its step is finished.
 * Only the text fetch returns false, which keeps the loading waiting on it. The two "preload all"
 * requests add their per-index work to the loader's front when they run. The UI page polls
 * getFloat and getString every frame for the completion ratio and the caption.
 */
#include "shared/window/LoadWindow.h"

#include "shared/core/ClientBridge.h"
#include "shared/core/GameSettings.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SessionCollaborators.h"
#include "shared/service/TrialpayInterface.h"
#include "shared/utility/AssetLoader.h"
#include "shared/utility/WearableImageAtlasTable.h"
#include "shared/window/SelectClusterWindow.h"
#include "shared/window/WebServerRequests.h"

#include "shared/core/ProjectInitializeChain.h"
#include "shared/player/CharacterCreationTable.h"
#include "shared/store/ItunesStore.h"

#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/file/MemoryFile.h"
#include "shared/network/HttpStream.h"
#include "shared/window/WindowEvent.h"
#include "shared/window/WindowManager.h"

#include <set>

namespace LoadWindowNamespace
{
	// Default-constructed and kept at namespace scope, so each silent request returns a reference
	// to an empty caption that outlives the call.
	std::string const cs_noCaption;

	struct LoadLabels
	{
		CrcString completionRatio{"load|completionRatio"};
		CrcString caption{"load|caption"};
	};

	// A function-local static, so the two label CRCs are built once, on first use, rather than on
	// every UI query.
	LoadLabels const & getLoadLabels()
	{
		static LoadLabels const labels;
		return labels;
	}

	// A step done at its first run, with no caption.
	class SilentRequest : public AssetLoader::AssetRequest
	{
	public:
		std::string const & getCaption() const override
		{
			return cs_noCaption;
		}
	};

	class ProjectInitializeChainAssetRequest : public SilentRequest
	{
	public:
		explicit ProjectInitializeChainAssetRequest(int32 const index) :
			m_index(index)
		{
		}

		bool process() override
		{
			// The constructor queues one of these per chain entry in index order, so the chain
			// runs entry by entry, one per frame.
			ProjectInitializeChain::runEntry(m_index);
			return true;
		}

	private:
		int32 const m_index;
	};

	class WearableImageAtlasTableImageAtlasPreloadByIndexAssetRequest : public SilentRequest
	{
	public:
		explicit WearableImageAtlasTableImageAtlasPreloadByIndexAssetRequest(int32 const index) :
			m_index(index)
		{
		}

		bool process() override
		{
			WearableImageAtlasTable::preloadImageAtlas(m_index);
			return true;
		}

	private:
		int32 const m_index;
	};

	// The loader owns its requests, so a plain reference back to it stays valid.
	class WearableImageAtlasTableImageAtlasPreloadAllAssetRequest : public SilentRequest
	{
	public:
		explicit WearableImageAtlasTableImageAtlasPreloadAllAssetRequest(AssetLoader & loader) :
			m_loader(loader)
		{
		}

		bool process() override
		{
			// The atlas count is read only when this step runs, after the chain entries queued
			// before it. With no atlases nothing is added and the step simply completes.
			for (int32 index = 0; index < WearableImageAtlasTable::getNumberOfImageAtlases(); ++index)
				m_loader.addRequestToFront(std::make_shared<WearableImageAtlasTableImageAtlasPreloadByIndexAssetRequest>(index));
			return true;
		}

	private:
		AssetLoader & m_loader;
	};

	class CharacterCreationTableCreationDataPreloadByIndexAssetRequest : public SilentRequest
	{
	public:
		explicit CharacterCreationTableCreationDataPreloadByIndexAssetRequest(int32 const index) :
			m_index(index)
		{
		}

		bool process() override
		{
			CharacterCreationTable::preloadCreationData(m_index);
			return true;
		}

	private:
		int32 const m_index;
	};

	class CharacterCreationTableCreationDataPreloadAllAssetRequest : public SilentRequest
	{
	public:
		explicit CharacterCreationTableCreationDataPreloadAllAssetRequest(AssetLoader & loader) :
			m_loader(loader)
		{
		}

		bool process() override
		{
			// Same expansion as the atlas step: the entry count is read at run time and one
			// request per entry goes to the loader's front.
			for (int32 index = 0; index < CharacterCreationTable::getNumberOfEntries(); ++index)
				m_loader.addRequestToFront(std::make_shared<CharacterCreationTableCreationDataPreloadByIndexAssetRequest>(index));
			return true;
		}

	private:
		AssetLoader & m_loader;
	};

	// The platform's answer comes after the window may be gone: the receiver lives for the
	// process.
	struct StoreAnswer
	{
		void onProducts(ClientBridge::ProductPrices const & products)
		{
			// The product count is cast to int to match the %d format.
			REPORT_INFORMATION(("store update complete (%d products available)", static_cast<int>(products.size())));
			ItunesStore::setPlatformProducts(products);
		}
	};

	StoreAnswer s_storeAnswer;

	class InAppPurchaseAvailabilityAssetRequest : public SilentRequest
	{
	public:
		bool process() override
		{
			// The set drops duplicate ids; disabled products are left out. With none enabled, the
			// request is still made with an empty set.
			std::set<std::string> productIds;
			for (int index = 0; index < ItunesStore::getProductCount(); ++index)
				if (ItunesStore::isProductEnabled(index))
					productIds.insert(ItunesStore::getProductId(index));
			ClientBridge::requestProducts(productIds, ClientBridge::ProductsCallback(&s_storeAnswer, &StoreAnswer::onProducts));
			// Completes at once: the platform answers later through the callback, so the loading
			// never waits for the store.
			return true;
		}
	};

	class TrialpayLoadAssetRequest : public SilentRequest
	{
	public:
		explicit TrialpayLoadAssetRequest(UniqueId const & accountId) :
			m_accountId(accountId)
		{
		}

		bool process() override
		{
			std::string const id = m_accountId.getString(true);
			// An empty id string leaves the offer wall's user unset; the step still completes.
			if (!id.empty())
				TrialpayInterface::setUserId(id);
			return true;
		}

	private:
		UniqueId const m_accountId;
	};

	class InitializeDynamicDataAssetRequest : public SilentRequest
	{
	public:
		InitializeDynamicDataAssetRequest(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session) :
			m_staticData(staticData),
			m_session(session)
		{
		}

		bool process() override
		{
			// Reads the game data of the settings built in the constructor, so it must stay queued
			// after everything those settings queue on the loader.
			m_session->initialize(m_staticData->getGameData());
			return true;
		}

	private:
		std::shared_ptr<GameSettings> const m_staticData;
		std::shared_ptr<DynamicData> const m_session;
	};

	// Downloads one text of the web server; holds the loading until the stream has finished,
	// with or without a body. The connection is made when the loader comes to the request:
	// made sooner, it would wait behind the steps before it with the request unsent.
	class FetchTextAssetRequest : public AssetLoader::AssetRequest
	{
	public:
		typedef void (*Store)(std::string const & text);

		FetchTextAssetRequest(NetworkAddress const & address, char const * const fileName, char const * const caption, Store const store) :
			m_address(address),
			m_path(WebServerRequests::makePath(fileName)),
			m_stream(),
			m_caption(caption),
			m_store(store)
		{
		}

		bool process() override
		{
			if (!m_stream)
				m_stream = std::make_unique<HttpStream>(m_address, GameWindow::getWebServerAddress(), m_path);
			// One update per frame. A stream that is not done returns false, so this same request
			// is processed again on the next frame.
			HttpStream::Result const result = m_stream->update();
			if (!result.done)
				return false;
			// A finished stream with no file stores nothing but still completes the step.
			if (result.file)
				m_store(std::string(reinterpret_cast<char const *>(result.file->getData()), static_cast<size_t>(result.file->getLength())));
			return true;
		}

		std::string const & getCaption() const override
		{
			return m_caption;
		}

		bool hasPriorityCaption() const override
		{
			// While this request is at the front, the caption label shows "Fetching blurb..." or
			// "Fetching news..." instead of a loading tip.
			return true;
		}

	private:
		NetworkAddress const m_address;
		std::string const m_path;
		std::unique_ptr<HttpStream> m_stream;
		std::string const m_caption;
		Store const m_store;
	};

	class FetchBlurbAssetRequest : public FetchTextAssetRequest
	{
	public:
		explicit FetchBlurbAssetRequest(NetworkAddress const & address) :
			FetchTextAssetRequest(address, "blurb.txt", "Fetching blurb...", &GameWindow::setBlurb)
		{
		}
	};

	class FetchNewsAssetRequest : public FetchTextAssetRequest
	{
	public:
		explicit FetchNewsAssetRequest(NetworkAddress const & address) :
			FetchTextAssetRequest(address, "news.txt", "Fetching news...", &GameWindow::setNews)
		{
		}
	};

	class FinalAssetRequest : public SilentRequest
	{
	public:
		bool process() override
		{
			// Does no work; it only gives the queue a last entry whose priority flag keeps tips
			// from showing while it is at the front.
			return true;
		}

		bool hasPriorityCaption() const override
		{
			return true;
		}
	};
}

using namespace LoadWindowNamespace;

char const * const LoadWindow::cms_pageName = "ui/gameflow/load.uip";

LoadWindow::LoadWindow(std::shared_ptr<DynamicData> const & session, std::shared_ptr<UserAuthConnection> const & loginConnection, UserAuthenticateSuccessMessage_0001 const & message) :
	GameWindow("LoadWindow", 0),
	UiParameterInterface(),
	m_session(session),
	m_loginConnection(loginConnection),
	m_message(message),
	m_page(UiPageList::fetch(CrcString(cms_pageName))),
	m_renderer(),
	m_loader(std::make_shared<AssetLoader>()),
	m_staticData(),
	m_caption()
{
	// Reset before anything is loaded for the new session.
	ClientEffectObject::clearPlayedOncePerSession();

	AssetLoader & loader = *m_loader;
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(CrcString(GameSettings::cms_fileName));
	// The chain entries go first, so every later step runs after the whole initialise chain.
	for (int index = 0; index < ProjectInitializeChain::getNumberOfEntries(); ++index)
		loader.addRequest(std::make_shared<ProjectInitializeChainAssetRequest>(index));
	loader.addRequest(std::make_shared<WearableImageAtlasTableImageAtlasPreloadAllAssetRequest>(loader));
	loader.addRequest(std::make_shared<CharacterCreationTableCreationDataPreloadAllAssetRequest>(loader));
	loader.addRequest(std::make_shared<InAppPurchaseAvailabilityAssetRequest>());
	loader.addRequest(std::make_shared<TrialpayLoadAssetRequest>(m_session->getAccountId()));
	// Built here, between queued steps, so anything it queues on the loader lands after the offer
	// wall step and before the session initialisation that reads its game data.
	m_staticData = std::make_shared<GameSettings>(*reader, loader);
	loader.addRequest(std::make_shared<InitializeDynamicDataAssetRequest>(m_staticData, m_session));
	loader.addRequest(std::make_shared<FetchBlurbAssetRequest>(m_session->getWebServerAddress()));
	loader.addRequest(std::make_shared<FetchNewsAssetRequest>(m_session->getWebServerAddress()));
	loader.addRequest(std::make_shared<FinalAssetRequest>());

	// Registered only after the queue is complete, so the first update already finds every step.
	WindowManager::addWindow(this);
}

LoadWindow::~LoadWindow() = default;

int LoadWindow::handleEvent(WindowEvent & event)
{
	// Steps run only on update events and never while the window is leaving, so the hand-off below
	// cannot happen twice.
	if (event.kind == WindowEvent::K_update && !isTransitioning())
		stepLoader();
	return GameWindow::handleEvent(event);
}

void LoadWindow::stepLoader()
{
	// Exactly one request per frame, so a long queue spreads its work over many frames.
	if (m_loader->getNumberOfPendingRequests() > 0)
	{
		m_loader->processNextRequest();
		return;
	}
	// Nothing is pending: the front-end music starts, the cluster selection window is created with
	// the shared settings and session, and this window transitions away.
	playFrontEndMusic(m_staticData.get());
	new SelectClusterWindow(m_staticData, m_session, m_loginConnection, m_message);
	transition(nullptr);
}

void LoadWindow::draw(RenderInterface & renderInterface)
{
	// A page that could not be fetched leaves only a cleared frame.
	if (m_page)
		drawPage(renderInterface, *m_page, m_renderer, *this);
	else
		clearFrame(renderInterface);
}

float LoadWindow::getFloat(CrcString const & label)
{
	if (label == getLoadLabels().completionRatio)
		return m_loader->getCompletionRatio();
	return UiParameterInterface::getFloat(label);
}

std::string const & LoadWindow::getString(CrcString const & label)
{
	if (label != getLoadLabels().caption)
		return UiParameterInterface::getString(label);
	// Tip index = (size − 1) × ratio, truncated. With 5 tips and a ratio of 0.6: 4 × 0.6 = 2.4,
	// giving tip 2. A ratio of 1.0 gives tip 4, the last one.
	if (m_staticData->hasLoadingTips() && !m_loader->hasPriorityCaption())
	{
		std::vector<std::string> const & tips = m_staticData->getLoadingTips();
		if (tips.empty())
			m_caption.clear();
		else
			m_caption = tips[static_cast<size_t>(static_cast<float>(tips.size() - 1) * m_loader->getCompletionRatio())];
	}
	else
		m_caption = m_loader->getCaption();
	// Returned from a member so the reference stays valid after the call; the next call overwrites
	// it.
	return m_caption;
}

std::shared_ptr<UiPage> const & LoadWindow::getPage() const
{
	return m_page;
}

AssetLoader const & LoadWindow::getLoader() const
{
	return *m_loader;
}

std::shared_ptr<GameSettings> const & LoadWindow::getStaticData() const
{
	return m_staticData;
}
