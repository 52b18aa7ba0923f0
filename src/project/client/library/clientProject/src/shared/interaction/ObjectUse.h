#ifndef INCLUDED_ObjectUse_H
#define INCLUDED_ObjectUse_H

#include "shared/core/Types.h"
#include "shared/message/InteractionMessages.h"
#include "shared/network/ZoneMessageHandler.h"

#include <memory>
#include <vector>

class Object;
class UsablePropertyTemplate;

// What the beginning and the end of a use act on: the usable property template ("USAP") of the
// object template the message names, and the user and the used object, each empty when the
// session does not hold it.
struct ObjectUse
{
	std::shared_ptr<UsablePropertyTemplate const> usable;
	std::shared_ptr<Object> user;
	std::shared_ptr<Object> usableObject;

	// False, and nothing is looked up, when the template's name is not known, the template
	// cannot be fetched or it has no usable property template (a template of that tag that is
	// not a UsablePropertyTemplate counts as none).
	static bool find(NetworkConnection & connection, UseObjectMessage const & message, ObjectUse & use);
};

// The handlers of both use messages: they name the user and then the used object.
template <typename Handler, typename Message>
class UseObjectMessageHandler : public ZoneMessageHandler<Handler, Message>
{
public:
	bool namesObjects() const override { return true; }

	void appendObjectIds(MessageReader & reader, std::vector<uint32> & objectIds) const override
	{
		Message const message(reader);
		objectIds.push_back(message.getUserId());
		objectIds.push_back(message.getUsableId());
	}

protected:
	using ZoneMessageHandler<Handler, Message>::ZoneMessageHandler;
};

#endif
