#include "shared/window/SelectClusterWindow.h"

#include "shared/ui/WaitUiHelper.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/core/GameSettings.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SessionEvents.h"
#include "shared/network/UserAuthConnection.h"
#include "shared/window/AccountWindow.h"
#include "shared/window/ZoneConnectingWindow.h"

#include "shared/ChooseClusterMessage.h"
#include "shared/UserAuthenticateSuccessMessage_0001.h"

#include "shared/imageAtlas/ImageAtlasList.h"
#include "shared/userInterface/UiImage.h"
#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"
#include "shared/userInterface/UiRenderer.h"

#include "shared/core/StringUtilities.h"
#include "shared/event/EventContext.h"
#include "shared/math/PackedArgb.h"
#include "shared/math/Vector2d.h"
#include "shared/window/WindowEvent.h"
#include "shared/window/WindowManager.h"

#include <cstring>

namespace SelectClusterWindowNamespace
{
	int32 const cms_selectClusterBackKeyCode = 0;
	char const * const cms_playersProperty = "zm_players";
	char const * const cms_populationCategoryProperty = "zm_pop_cat";

	CrcString const & clusterLabel(char const * const text)
	{
		// Only the fixed labels below come here: one CrcString each, made once.
		static std::map<std::string, CrcString> s_labels;
		auto found = s_labels.find(text);
		if (found == s_labels.end())
			found = s_labels.emplace(text, CrcString(text)).first;
		return found->second;
	}

	bool hasClusterPrefix(char const * const text, char const * const prefix)
	{
		return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
	}

	int32 playersOfCluster(std::map<std::string, std::string> const & properties)
	{
		auto const found = properties.find(cms_playersProperty);
		return found != properties.end() ? StringUtilities::toInt(found->second.c_str()) : 0;
	}

	std::string const & clusterStatusText(int32 const status)
	{
		switch (status)
		{
		case 0: return ClientGameConfig::getClusterStateText0();
		case 1: return ClientGameConfig::getClusterStateText1();
		case 2: return ClientGameConfig::getClusterStateText2();
		default: return ClientGameConfig::getClusterStateTextOther();
		}
	}

	char const * const cms_available = "selectCluster|available_";
	char const * const cms_selected = "selectCluster|selected_";
	char const * const cms_characters = "selectCluster|characters_";
	char const * const cms_name = "selectCluster|name_";
	char const * const cms_status = "selectCluster|status_";
	char const * const cms_property = "selectCluster|property:";
	char const * const cms_label = "selectCluster|label_";
	char const * const cms_image = "selectCluster|image_";
	char const * const cms_select = "selectCluster|Select_";
}

using namespace SelectClusterWindowNamespace;

char const * const SelectClusterWindow::cms_pageName = "ui/selectcluster.uip";

SelectClusterWindow::SelectClusterWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::shared_ptr<UserAuthConnection> const & loginConnection, UserAuthenticateSuccessMessage_0001 const & message) :
	GameWindow("SelectClusterWindow", 0),
	UiParameterInterface(),
	m_staticData(staticData),
	m_session(session),
	m_loginConnection(loginConnection),
	m_page(UiPageList::fetch(CrcString(cms_pageName))),
	m_renderer(),
	m_clusters(),
	m_pageIndex(0),
	m_selectedIndex(0),
	m_waiting(false),
	m_imageCache(),
	m_answer()
{
	// The shared waiting page that this window draws asks the wait helper's labels.
	addHelper(std::make_shared<WaitUiHelper>(m_session));
	WindowManager::addWindow(this);
	ConnectToZoneServiceEvent::get().subscribe(*m_session->getSessionContext(), this, &SelectClusterWindow::onConnectToZoneService);
	buildClusterList(message);
}

SelectClusterWindow::~SelectClusterWindow()
{
	ConnectToZoneServiceEvent::get().unsubscribe(*m_session->getSessionContext(), this, &SelectClusterWindow::onConnectToZoneService);
}

