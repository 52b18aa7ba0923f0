#ifndef INCLUDED_IntroCutsceneWindow_H
#define INCLUDED_IntroCutsceneWindow_H

#include "shared/window/standIn/FullScreenStandIn.h"

#include "shared/UserAuthenticateSuccessMessage_0001.h"

#include <memory>

class UserAuthConnection;

// Stand-in for the intro cutscene window, which a successful login opens: it keeps the
// session model, the login connection and the authentication answer it was handed, plays
// nothing and opens nothing. The issue that builds the intro replaces it.
class IntroCutsceneWindow : public FullScreenStandIn
{
public:
	IntroCutsceneWindow(std::shared_ptr<DynamicData> const & session, std::shared_ptr<UserAuthConnection> const & loginConnection, UserAuthenticateSuccessMessage_0001 const & message);

	std::shared_ptr<UserAuthConnection> const & getLoginConnection() const;
	UserAuthenticateSuccessMessage_0001 const & getMessage() const;

private:
	std::shared_ptr<UserAuthConnection> const m_loginConnection;
	UserAuthenticateSuccessMessage_0001 const m_message;
};

#endif
