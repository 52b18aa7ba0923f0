#ifndef INCLUDED_PatchWindow_H
#define INCLUDED_PatchWindow_H

#include "shared/window/standIn/FullScreenStandIn.h"

#include "shared/LoginRecords.h"

#include "shared/network/NetworkAddress.h"

#include <memory>
#include <vector>

class LocalEventContext;
class UserAuthConnection;

// Stand-in for the patch window, which a login opens when the server lists files the client
// lacks or holds in another version: it keeps what it was handed and downloads nothing. The
// issue that builds the patch window replaces it.
class PatchWindow : public FullScreenStandIn
{
public:
	PatchWindow(std::vector<AuthFileRecord> const & files, std::shared_ptr<LocalEventContext> const & eventContext, std::shared_ptr<UserAuthConnection> const & loginConnection, NetworkAddress const & loginAddress, NetworkAddress const & webAddress);

	std::vector<AuthFileRecord> const & getFiles() const;
	std::shared_ptr<UserAuthConnection> const & getLoginConnection() const;

private:
	std::vector<AuthFileRecord> const m_files;
	std::shared_ptr<LocalEventContext> const m_eventContext;
	std::shared_ptr<UserAuthConnection> const m_loginConnection;
	NetworkAddress const m_loginAddress;
	NetworkAddress const m_webAddress;
};

#endif