void SelectClusterWindow::buildClusterList(UserAuthenticateSuccessMessage_0001 const & message)
{
	for (std::shared_ptr<ClusterTable::Cluster const> const & cluster : ClusterTable::getClusters())
	{
		ClusterEntry entry;
		entry.info = cluster;
		m_clusters.push_back(entry);
	}

	std::string const & accountName = GameWindow::getAccountName();
	std::vector<AuthCluster> const & served = message.getClusters();
	for (auto server = served.rbegin(); server != served.rend(); ++server)
	{
		ClusterEntry * entry = nullptr;
		for (ClusterEntry & candidate : m_clusters)
			if (server->name == candidate.info->name.getStdString())
			{
				entry = &candidate;
				break;
			}
		if (!entry)
		{
			// Unknown to the table: shown without images or labels, before the table's.
			std::shared_ptr<ClusterTable::Cluster> const info = std::make_shared<ClusterTable::Cluster>();
			info->name = CrcString(server->name);
			m_clusters.insert(m_clusters.begin(), ClusterEntry{info, 1, 0, {}});
			entry = &m_clusters.front();
		}
		entry->status = server->status;
		entry->characters = GameWindow::getClusterCharacterCount(accountName, server->name);
		// The server's texts are shown as they are, never as markup; the population text is ours.
		entry->properties.clear();
		for (auto const & [key, value] : server->properties)
			entry->properties[key] = UiRenderer::makeMarkupSafe(value);
		entry->properties[cms_populationCategoryProperty] = ClientGameConfig::getPopulationCategoryText(playersOfCluster(server->properties));
	}

	std::string const lastCluster = GameWindow::getLastCluster();
	if (!lastCluster.empty())
	{
		for (size_t index = 0; index < m_clusters.size(); ++index)
			if (m_clusters[index].info->name.getStdString() == lastCluster)
			{
				int32 const perPage = getClustersPerPage();
				m_selectedIndex = static_cast<int32>(index);
				m_pageIndex = perPage > 0 ? m_selectedIndex / perPage : 0;
				break;
			}
	}

	// Clusters in neither list are forgotten; a table cluster the server does not list keeps 0.
	GameWindow::clearClusterCharacterCounts(accountName);
	for (ClusterEntry const & entry : m_clusters)
		GameWindow::setClusterCharacterCount(accountName, entry.info->name.getStdString(), entry.characters);

	std::vector<std::shared_ptr<ClusterTable::Cluster const>> const & table = ClusterTable::getClusters();
	if (table.size() == 1 && served.size() == 1 && table.front()->name.getStdString() == served.front().name && served.front().status == 0)
		choose(served.front().name);
}

int SelectClusterWindow::handleEvent(WindowEvent & event)
{
	if (!isTransitioning() && !m_waiting && m_page && m_page->processInputEvent(event, *this, std::string()) == 1)
		return A_consumed;
	if (event.kind == WindowEvent::K_update)
	{
		if (!isTransitioning())
			m_loginConnection->update(event.elapsedSeconds);
		if (!isTransitioning() && !m_loginConnection->isConnected())
		{
			leaveForAccountWindow(CrcString("disconnect"));
		}
	}
	else if (event.kind == WindowEvent::K_keyUp && event.keyCode == cms_selectClusterBackKeyCode && !isTransitioning())
		transition(new AccountWindow(false));
	return GameWindow::handleEvent(event);
}

void SelectClusterWindow::draw(RenderInterface & renderInterface)
{
	if (!m_page)
	{
		clearFrame(renderInterface);
		return;
	}
	drawPage(renderInterface, *m_page, m_renderer, *this);
	std::shared_ptr<UiPage> const & waitingPage = m_staticData ? m_staticData->getWaitingPage() : std::shared_ptr<UiPage>();
	if (m_waiting && waitingPage)
	{
		// Over the cluster page, in the same draw command.
		waitingPage->render(m_renderer, *this, Vector2d(), false, std::string());
		m_renderer.submitDrawCommand(Vector2d());
	}
}

int32 SelectClusterWindow::getClustersPerPage() const
{
	return m_staticData ? m_staticData->getClustersPerPage() : 0;
}

int32 SelectClusterWindow::getLastPageIndex() const
{
	int32 const perPage = getClustersPerPage();
	if (m_clusters.empty() || perPage <= 0)
		return 0;
	return (static_cast<int32>(m_clusters.size()) - 1) / perPage;
}

