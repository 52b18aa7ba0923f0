#ifndef INCLUDED_UserAuthenticateSuccessMessage_0001_H
#define INCLUDED_UserAuthenticateSuccessMessage_0001_H

#include "shared/LoginRecords.h"
#include "shared/core/Types.h"
#include "shared/message/MessageBase.h"
#include "shared/random/UniqueId.h"

#include <vector>

class MessageReader;

// The login succeeded: the server's code version, the data files it expects on disk, the
// account id, the clusters to choose from, and two values the client only carries on.
class UserAuthenticateSuccessMessage_0001 : public MessageBase
{
	MESSAGE_TYPE("UserAuthenticateSuccess_0001")

public:
	UserAuthenticateSuccessMessage_0001(int32 codeVersion, int32 second, std::vector<AuthFileRecord> const & files, UniqueId const & accountId, std::vector<AuthCluster> const & clusters, bool flag);
	explicit UserAuthenticateSuccessMessage_0001(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	int32 getCodeVersion() const { return m_codeVersion; }
	int32 getSecond() const { return m_second; }
	std::vector<AuthFileRecord> const & getFiles() const { return m_files; }
	UniqueId const & getAccountId() const { return m_accountId; }
	std::vector<AuthCluster> const & getClusters() const { return m_clusters; }
	bool getFlag() const { return m_flag; }

private:
	int32 m_codeVersion;
	int32 m_second;
	std::vector<AuthFileRecord> m_files;
	UniqueId m_accountId;
	std::vector<AuthCluster> m_clusters;
	bool m_flag;
};

#endif
