#ifndef INCLUDED_SelectClusterWindow_H
#define INCLUDED_SelectClusterWindow_H

#include "shared/window/GameWindow.h"

#include "shared/cluster/ClusterTable.h"
#include "shared/core/Types.h"
#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiRenderer.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class NetworkAddress;
class UiImage;
class UserAuthConnection;
class UserAuthenticateSuccessMessage_0001;

// The signed-in player's choice of server cluster. The clusters the login server lists that
// the cluster table does not know come first, in the server's order, then the table's (a
// table cluster the server does not list has status 1 and cannot be chosen). Shown in pages
// on "ui/selectcluster.uip"; per account the number of characters on each cluster is
// remembered. "Continue" (or, with one table cluster the server lists idle, the window by
// itself) sends the login server the choice and waits; its answer with the zone servers opens
// the zone-connecting window. Numbered labels take the cluster number after their prefix,
// relative to the page when the static data says so; a number that names no cluster answers
// false, 0 or nothing.
class SelectClusterWindow : public GameWindow, public UiParameterInterface
{
public:
	struct ClusterEntry
	{
		std::shared_ptr<ClusterTable::Cluster const> info;
		// The server's population category 0 to 3; 1 for a cluster the server does not list.
		int32 status = 1;
		int32 characters = 0;
		// The server's, and "zm_pop_cat".
		std::map<std::string, std::string> properties;
	};

	static char const * const cms_pageName;

	SelectClusterWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::shared_ptr<UserAuthConnection> const & loginConnection, UserAuthenticateSuccessMessage_0001 const & message);
	~SelectClusterWindow() override;

	int handleEvent(WindowEvent & event) override;
	void draw(RenderInterface & renderInterface) override;

	bool getBoolean(CrcString const & label) override;
	std::shared_ptr<UiImage const> getImage(CrcString const & label) override;
	int32 getInteger(CrcString const & label) override;
	std::string const & getString(CrcString const & label) override;
	void processUiEvent(CrcString const & label, float value) override;

	std::shared_ptr<UiPage> const & getPage() const override;

	std::shared_ptr<GameSettings> const & getStaticData() const;
	std::shared_ptr<DynamicData> const & getSession() const;
	std::shared_ptr<UserAuthConnection> const & getLoginConnection() const;
	std::vector<ClusterEntry> const & getClusters() const;
	int32 getPageIndex() const;
	int32 getSelectedIndex() const;
	bool isWaiting() const;

private:
	void buildClusterList(UserAuthenticateSuccessMessage_0001 const & message);
	int32 getClustersPerPage() const;
	int32 getLastPageIndex() const;
	bool isValidIndex(int64 index) const;
	// The cluster index of the number at the start of the text; -1 when it names no cluster.
	int32 indexOf(char const * number) const;
	void choose(std::string const & clusterName);
	void useLowestPopulation();
	void onConnectToZoneService(std::vector<NetworkAddress> const & addresses);
	std::string const & answer(std::string const & text);

	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	std::shared_ptr<UserAuthConnection> const m_loginConnection;
	std::shared_ptr<UiPage> const m_page;
	UiRenderer m_renderer;
	std::vector<ClusterEntry> m_clusters;
	int32 m_pageIndex;
	int32 m_selectedIndex;
	bool m_waiting;
	std::map<std::pair<std::string, std::string>, std::shared_ptr<UiImage const>> m_imageCache;
	std::string m_answer;
};

#endif
