/*
 * Carries one cluster name as a single string, written by pack and read back in the same order by
 * the reader constructor.
 */
#include "shared/ChooseClusterMessage.h"

#include "shared/message/MessageReader.h"
#include "shared/message/MessageWriter.h"

ChooseClusterMessage::ChooseClusterMessage(std::string const & clusterName) :
	m_clusterName(clusterName)
{
}

ChooseClusterMessage::ChooseClusterMessage(MessageReader & reader)
{
	reader >> m_clusterName;
}

void ChooseClusterMessage::pack(MessageWriter & writer) const
{
	writer << m_clusterName;
}
