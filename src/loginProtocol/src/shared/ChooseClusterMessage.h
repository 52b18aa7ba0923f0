/*
 * Declares a message built either from a name it copies or from a reader, with the name exposed
 * only as a const reference.
 */
#ifndef INCLUDED_ChooseClusterMessage_H
#define INCLUDED_ChooseClusterMessage_H

#include "shared/core/Types.h"
#include "shared/message/MessageBase.h"

#include <string>

class MessageReader;

// The cluster the player picked.
class ChooseClusterMessage : public MessageBase
{
	MESSAGE_TYPE("ChooseCluster")

public:
	explicit ChooseClusterMessage(std::string const & clusterName);
	explicit ChooseClusterMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	std::string const & getClusterName() const { return m_clusterName; }

private:
	// Sent exactly as stored.
	std::string m_clusterName;
};

#endif
