/*
 * Carries a successful login reply to and from the wire. The reading constructor and pack visit
 * the fields in one order: code version, second value, file list, account id, cluster list, flag.
 * A change to either one must be made to both.
 */
#include "shared/UserAuthenticateSuccessMessage_0001.h"

#include "shared/message/MessageContainer.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWireValues.h"
#include "shared/message/MessageWriter.h"

UserAuthenticateSuccessMessage_0001::UserAuthenticateSuccessMessage_0001(int32 const codeVersion, int32 const second, std::vector<AuthFileRecord> const & files, UniqueId const & accountId, std::vector<AuthCluster> const & clusters, bool const flag) :
	m_codeVersion(codeVersion),
	m_second(second),
	m_files(files),
	m_accountId(accountId),
	m_clusters(clusters),
	m_flag(flag)
{
}

// The scalars start at zero, so a reader that fails part-way still leaves defined values, as the
// oversized-list test relies on.
UserAuthenticateSuccessMessage_0001::UserAuthenticateSuccessMessage_0001(MessageReader & reader) :
	m_codeVersion(0),
	m_second(0),
	m_flag(false)
{
	reader >> m_codeVersion;
	reader >> m_second;
	MessageContainer::readList(reader, m_files);
	reader >> m_accountId;
	MessageContainer::readList(reader, m_clusters);
	reader >> m_flag;
}

void UserAuthenticateSuccessMessage_0001::pack(MessageWriter & writer) const
{
	writer << m_codeVersion;
	writer << m_second;
	MessageContainer::writeList(writer, m_files);
	writer << m_accountId;
	MessageContainer::writeList(writer, m_clusters);
	writer << m_flag;
}