bool SelectClusterWindow::isValidIndex(int64 const index) const
{
	return index >= 0 && index < static_cast<int64>(m_clusters.size());
}

int32 SelectClusterWindow::indexOf(char const * const number) const
{
	int64 index = StringUtilities::toInt(number);
	if (m_staticData && m_staticData->isPageRelativeIndex())
		index += static_cast<int64>(m_pageIndex) * getClustersPerPage();
	return isValidIndex(index) ? static_cast<int32>(index) : -1;
}

bool SelectClusterWindow::getBoolean(CrcString const & label_)
{
	char const * const text = label_.getString();
	if (label_ == clusterLabel("selectCluster|canPageDown"))
		return !m_clusters.empty() && m_pageIndex < getLastPageIndex();
	if (label_ == clusterLabel("selectCluster|canPageUp"))
		return m_pageIndex > 0;
	if (label_ == clusterLabel("selectCluster|canContinue"))
		return isValidIndex(m_selectedIndex) && m_clusters[static_cast<size_t>(m_selectedIndex)].status != 1;
	if (hasClusterPrefix(text, cms_available))
		return indexOf(text + std::strlen(cms_available)) >= 0;
	if (hasClusterPrefix(text, cms_selected))
	{
		int32 const index = indexOf(text + std::strlen(cms_selected));
		return index >= 0 && index == m_selectedIndex;
	}
	return UiParameterInterface::getBoolean(label_);
}

std::shared_ptr<UiImage const> SelectClusterWindow::getImage(CrcString const & label_)
{
	char const * const text = label_.getString();
	if (!hasClusterPrefix(text, cms_image))
		return UiParameterInterface::getImage(label_);
	int32 const index = indexOf(text + std::strlen(cms_image));
	char const * const colon = std::strchr(text, ':');
	if (index < 0 || !colon)
		return nullptr;
	auto const & images = m_clusters[static_cast<size_t>(index)].info->images;
	auto const found = images.find(colon + 1);
	if (found == images.end())
		return nullptr;
	std::shared_ptr<UiImage const> & cached = m_imageCache[found->second];
	if (!cached)
		cached = std::make_shared<UiImage>(ImageAtlasList::fetch(CrcString(found->second.first)), CrcString(found->second.second), PackedArgb(0xFFFFFFFFu));
	return cached;
}

int32 SelectClusterWindow::getInteger(CrcString const & label_)
{
	char const * const text = label_.getString();
	if (label_ == clusterLabel("selectCluster|clusterCount"))
		return static_cast<int32>(m_clusters.size());
	if (label_ == clusterLabel("selectCluster|clusterIndex"))
		return m_selectedIndex;
	if (hasClusterPrefix(text, cms_characters))
	{
		int32 const index = indexOf(text + std::strlen(cms_characters));
		return index >= 0 ? m_clusters[static_cast<size_t>(index)].characters : 0;
	}
	return UiParameterInterface::getInteger(label_);
}

std::string const & SelectClusterWindow::getString(CrcString const & label_)
{
	char const * const text = label_.getString();
	if (label_ == clusterLabel("selectCluster|selectedClusterName"))
		return answer(isValidIndex(m_selectedIndex) ? UiRenderer::makeMarkupSafe(m_clusters[static_cast<size_t>(m_selectedIndex)].info->name.getStdString()) : std::string());
	if (hasClusterPrefix(text, cms_name))
	{
		int32 const index = indexOf(text + std::strlen(cms_name));
		return answer(index >= 0 ? UiRenderer::makeMarkupSafe(m_clusters[static_cast<size_t>(index)].info->name.getStdString()) : std::string());
	}
	if (hasClusterPrefix(text, cms_status))
	{
		int32 const index = indexOf(text + std::strlen(cms_status));
		return answer(index >= 0 ? clusterStatusText(m_clusters[static_cast<size_t>(index)].status) : std::string());
	}
	if (hasClusterPrefix(text, cms_property))
	{
		std::string const rest(text + std::strlen(cms_property));
		std::string::size_type const underscore = rest.rfind('_');
		if (underscore == std::string::npos)
			return answer(std::string());
		int32 const index = indexOf(rest.c_str() + underscore + 1);
		if (index < 0)
			return answer(std::string());
		auto const & properties = m_clusters[static_cast<size_t>(index)].properties;
		auto const found = properties.find(rest.substr(0, underscore));
		return answer(found != properties.end() ? found->second : std::string());
	}
	if (hasClusterPrefix(text, cms_label))
	{
		int32 const index = indexOf(text + std::strlen(cms_label));
		char const * const colon = std::strchr(text, ':');
		if (index < 0 || !colon)
			return answer(std::string());
		auto const & labels = m_clusters[static_cast<size_t>(index)].info->labels;
		auto const found = labels.find(colon + 1);
		return answer(found != labels.end() ? UiRenderer::makeMarkupSafe(found->second) : std::string());
	}
	return UiParameterInterface::getString(label_);
}

