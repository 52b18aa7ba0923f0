#ifndef INCLUDED_SelectClusterWindow_H
#define INCLUDED_SelectClusterWindow_H

#include "shared/window/standIn/FullScreenStandIn.h"

#include "shared/UserAuthenticateSuccessMessage_0001.h"

#include <memory>

class UserAuthConnection;

// Stand-in for the cluster selection window, which the loading window opens when everything
// is loaded: it keeps what it was handed and shows nothing. The issue that builds the
// cluster selection replaces it.
class SelectClusterWindow : public FullScreenStandIn
{
public:
	SelectClusterWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::shared_ptr<UserAuthConnection> const & loginConnection, UserAuthenticateSuccessMessage_0001 const & message);

	std::shared_ptr<UserAuthConnection> const & getLoginConnection() const;
	UserAuthenticateSuccessMessage_0001 const & getMessage() const;

private:
	std::shared_ptr<UserAuthConnection> const m_loginConnection;
	UserAuthenticateSuccessMessage_0001 const m_message;
};

#endif
