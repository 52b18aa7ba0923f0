/*
 * Implements the authentication connection. Ten event types, each a function-local static returned
 * by reference, are what the handlers fire and what the sign-in windows listen for. Every
 * construction registers eight handlers, one for each reply type, into a single map shared by all
 * such connections, and then installs the server encrypter. Incoming messages resolve through
 * findHandler, which tries this map first and then the engine's.
 */
#include "shared/network/UserAuthConnection.h"

#include "shared/core/CrcString.h"
#include "shared/network/AccountRecoverResponseMessageHandler.h"
#include "shared/network/ClientInstallIdMessageHandler.h"
#include "shared/network/ClientVersionResponseMessageHandler_1_7_1.h"
#include "shared/network/LoginStatusMessageHandler_1_7_1.h"
#include "shared/network/PatchServerAddressResponseMessageHandler.h"
#include "shared/network/RequestAccountCreateResponseMessageHandler.h"
#include "shared/network/UserAuthenticateFailureMessageHandler.h"
#include "shared/network/UserAuthenticateSuccessMessageHandler.h"

#include "shared/AccountRecoverResponseMessage.h"
#include "shared/ClientInstallIdMessage.h"
#include "shared/ClientVersionResponseMessage_1_7_1.h"
#include "shared/LoginStatusMessage_1_7_1.h"
#include "shared/PatchServerAddressResponseMessage.h"
#include "shared/RequestAccountCreateResponseMessage.h"
#include "shared/UserAuthenticateFailureMessage.h"
#include "shared/UserAuthenticateSuccessMessage_0001.h"

namespace UserAuthConnectionNamespace
{
	// Builds one handler of the given type with make_shared and files it under the message type id
	// in the shared map.
	template <typename Handler>
	void registerHandler(uint32 const type)
	{
		MessageHandler::registerHandler(UserAuthConnection::getHandlerMap(), type, std::make_shared<Handler>());
	}
}

// ======================================================================

EventType<bool, CrcString const &, UserAuthConnection::Parameters const &> const & UserAuthConnection::Events::accountRecoverResponse()
{
	// Each event is built with its name string on the first call and the same object is returned
	// every time after that, so firing and listening meet on one instance.
	static EventType<bool, CrcString const &, Parameters const &> const s_event("AccountRecoverResponseEvent");
	return s_event;
}

EventType<> const & UserAuthConnection::Events::clientVersionOk()
{
	// Both version events carry no arguments; the verdict is which of the two fires.
	static EventType<> const s_event("ClientVersionOkEvent");
	return s_event;
}

EventType<> const & UserAuthConnection::Events::clientUpdateRequired()
{
	static EventType<> const s_event("ClientUpdateRequiredEvent");
	return s_event;
}

EventType<bool, int32> const & UserAuthConnection::Events::loginStatus()
{
	// The bool is the message's available flag and the int32 is its status.
	static EventType<bool, int32> const s_event("LoginStatusEvent");
	return s_event;
}

EventType<std::vector<NetworkAddress> const &> const & UserAuthConnection::Events::patchServiceAddresses()
{
	// The patch-server address handler fires this through fireAddresses, so listeners see
	// addresses rewritten with the NAT64 prefix.
	static EventType<std::vector<NetworkAddress> const &> const s_event("PatchServiceAddressesEvent");
	return s_event;
}

EventType<bool, CrcString const &, UserAuthConnection::Parameters const &> const & UserAuthConnection::Events::accountCreateResponse()
{
	// On success the notice is a default CrcString when the notification table lacks the success
	// entry.
	static EventType<bool, CrcString const &, Parameters const &> const s_event("AccountCreateResponseEvent");
	return s_event;
}

EventType<CrcString const &, UserAuthConnection::Parameters const &> const & UserAuthConnection::Events::loginFailure()
{
	// The notice is the name of the notification-table entry keyed by the failure result.
	static EventType<CrcString const &, Parameters const &> const s_event("LoginFailureEvent");
	return s_event;
}

EventType<int32> const & UserAuthConnection::Events::codeVersionMismatch()
{
	static EventType<int32> const s_event("CodeVersionMismatchEvent");
	return s_event;
}

EventType<std::vector<AuthFileRecord> const &> const & UserAuthConnection::Events::fileDataMismatch()
{
	// Fired with only the records whose names FileSystem::isContainedName accepts.
	static EventType<std::vector<AuthFileRecord> const &> const s_event("FileDataMismatchEvent");
	return s_event;
}

EventType<UserAuthenticateSuccessMessage_0001 const &> const & UserAuthConnection::Events::setAuthAccountState()
{
	// Carries the whole success message; it fires only after the code version and the files check
	// out.
	static EventType<UserAuthenticateSuccessMessage_0001 const &> const s_event("SetAuthAccountStateEvent");
	return s_event;
}

// ======================================================================

MessageHandlerMap & UserAuthConnection::getHandlerMap()
{
	// One static map for every authentication connection, built on the first call.
	static MessageHandlerMap s_handlers;
	return s_handlers;
}

UserAuthConnection::UserAuthConnection(std::shared_ptr<EventContextOwner> const & owner) :
	GameConnection(owner)
{
	// The first construction fills the table; later ones find every id present and change nothing.
	UserAuthConnectionNamespace::registerHandler<AccountRecoverResponseMessageHandler>(AccountRecoverResponseMessage::getStaticType());
	UserAuthConnectionNamespace::registerHandler<ClientInstallIdMessageHandler>(ClientInstallIdMessage::getStaticType());
	UserAuthConnectionNamespace::registerHandler<ClientVersionResponseMessageHandler_1_7_1>(ClientVersionResponseMessage_1_7_1::getStaticType());
	UserAuthConnectionNamespace::registerHandler<LoginStatusMessageHandler_1_7_1>(LoginStatusMessage_1_7_1::getStaticType());
	UserAuthConnectionNamespace::registerHandler<PatchServerAddressResponseMessageHandler>(PatchServerAddressResponseMessage::getStaticType());
	UserAuthConnectionNamespace::registerHandler<RequestAccountCreateResponseMessageHandler>(RequestAccountCreateResponseMessage::getStaticType());
	UserAuthConnectionNamespace::registerHandler<UserAuthenticateFailureMessageHandler>(UserAuthenticateFailureMessage::getStaticType());
	UserAuthConnectionNamespace::registerHandler<UserAuthenticateSuccessMessageHandler>(UserAuthenticateSuccessMessage_0001::getStaticType());

	// Set during construction, so the encrypter is in place before the owner can send anything.
	setServerEncrypter();
}

UserAuthConnection::~UserAuthConnection() = default;

MessageHandler * UserAuthConnection::findHandler(uint32 const type) const
{
	// A type registered here wins over the engine's handler for the same id.
	if (MessageHandler * const handler = MessageHandler::findHandler(getHandlerMap(), type))
		return handler;
	return NetworkConnection::findHandler(type);
}