void SelectClusterWindow::processUiEvent(CrcString const & label_, float const value)
{
	char const * const text = label_.getString();
	if (label_ == clusterLabel("selectCluster|Back"))
	{
		if (!isTransitioning())
			transition(new AccountWindow(false));
	}
	else if (label_ == clusterLabel("selectCluster|Continue"))
	{
		if (isValidIndex(m_selectedIndex))
			choose(m_clusters[static_cast<size_t>(m_selectedIndex)].info->name.getStdString());
	}
	else if (label_ == clusterLabel("selectCluster|UseLowestPopulation"))
		useLowestPopulation();
	else if (label_ == clusterLabel("selectCluster|PageUp"))
	{
		if (m_pageIndex > 0)
		{
			--m_pageIndex;
			m_selectedIndex = 0;
		}
	}
	else if (label_ == clusterLabel("selectCluster|PageDown"))
	{
		if (!m_clusters.empty() && m_pageIndex < getLastPageIndex())
		{
			++m_pageIndex;
			m_selectedIndex = 0;
		}
	}
	else if (hasClusterPrefix(text, cms_select))
	{
		int32 const index = indexOf(text + std::strlen(cms_select));
		if (index >= 0)
			m_selectedIndex = index;
	}
	else
		UiParameterInterface::processUiEvent(label_, value);
}

void SelectClusterWindow::choose(std::string const & clusterName)
{
	m_loginConnection->send(ChooseClusterMessage(clusterName));
	m_waiting = true;
}

void SelectClusterWindow::useLowestPopulation()
{
	ClusterEntry const * lowest = nullptr;
	for (ClusterEntry const & entry : m_clusters)
		if (entry.status == 0 && (!lowest || playersOfCluster(entry.properties) < playersOfCluster(lowest->properties)))
			lowest = &entry;
	if (lowest)
		choose(lowest->info->name.getStdString());
}

void SelectClusterWindow::onConnectToZoneService(std::vector<NetworkAddress> const & addresses)
{
	if (isTransitioning())
		return;
	if (isValidIndex(m_selectedIndex))
		GameWindow::setLastCluster(m_clusters[static_cast<size_t>(m_selectedIndex)].info->name.getStdString());
	transition(new ZoneConnectingWindow(m_staticData, m_session, addresses));
}

std::string const & SelectClusterWindow::answer(std::string const & text)
{
	m_answer = text;
	return m_answer;
}

std::shared_ptr<UiPage> const & SelectClusterWindow::getPage() const { return m_page; }
std::shared_ptr<GameSettings> const & SelectClusterWindow::getStaticData() const { return m_staticData; }
std::shared_ptr<DynamicData> const & SelectClusterWindow::getSession() const { return m_session; }
std::shared_ptr<UserAuthConnection> const & SelectClusterWindow::getLoginConnection() const { return m_loginConnection; }
std::vector<SelectClusterWindow::ClusterEntry> const & SelectClusterWindow::getClusters() const { return m_clusters; }
int32 SelectClusterWindow::getPageIndex() const { return m_pageIndex; }
int32 SelectClusterWindow::getSelectedIndex() const { return m_selectedIndex; }
bool SelectClusterWindow::isWaiting() const { return m_waiting; }
