#ifndef INCLUDED_UserAuthenticateSuccessMessageHandler_H
#define INCLUDED_UserAuthenticateSuccessMessageHandler_H

#include "shared/UserAuthenticateSuccessMessage_0001.h"
#include "shared/message/MessageHandler.h"

#include <vector>

// The login succeeded. A server of another code version is announced as a mismatch; then the
// data files the server lists are checked on disk, and a forced patch or a file that differs
// is announced as a file mismatch (the windows start patching); otherwise the account state.
class UserAuthenticateSuccessMessageHandler : public TypedMessageHandler<UserAuthenticateSuccessMessage_0001>
{
public:
	UserAuthenticateSuccessMessageHandler();

	// Walks the records from the last to the first and stops at the first file that is
	// missing or differs in length or CRC. Names that would leave the data directory are
	// refused with the file system's warning and not opened; they take no part in the check.
	// A file that several records name is opened and its CRC computed once.
	static bool filesOnDiskMatch(std::vector<AuthFileRecord> const & files);
	// The records whose names the file system's guard accepts.
	static std::vector<AuthFileRecord> getContainedFiles(std::vector<AuthFileRecord> const & files);

protected:
	void handleMessage(NetworkConnection & connection, UserAuthenticateSuccessMessage_0001 const & message) override;
};

#endif
